// The photo scene's pictures: the photo mount (a cream card in a rounded pink rim, with a shell,
// a starfish and bubbles at its sides; the photo hangs in its middle) and the turn sign of its
// editing buttons (a round arrow going clockwise, white on the button's colour).
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/photo_families.h"
#include "tools/bake/art/style.h"

namespace bake::art {

namespace {

constexpr double kPhotoPi = std::numbers::pi;

// --- the mount: design frame 740 x 880 ------------------------------------------------------
// The photo covers the middle 614 x 820; the rim and the paper show at its sides, where the
// shell, the starfish and the bubbles sit.

void CornerShell(cairo_t* cr, double cx, double cy, double r, Colour colour) {
    // A scallop: a fan of ribs over a little hinge.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.55);
    for (int i = 0; i <= 10; ++i) {
        const double a = kPhotoPi * (1.05 + 0.9 * i / 10.0);
        const double bump = (i % 2 == 0) ? 1.0 : 0.92;
        cairo_line_to(cr, cx + r * bump * std::cos(a), cy + r * 0.2 + r * bump * std::sin(a));
    }
    cairo_close_path(cr);
    PaintShape(cr, colour, cy - r, cy + r * 0.6);
    for (int i = 1; i < 5; ++i) {
        const double a = kPhotoPi * (1.1 + 0.8 * i / 5.0);
        cairo_move_to(cr, cx, cy + r * 0.5);
        cairo_line_to(cr, cx + r * 0.8 * std::cos(a), cy + r * 0.2 + r * 0.8 * std::sin(a));
    }
    StrokeKeep(cr, OutlineColour(colour), 3);
    cairo_new_path(cr);
}

void DrawMount(cairo_t* cr, Colour rim, Colour paper) {
    auto outer = [](cairo_t* k) { RoundedRect(k, 8, 8, 724, 864, 48); };
    SoftShadow(cr, outer, 0, 8, 10, style::kShadow);
    cairo_new_path(cr);
    outer(cr);
    PaintShape(cr, rim, 8, 872);
    RoundedRect(cr, 30, 30, 680, 820, 28);
    PaintShape(cr, paper, 30, 850, 4);
    Gloss(cr, 24, 14, 692, 34, 18, 0.5);
    // Dots down both sides of the rim like the hub's plates.
    for (int i = 0; i < 12; ++i) {
        Circle(cr, 19, 80 + i * 66, 4);
        Circle(cr, 721, 80 + i * 66, 4);
    }
    SetColour(cr, Rgb(0xffffff, 0.85));
    cairo_fill(cr);
    CornerShell(cr, 62, 760, 24, Rgb(0xffc9dc));
    Star(cr, 678, 200, 26, 12, 5);
    PaintShape(cr, style::kCoral, 174, 226, 3);
    Circle(cr, 672, 196, 3);
    Circle(cr, 684, 196, 3);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    Bubble(cr, 680, 700, 14);
    Bubble(cr, 668, 650, 8);
    Bubble(cr, 60, 300, 12);
    Bubble(cr, 52, 340, 7);
    Twinkle(cr, 60, 520, 12, Rgb(0xffd23f, 0.95));
}

// --- the turn sign: design frame 120 x 120 --------------------------------------------------

void TurnArrow(cairo_t* cr, Colour colour) {
    // Three quarters of a ring, clockwise (cairo's angles grow clockwise on screen), and the arrow
    // head at its end pointing on along the ring.
    const double cx = 60, cy = 60, r = 32;
    const double from = kPhotoPi * 1.25, to = kPhotoPi * 2.85;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    Band(cr, Rgb(0xffffff), 13, 2.5);
    const double ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
    const double tx = -std::sin(to), ty = std::cos(to);  // the way on along the ring
    const double nx = std::cos(to), ny = std::sin(to);   // outwards
    cairo_move_to(cr, ex + tx * 20, ey + ty * 20);
    cairo_line_to(cr, ex + nx * 17 - tx * 4, ey + ny * 17 - ty * 4);
    cairo_line_to(cr, ex - nx * 17 - tx * 4, ey - ny * 17 - ty * 4);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xffffff));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, OutlineColour(colour), 2.5);
    cairo_new_path(cr);
}

constexpr ParamRule kPhotoParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "mount|turn", "the photo mount or the turn sign"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the mount's rim, or the colour the turn sign sits on"},
    {"paper", ParamKind::Colour, false, 0, 0, {}, "the mount's paper"},
};

std::string DrawPhoto(const DrawContext& c) {
    if (c.params.Text("kind", "mount") == "turn") {
        FitFrame(c, 120, 120);
        TurnArrow(c.cr, c.params.Rgba("colour", style::kBlue));
    } else {
        FitFrame(c, 740, 880);
        DrawMount(c.cr, c.params.Rgba("colour", style::kPink), c.params.Rgba("paper", style::kCream));
    }
    return {};
}

}  // namespace

const Family kPhotoFamily = {"photo", "the photo scene's mount and the turn sign of its buttons", kPhotoParams,
                             DrawPhoto};

}  // namespace bake::art
