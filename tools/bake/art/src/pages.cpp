// Pieces of the pop-up pages: the title ribbon, the tip bubble, the entry well and the on/off
// switch. Like buttons they draw in pixels so that their 9-slice borders stay exact: the ribbon's
// tails and the bubble's tail sit in the borders, the middles are plain and stretch.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// A folded tail of the ribbon: a band end with a V notch, behind the main band.
void RibbonTail(cairo_t* cr, double x0, double x1, double y0, double y1, Colour colour) {
    double notch = std::abs(x1 - x0) * 0.32;
    double mid = (y0 + y1) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y0);
    cairo_line_to(cr, x0, y0);
    cairo_line_to(cr, x0 + (x1 > x0 ? notch : -notch), mid);
    cairo_line_to(cr, x0, y1);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    FillShaded(cr, Darken(colour, 0.12), y0, y1);
    Outline(cr, Darken(colour, 0.12), 3.0);
}

std::string DrawRibbon(const DrawContext& c) {
    cairo_t* cr = c.cr;
    Colour colour = c.params.Rgba("colour", style::kPink);
    double w = c.width, h = c.height;
    double tail = h * 0.62;                     // how far each tail reaches out
    double bandY = h * 0.06, bandH = h * 0.7;   // the front band
    double tailY0 = h * 0.28, tailY1 = h * 0.9; // tails hang lower than the band
    double inset = tail * 0.75;                 // where the band ends
    auto band = [&](cairo_t* k) { RoundedRect(k, inset, bandY, w - 2 * inset, bandH, h * 0.1); };
    SoftShadow(cr, [&](cairo_t* k) {
        band(k);
        cairo_rectangle(k, 3, tailY0, tail, tailY1 - tailY0);
        cairo_rectangle(k, w - 3 - tail, tailY0, tail, tailY1 - tailY0);
    }, 0, 3, 5, style::kShadow);
    RibbonTail(cr, 3, inset + tail * 0.2, tailY0, tailY1, colour);
    RibbonTail(cr, w - 3, w - inset - tail * 0.2, tailY0, tailY1, colour);
    // The folds where the band turns back into the tails.
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? inset : w - inset;
        double dx = side == 0 ? tail * 0.22 : -tail * 0.22;
        cairo_new_path(cr);
        cairo_move_to(cr, x, bandY + bandH - 2);
        cairo_line_to(cr, x + dx, tailY1);
        cairo_line_to(cr, x + dx, bandY + bandH - 2);
        cairo_close_path(cr);
        SetColour(cr, Darken(colour, 0.42));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    band(cr);
    FillShaded(cr, colour, bandY, bandY + bandH);
    Outline(cr, colour, 3.2);
    cairo_new_path(cr);
    // A sewn line along both edges (solid, so that the band stretches cleanly), and the gloss
    // of the band's upper half.
    cairo_save(cr);
    for (double y : {bandY + bandH * 0.13, bandY + bandH * 0.87}) {
        cairo_move_to(cr, inset + h * 0.12, y);
        cairo_line_to(cr, w - inset - h * 0.12, y);
    }
    SetColour(cr, Rgb(0xffffff, 0.55));
    cairo_set_line_width(cr, std::max(1.5, h * 0.025));
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, inset + h * 0.1, bandY + bandH * 0.2, w - 2 * inset - h * 0.2, bandH * 0.3,
          bandH * 0.12, 0.8);
    return {};
}

std::string DrawTip(const DrawContext& c) {
    cairo_t* cr = c.cr;
    Colour fill = c.params.Rgba("colour", style::kWhite);
    Colour rim = c.params.Rgba("outline", style::kSeaDeep);
    std::string tail = c.params.Text("tail", "left");
    double w = c.width, h = c.height;
    double tailH = tail == "none" ? 0 : std::min(h * 0.28, 40.0);
    double x = 4, y = 3, bw = w - 8, bh = h - 8 - tailH;
    double r = std::min(bh * 0.42, 36.0);
    double tx = tail == "left" ? x + r + tailH * 0.4 : tail == "right" ? x + bw - r - tailH * 1.2
                                                                       : x + bw / 2 - tailH * 0.4;
    auto shape = [&](cairo_t* k) {
        RoundedRect(k, x, y, bw, bh, r);
        if (tailH > 0) {
            cairo_new_sub_path(k);
            // Drawn clockwise like the rounded body, so that the two fill as one shape.
            cairo_move_to(k, tx + tailH * 0.85, y + bh - 2);
            cairo_curve_to(k, tx + tailH * 0.8, y + bh + tailH * 0.4, tx + tailH * 0.45,
                           y + bh + tailH * 0.85, tx - tailH * 0.35, y + bh + tailH);
            cairo_curve_to(k, tx - tailH * 0.1, y + bh + tailH * 0.8, tx, y + bh + tailH * 0.5, tx,
                           y + bh - 2);
            cairo_close_path(k);
        }
    };
    SoftShadow(cr, shape, 0, 3, 5, style::kShadow);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_line_width(cr, std::max(3.0, h * 0.04));
    SetColour(cr, rim);
    cairo_stroke_preserve(cr);
    Gradient g = Gradient::Linear(0, y, 0, y + bh);
    g.Stop(0.0, Lighten(fill, 0.6)).Stop(0.7, fill).Stop(1.0, Darken(fill, 0.07));
    g.Use(cr);
    cairo_fill(cr);
    Gloss(cr, x + r * 0.6, y + 4, bw - r * 1.2, bh * 0.28, std::min(r * 0.5, bh * 0.14), 0.7);
    return {};
}

