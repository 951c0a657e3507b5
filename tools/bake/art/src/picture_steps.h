#pragma once
// Pictures written as data. A picture is an array of Step rows read in order: path rows
// (path_steps.h) build the current path, paint rows paint it in the house style of paint.h,
// and the few pieces that are computed (legs in a loop, a scatter from the seed) are Call rows
// naming a function. A new picture of a family is then one more array and one row in the
// family's table, not a copy of drawing code.
//
// Colours are Tint rows: the recipe's main colour, its accent or a fixed colour, lightened,
// darkened and given an alpha, so one table draws every colouring a recipe asks for.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "path_steps.h"
#include "tools/bake/art/style.h"

namespace bake::art {

class Rng;

// What a picture is drawn with: the recipe's two colours and, for pictures that scatter, the
// generator seeded from the recipe.
struct Inks {
    Colour main;
    Colour accent;
    Rng* rng = nullptr;
};

struct Tint {
    enum class From : std::uint8_t { Fixed, Main, Accent };
    From from = From::Fixed;
    Colour fixed{};
    // Applied in this order; 0 leaves the colour as it is, an alpha below 0 keeps its own.
    double lighten = 0.0;
    double darken = 0.0;
    double alpha = -1.0;

    constexpr Tint Lighter(double amount) const {
        Tint t = *this;
        t.lighten = amount;
        return t;
    }
    constexpr Tint Darker(double amount) const {
        Tint t = *this;
        t.darken = amount;
        return t;
    }
    constexpr Tint Alpha(double a) const {
        Tint t = *this;
        t.alpha = a;
        return t;
    }
    // The house outline of this colour (OutlineColour of paint.h).
    constexpr Tint Outline() const { return Darker(style::kOutlineDarken); }
};

inline constexpr Tint kMain{Tint::From::Main};
inline constexpr Tint kAccent{Tint::From::Accent};
constexpr Tint Fixed(Colour c) { return Tint{Tint::From::Fixed, c}; }
constexpr Tint Hex(std::uint32_t hex, double alpha = 1.0) { return Fixed(Rgb(hex, alpha)); }

Colour Resolve(const Tint& tint, const Inks& inks);

// How a row paints. Unless a row says "keeps the path", painting clears it.
enum class Brush : std::uint8_t {
    Path,        // appends `path`
    Shape,       // appends every row of `shape` (a path a picture uses more than once)
    Shade,       // PaintShape(tint, top v0, bottom v1, outline v2)
    ShadeOwn,    // PaintShape over the path's own height, outline v0
    Shaded,      // FillShaded(tint, top v0, bottom v1); keeps the path
    RoundFill,   // FillRound(tint, light v0 v1, radius v2); keeps the path
    Fill,        // a flat fill
    FillKeep,    // a flat fill; keeps the path
    Stroke,      // StrokeKeep(tint, v0)
    StrokeKept,  // StrokeKeep(tint, v0); keeps the path
    Limb,        // a band: the tint's outline colour v0 wide under the tint v1 wide
    Pen,         // a plain stroke v0 wide: no minimum width, caps and joins as they are
    Band,        // Band(tint, v0 wide, rim v1): the tint over a rim of its outline colour
    Edge,        // the house outline of the tint, v0 wide; keeps the path
    Lit,         // FillRound(tint, light v0 v1, radius v2) with the house outline v3
    Gradient,    // a linear (v0..v3) or radial (v0..v5) gradient of `stops`; keeps the path
    Gloss,       // Gloss(x v0, y v1, w v2, h v3, r v4, strength v5)
    Twinkle,     // Twinkle(v0, v1, r v2, tint)
    Eye,         // Eye(v0, v1, r v2, look v3)
    Blush,       // Blush(v0, v1, rx v2, ry v3)
    Bubble,      // Bubble(v0, v1, r v2, strength v3)
    Shine,       // a white ellipse (v0, v1, rx v2, ry v3) of alpha v4
    Save,        // cairo_save
    Restore,     // cairo_restore
    Clip,        // clips to the path
    ClipKeep,    // clips to the path; keeps the path
    Translate,   // by (v0, v1)
    Rotate,      // by v0 radians
    EvenOdd,     // later fills leave overlaps open
    Winding,     // back to the usual fill rule
    RoundJoins,  // later strokes join round
    RoundCaps,   // later strokes end round
    Call,        // `call` draws a computed piece from this row's numbers
};

struct Step;
using StepFunction = void (*)(cairo_t* cr, const Step& step, const Inks& inks);

struct GradientStop {
    double at = 0.0;
    Tint tint{};
};

struct Step {
    Brush brush = Brush::Path;
    PathStep path{};
    std::span<const PathStep> shape{};
    Tint tint{};
    std::array<double, 6> v{};
    bool radial = false;
    std::array<GradientStop, 3> stops{};
    int stopCount = 0;
    StepFunction call = nullptr;

