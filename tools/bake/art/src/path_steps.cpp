/*
 * Replays shapes stored as rows of numbers onto a cairo context's current path. The overload for a
 * span walks its rows in order and hands each to the single-row overload, which switches on the op
 * and reads the leading values that op needs. Nothing is filled or stroked here: painting is left
 * to the caller, and rows add to the path already there unless one clears it. Row order matters,
 * because lines and curves continue from the point the previous row left.
 */
#include "path_steps.h"

#include <cmath>
#include <numbers>

#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Four corners a tooth: two on the tip circle, two on the root circle, the first tooth
// centred straight up.
void CogOutline(cairo_t* cr, double cx, double cy, int teeth, double tip, double root) {
    const int corners = teeth * 4;
    for (int i = 0; i < corners; ++i) {
        // The half-step shift puts corners 0 and 1 evenly either side of straight up. With 8 teeth
        // there are 32 corners 11.25 degrees apart, so the first tip runs from -5.625 to +5.625
        // degrees about the top.
        double a = (i - 0.5) * 2 * kPi / corners - kPi / 2;
        double r = (i % 4 == 0 || i % 4 == 1) ? tip : root;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

}  // namespace

void AppendPath(cairo_t* cr, const PathStep& step) {
    const auto& v = step.v;
    switch (step.op) {
        case PathOp::Move:
            cairo_move_to(cr, v[0], v[1]);
            break;
        case PathOp::Line:
            cairo_line_to(cr, v[0], v[1]);
            break;
        case PathOp::Curve:
            cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case PathOp::Close:
            cairo_close_path(cr);
            break;
        case PathOp::SubPath:
            cairo_new_sub_path(cr);
            break;
        case PathOp::Clear:
            cairo_new_path(cr);
            break;
        case PathOp::Arc:
            cairo_arc(cr, v[0], v[1], v[2], v[3], v[4]);
            break;
        case PathOp::ArcBack:
            cairo_arc_negative(cr, v[0], v[1], v[2], v[3], v[4]);
            break;
        case PathOp::Rectangle:
            cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
            break;
        case PathOp::RoundedRect:
            RoundedRect(cr, v[0], v[1], v[2], v[3], v[4]);
            break;
        case PathOp::Circle:
            Circle(cr, v[0], v[1], v[2]);
            break;
        case PathOp::Ellipse:
            Ellipse(cr, v[0], v[1], v[2], v[3]);
            break;
        case PathOp::TiltedOval:
            cairo_save(cr);
            // Cairo transforms points as they are added, so the restore below undoes the move and
            // turn without shifting the finished oval.
            cairo_translate(cr, v[0], v[1]);
            cairo_rotate(cr, v[4]);
            Ellipse(cr, 0, 0, v[2], v[3]);
            cairo_restore(cr);
            break;
        case PathOp::OpenTiltedOval:
            cairo_save(cr);
            cairo_translate(cr, v[0], v[1]);
            cairo_rotate(cr, v[4]);
            // A unit circle is stretched into the oval, so both radii must be non-zero or cairo
            // puts the context into an error state. Restoring before any stroke keeps the pen from
            // being stretched too.
            cairo_scale(cr, v[2], v[3]);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            break;
        case PathOp::Star:
            Star(cr, v[0], v[1], v[2], v[3], int(v[4]), v[5], v[6]);
            break;
        case PathOp::Heart:
            Heart(cr, v[0], v[1], v[2]);
            break;
        case PathOp::Cog:
            CogOutline(cr, v[0], v[1], int(v[2]), v[3], v[4]);
            break;
        case PathOp::DotRing:
            for (int i = 0, n = int(v[5]); i < n; ++i) {
                // Stopping before n avoids a second dot on top of the first. A count of zero adds
                // nothing and never reaches the division.
                double a = i * 2 * kPi / n;
                Circle(cr, v[0] + std::cos(a) * v[2], v[1] + std::sin(a) * v[3], v[4]);
            }
            break;
        case PathOp::DotRow:
            for (int i = 0, n = int(v[5]); i < n; ++i)
                Circle(cr, v[0] + i * v[2], v[1] + i * v[3], v[4]);
            break;
    }
}

void AppendPath(cairo_t* cr, std::span<const PathStep> steps) {
    for (const PathStep& step : steps) AppendPath(cr, step);
}

}  // namespace bake::art