// A sunken well that an entered text sits in (the gate's year of birth).
std::string DrawField(const DrawContext& c) {
    cairo_t* cr = c.cr;
    Colour rim = c.params.Rgba("colour", style::kSeaDeep);
    Colour fill = c.params.Rgba("fill", style::kWhite);
    double w = c.width, h = c.height, r = std::min(h * 0.3, 24.0);
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, r);
    FillShaded(cr, rim, 2, h - 2);
    Outline(cr, rim, 2.5);
    cairo_new_path(cr);
    double b = std::max(4.0, h * 0.09);
    RoundedRect(cr, 2 + b, 2 + b, w - 4 - 2 * b, h - 4 - 2 * b, r - b * 0.7);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    // The inner shadow under the top edge that makes it read as sunken.
    cairo_save(cr);
    cairo_clip(cr);
    Gradient shade = Gradient::Linear(0, 2 + b, 0, 2 + b + h * 0.3);
    shade.Stop(0.0, WithAlpha(Darken(rim, 0.3), 0.35)).Stop(1.0, WithAlpha(rim, 0.0));
    shade.Use(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    return {};
}

std::string DrawSwitch(const DrawContext& c) {
    cairo_t* cr = c.cr;
    bool on = c.params.Text("state", "on") == "on";
    Colour track = on ? c.params.Rgba("colour", style::kGreen) : style::kGrey;
    double w = c.width, h = c.height, r = (h - 8) / 2;
    auto pill = [&](cairo_t* k) { RoundedRect(k, 3, 3, w - 6, h - 8, r); };
    RaisedPlate(cr, pill, 2, 4, style::kWhite, WithAlpha(OutlineColour(track), 0.8), 1.8);
    double b = std::max(3.0, h * 0.07);
    RoundedRect(cr, 3 + b, 3 + b, w - 6 - 2 * b, h - 8 - 2 * b, r - b);
    Gradient g = Gradient::Linear(0, 3 + b, 0, h - 5 - b);
    g.Stop(0.0, Darken(track, 0.2)).Stop(0.4, track).Stop(1.0, Lighten(track, 0.15));
    g.Use(cr);
    cairo_fill(cr);
    double kr = r - b * 1.2;
    double kx = on ? w - 3 - b - kr - b * 0.4 : 3 + b + kr + b * 0.4, ky = 3 + r;
    SoftShadow(cr, [&](cairo_t* k) { Circle(k, kx, ky, kr); }, 0, 2, 3, style::kShadow);
    cairo_new_path(cr);
    Circle(cr, kx, ky, kr);
    FillRound(cr, style::kWhite, kx - kr * 0.3, ky - kr * 0.4, kr * 1.2);
    Outline(cr, Mix(style::kWhite, track, 0.5), 2.4);
    cairo_new_path(cr);
    // A small mark on the track: a tick when on, a ring when off.
    double mx = on ? 3 + b + (w - 6 - 2 * b - 2 * kr) * 0.45 : w - 3 - b - (w - 6 - 2 * b - 2 * kr) * 0.45;
    if (on) {
        cairo_move_to(cr, mx - kr * 0.35, ky);
        cairo_line_to(cr, mx - kr * 0.08, ky + kr * 0.3);
        cairo_line_to(cr, mx + kr * 0.4, ky - kr * 0.3);
    } else {
        cairo_arc(cr, mx, ky, kr * 0.3, 0, 2 * kPi);
    }
    StrokeKeep(cr, Rgb(0xffffff, 0.9), std::max(2.5, kr * 0.2));
    cairo_new_path(cr);
    return {};
}

constexpr ParamRule kRibbonParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the band (default pink)"},
};

constexpr ParamRule kTipParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the bubble (default white)"},
    {"outline", ParamKind::Colour, false, 0, 0, {}, "its rim (default sea_deep)"},
    {"tail", ParamKind::Choice, false, 0, 0, "left|middle|right|none",
     "where the pointer hangs below the bubble (default left)"},
};

constexpr ParamRule kFieldParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the rim (default sea_deep)"},
    {"fill", ParamKind::Colour, false, 0, 0, {}, "the well (default white)"},
};

constexpr ParamRule kSwitchParams[] = {
    {"state", ParamKind::Choice, true, 0, 0, "on|off", "knob right on green, or left on grey"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "track when on (default green)"},
};

}  // namespace

constinit const Family kRibbonFamily{
    "ribbon", "a title ribbon with folded tails; the title is text at run time (9-slice)",
    kRibbonParams, DrawRibbon};
constinit const Family kTipFamily{
    "tip", "a tip bubble with a pointer below; the tip is text at run time (9-slice)", kTipParams,
    DrawTip};
constinit const Family kFieldFamily{"field", "a sunken well for an entered text (9-slice)",
                                    kFieldParams, DrawField};
constinit const Family kSwitchFamily{
    "switch", "an on/off switch: the knob on a green or grey track", kSwitchParams, DrawSwitch};

}  // namespace bake::art