    constexpr Step() = default;
    constexpr Step(PathStep p) : path(p) {}  // NOLINT: a path row is a step as it is
};

void DrawSteps(cairo_t* cr, std::span<const Step> steps, const Inks& inks);

// The rows' builders, for the tables of the drawing files.
namespace steps {

using namespace path;  // a table of steps lists path rows too

constexpr Step Row(Brush brush, Tint tint, std::array<double, 6> v = {}) {
    Step s;
    s.brush = brush;
    s.tint = tint;
    s.v = v;
    return s;
}
constexpr Step PathOf(std::span<const PathStep> shape) {
    Step s = Row(Brush::Shape, {});
    s.shape = shape;
    return s;
}
constexpr Step Shade(Tint t, double top, double bottom, double line = style::kOutlineAt256) {
    return Row(Brush::Shade, t, {top, bottom, line});
}
constexpr Step ShadeOwn(Tint t, double line) { return Row(Brush::ShadeOwn, t, {line}); }
constexpr Step Shaded(Tint t, double top, double bottom) {
    return Row(Brush::Shaded, t, {top, bottom});
}
constexpr Step RoundFill(Tint t, double hx, double hy, double r) {
    return Row(Brush::RoundFill, t, {hx, hy, r});
}
constexpr Step Fill(Tint t) { return Row(Brush::Fill, t); }
constexpr Step FillKeep(Tint t) { return Row(Brush::FillKeep, t); }
constexpr Step Stroke(Tint t, double width) { return Row(Brush::Stroke, t, {width}); }
constexpr Step StrokeKept(Tint t, double width) { return Row(Brush::StrokeKept, t, {width}); }
constexpr Step Limb(Tint t, double outer, double inner) {
    return Row(Brush::Limb, t, {outer, inner});
}
constexpr Step Pen(Tint t, double width) { return Row(Brush::Pen, t, {width}); }
constexpr Step Band(Tint t, double width, double rim) { return Row(Brush::Band, t, {width, rim}); }
constexpr Step Edge(Tint t, double width = style::kOutlineAt256) {
    return Row(Brush::Edge, t, {width});
}
constexpr Step Lit(Tint t, double hx, double hy, double r, double line) {
    return Row(Brush::Lit, t, {hx, hy, r, line});
}
constexpr Step GradientRow(std::array<double, 6> v, bool radial,
                           std::initializer_list<GradientStop> stops) {
    Step s = Row(Brush::Gradient, {}, v);
    s.radial = radial;
    for (const GradientStop& stop : stops) s.stops[s.stopCount++] = stop;
    return s;
}
constexpr Step Linear(double x0, double y0, double x1, double y1,
                      std::initializer_list<GradientStop> stops) {
    return GradientRow({x0, y0, x1, y1}, false, stops);
}
constexpr Step Radial(double x0, double y0, double r0, double x1, double y1, double r1,
                      std::initializer_list<GradientStop> stops) {
    return GradientRow({x0, y0, r0, x1, y1, r1}, true, stops);
}
constexpr Step GlossAt(double x, double y, double w, double h, double r, double strength) {
    return Row(Brush::Gloss, {}, {x, y, w, h, r, strength});
}
constexpr Step TwinkleAt(double cx, double cy, double r, Tint t) {
    return Row(Brush::Twinkle, t, {cx, cy, r});
}
constexpr Step EyeAt(double cx, double cy, double r, double look) {
    return Row(Brush::Eye, {}, {cx, cy, r, look});
}
constexpr Step BlushAt(double cx, double cy, double rx, double ry) {
    return Row(Brush::Blush, {}, {cx, cy, rx, ry});
}
constexpr Step BubbleAt(double cx, double cy, double r, double strength) {
    return Row(Brush::Bubble, {}, {cx, cy, r, strength});
}
constexpr Step ShineAt(double cx, double cy, double rx, double ry, double alpha) {
    return Row(Brush::Shine, {}, {cx, cy, rx, ry, alpha});
}
inline constexpr Step kSave = Row(Brush::Save, {});
inline constexpr Step kRestore = Row(Brush::Restore, {});
inline constexpr Step kClip = Row(Brush::Clip, {});
inline constexpr Step kClipKeep = Row(Brush::ClipKeep, {});
inline constexpr Step kEvenOdd = Row(Brush::EvenOdd, {});
inline constexpr Step kWinding = Row(Brush::Winding, {});
inline constexpr Step kRoundJoins = Row(Brush::RoundJoins, {});
inline constexpr Step kRoundCaps = Row(Brush::RoundCaps, {});
constexpr Step Translate(double x, double y) { return Row(Brush::Translate, {}, {x, y}); }
constexpr Step Rotate(double angle) { return Row(Brush::Rotate, {}, {angle}); }
constexpr Step Call(StepFunction f, std::array<double, 6> v = {}, Tint t = {}) {
    Step s = Row(Brush::Call, t, v);
    s.call = f;
    return s;
}

}  // namespace steps

}  // namespace bake::art
