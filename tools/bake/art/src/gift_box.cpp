// The gift page's open box: the box's front with its ribbon, the lid tipped back over the left
// rim, a soft glow rising out of it and a few twinkles; drawn on a 200-unit square so that the
// closed box (the tool family's gift) and this one line up at the same size.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr ParamRule kGiftBoxParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the box's colour (default pink)"},
    {"ribbon", ParamKind::Colour, false, 0, 0, {}, "the ribbon's colour (default sunny)"},
};

std::string DrawOpenBox(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double s = std::min(c.width, c.height) / 200.0;
    cairo_translate(cr, (c.width - 200 * s) / 2, (c.height - 200 * s) / 2);
    cairo_scale(cr, s, s);
    const Colour box = c.params.Rgba("colour", Rgb(0xff6fae));
    const Colour ribbon = c.params.Rgba("ribbon", style::kSunny);

    // The light that comes out of the opened box.
    cairo_move_to(cr, 60, 104);
    cairo_line_to(cr, 20, 8);
    cairo_line_to(cr, 180, 8);
    cairo_line_to(cr, 140, 104);
    cairo_close_path(cr);
    Gradient glow = Gradient::Linear(0, 104, 0, 8);
    glow.Stop(0.0, Rgb(0xfff4c0, 0.9)).Stop(1.0, Rgb(0xfff4c0, 0.0));
    glow.Use(cr);
    cairo_fill(cr);

    // The lid, tipped back against the left rim.
    cairo_save(cr);
    cairo_translate(cr, 44, 96);
    cairo_rotate(cr, -0.55);
    RoundedRect(cr, -8, -34, 112, 30, 8);
    PaintShape(cr, Lighten(box, 0.12), -34, -4);
    cairo_rectangle(cr, 40, -34, 18, 30);
    PaintShape(cr, ribbon, -34, -4, 3.0);
    cairo_restore(cr);

    // The inside, then the front.
    RoundedRect(cr, 38, 96, 124, 16, 6);
    SetColour(cr, Darken(box, 0.35));
    cairo_fill(cr);
    auto front = [](cairo_t* k) { RoundedRect(k, 36, 104, 128, 84, 10); };
    SoftShadow(cr, front, 0, 4, 6, style::kShadow);
    cairo_new_path(cr);
    front(cr);
    PaintShape(cr, box, 104, 188);
    cairo_rectangle(cr, 90, 104, 20, 84);
    PaintShape(cr, ribbon, 104, 188, 3.0);
    Gloss(cr, 42, 108, 116, 12, 6, 0.7);

    for (auto [x, y, r] : {std::array{56.0, 40.0, 9.0}, std::array{146.0, 30.0, 11.0}, std::array{100.0, 16.0, 7.0},
                           std::array{128.0, 70.0, 6.0}, std::array{72.0, 74.0, 5.0}})
        Twinkle(cr, x, y, r, Rgb(0xffffff, 0.95));
    return {};
}

}  // namespace

constinit const Family kGiftBoxFamily{
    "giftbox", "the gift page's opened box with its glow (the closed one is the tool family's gift)",
    kGiftBoxParams, DrawOpenBox};

}  // namespace bake::art
