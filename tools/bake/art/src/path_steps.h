#pragma once
// Paths written as data. A PathStep is one row of a shape: one Cairo path call, or one of the
// house shapes of paint.h, in the caller's user space. A shape is then an array of rows that a
// drawing appends with AppendPath instead of a run of calls. The one-letter rows read like SVG
// path data: M move to, L line to, C curve to (two control points, then the end), Z close.
#include <array>
#include <cstdint>
#include <span>

#include <cairo.h>

namespace bake::art {

enum class PathOp : std::uint8_t {
    Move,         // x, y
    Line,         // x, y
    Curve,        // x1, y1, x2, y2, x, y
    Close,        //
    SubPath,      // a new sub-path: the next arc does not join the current point
    Clear,        // drops the whole path (cairo_new_path)
    Arc,          // cx, cy, r, from, to (radians, clockwise)
    ArcBack,      // the same, anticlockwise
    Rectangle,    // x, y, w, h
    RoundedRect,  // x, y, w, h, r
    Circle,       // cx, cy, r
    Ellipse,      // cx, cy, rx, ry
    TiltedOval,   // cx, cy, rx, ry, turn: an ellipse turned by `turn` radians about its centre
    OpenTiltedOval,  // the same left open (no closing segment), as the music note's heads
    Star,         // cx, cy, outer, inner, points, rotation, puff (see Star in paint.h)
    Heart,        // cx, cy, size
    Cog,          // cx, cy, teeth, tip radius, root radius: a gear's closed outline
    DotRing,      // cx, cy, ring rx, ring ry, dot radius, count: dots round a ring from 3 o'clock
    DotRow,       // x, y, dx, dy, dot radius, count: dots in a line, each (dx, dy) on
};

struct PathStep {
    PathOp op = PathOp::Close;
    std::array<double, 7> v{};
};

namespace path {

constexpr PathStep M(double x, double y) { return {PathOp::Move, {x, y}}; }
constexpr PathStep L(double x, double y) { return {PathOp::Line, {x, y}}; }
constexpr PathStep C(double x1, double y1, double x2, double y2, double x, double y) {
    return {PathOp::Curve, {x1, y1, x2, y2, x, y}};
}
inline constexpr PathStep Z{PathOp::Close, {}};
inline constexpr PathStep kSubPath{PathOp::SubPath, {}};
inline constexpr PathStep kClearPath{PathOp::Clear, {}};
constexpr PathStep Arc(double cx, double cy, double r, double from, double to) {
    return {PathOp::Arc, {cx, cy, r, from, to}};
}
constexpr PathStep ArcBack(double cx, double cy, double r, double from, double to) {
    return {PathOp::ArcBack, {cx, cy, r, from, to}};
}
constexpr PathStep Rect(double x, double y, double w, double h) {
    return {PathOp::Rectangle, {x, y, w, h}};
}
constexpr PathStep RoundRect(double x, double y, double w, double h, double r) {
    return {PathOp::RoundedRect, {x, y, w, h, r}};
}
constexpr PathStep Disc(double cx, double cy, double r) { return {PathOp::Circle, {cx, cy, r}}; }
constexpr PathStep Oval(double cx, double cy, double rx, double ry) {
    return {PathOp::Ellipse, {cx, cy, rx, ry}};
}
constexpr PathStep TiltedOval(double cx, double cy, double rx, double ry, double turn) {
    return {PathOp::TiltedOval, {cx, cy, rx, ry, turn}};
}
constexpr PathStep OpenTiltedOval(double cx, double cy, double rx, double ry, double turn) {
    return {PathOp::OpenTiltedOval, {cx, cy, rx, ry, turn}};
}
constexpr PathStep StarShape(double cx, double cy, double outer, double inner, int points,
                             double rotation = 0.0, double puff = 0.0) {
    return {PathOp::Star, {cx, cy, outer, inner, double(points), rotation, puff}};
}
constexpr PathStep HeartShape(double cx, double cy, double size) {
    return {PathOp::Heart, {cx, cy, size}};
}
constexpr PathStep Cog(double cx, double cy, int teeth, double tip, double root) {
    return {PathOp::Cog, {cx, cy, double(teeth), tip, root}};
}

constexpr PathStep DotRing(double cx, double cy, double ring, double dot, int count) {
    return {PathOp::DotRing, {cx, cy, ring, ring, dot, double(count)}};
}
constexpr PathStep DotOval(double cx, double cy, double rx, double ry, double dot, int count) {
    return {PathOp::DotRing, {cx, cy, rx, ry, dot, double(count)}};
}
constexpr PathStep DotRow(double x, double y, double dx, double dy, double dot, int count) {
    return {PathOp::DotRow, {x, y, dx, dy, dot, double(count)}};
}

}  // namespace path

void AppendPath(cairo_t* cr, const PathStep& step);
void AppendPath(cairo_t* cr, std::span<const PathStep> steps);

}  // namespace bake::art
