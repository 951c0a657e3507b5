// The hint hand: a friendly cartoon hand pointing with its index finger; the "tap" variant
// presses a little and shows tap marks. The fingertip sits near the top left of the sprite so
// the interface places the sprite by that corner. Design frame: 128 units.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLine = 2.8;  // outline width in the 128-unit frame

constexpr ParamRule kHandParams[] = {
    {"variant", ParamKind::Choice, false, 0, 0, "point|tap", "pointing, or pressing with tap marks"},
    {"skin", ParamKind::Colour, false, 0, 0, {}, "default a warm peach"},
    {"sleeve", ParamKind::Colour, false, 0, 0, {}, "the cuff (default blue)"},
};

// Outlines the union of several shapes: a wide stroke of every shape in the outline colour,
// then the fills on top, so only the outer edge of the union keeps its line.
void UnionFill(cairo_t* cr, Colour skin, double top, double bottom, const Shape& shapes) {
    cairo_new_path(cr);
    shapes(cr);
    SetColour(cr, OutlineColour(skin));
    cairo_set_line_width(cr, LineWidth(cr, kLine) * 2);
    cairo_stroke_preserve(cr);
    FillShaded(cr, skin, top, bottom);
    cairo_new_path(cr);
}

void Crease(cairo_t* cr, Colour skin, double x0, double y0, double cx, double cy, double x1,
            double y1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    StrokeKeep(cr, WithAlpha(OutlineColour(skin), 0.85), kLine * 0.8);
    cairo_new_path(cr);
}

// The hand upright, finger up, fingertip at (50, 10 + press); returns nothing, draws all.
void HandUpright(cairo_t* cr, Colour skin, Colour sleeve, double press) {
    // Cuff behind the wrist.
    cairo_new_path(cr);
    RoundedRect(cr, 46, 98, 50, 26, 9);
    FillShaded(cr, sleeve, 98, 124);
    Outline(cr, sleeve, kLine);
    cairo_new_path(cr);
    RoundedRect(cr, 50, 103, 42, 5, 2.5);
    SetColour(cr, Rgb(0xffffff, 0.6));
    cairo_fill(cr);
    // Fist and index finger as one silhouette.
    UnionFill(cr, skin, 10, 104, [&](cairo_t* k) {
        RoundedRect(k, 39, 10 + press, 21, 62 - press, 10.5);
        // The fist, its right edge in four knuckle lobes: the curled fingers.
        cairo_new_sub_path(k);
        cairo_move_to(k, 40, 66);
        cairo_curve_to(k, 38, 52, 52, 50, 62, 51);
        cairo_curve_to(k, 72, 49, 86, 50, 92, 55);
        cairo_curve_to(k, 98, 59, 98, 65, 94, 67);
        cairo_curve_to(k, 99, 70, 99, 78, 95, 80);
        cairo_curve_to(k, 99, 83, 98, 91, 93, 93);
        cairo_curve_to(k, 96, 97, 92, 103, 84, 103);
        cairo_curve_to(k, 70, 106, 52, 104, 44, 96);
        cairo_curve_to(k, 40, 90, 40, 78, 40, 66);
        cairo_close_path(k);
    });
    // Nail and the light on the finger.
    cairo_new_path(cr);
    RoundedRect(cr, 43.5, 14 + press, 12, 13, 6);
    SetColour(cr, Lighten(skin, 0.6));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, WithAlpha(OutlineColour(skin), 0.45), 1.4);
    cairo_new_path(cr);
    RoundedRect(cr, 42.5, 32 + press, 4.5, 20, 2.2);
    SetColour(cr, Rgb(0xffffff, 0.4));
    cairo_fill(cr);
    // Creases between the curled fingers, and one on the pointing finger.
    Crease(cr, skin, 94, 67, 82, 66, 70, 68);
    Crease(cr, skin, 95, 80, 84, 79, 74, 80);
    Crease(cr, skin, 93, 93, 84, 92, 76, 93);
    Crease(cr, skin, 46, 44, 49, 46, 54, 44);
    // The thumb folded across the front, a shape of its own over the fist.
    cairo_new_path(cr);
    cairo_move_to(cr, 41, 72);
    cairo_curve_to(cr, 48, 68, 62, 70, 72, 76);
    cairo_curve_to(cr, 79, 80, 76, 90, 68, 88);
    cairo_curve_to(cr, 60, 86, 50, 84, 42, 88);
    cairo_close_path(cr);
    FillShaded(cr, Lighten(skin, 0.08), 68, 90);
    Outline(cr, skin, kLine);
    cairo_new_path(cr);
}

std::string DrawHand(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 128, 128);
    Colour skin = c.params.Rgba("skin", Rgb(0xffd3ae));
    Colour sleeve = c.params.Rgba("sleeve", style::kBlue);
    bool tap = c.params.Text("variant", "point") == "tap";
    double press = tap ? 6 : 0;

    cairo_save(cr);
    // Lean the hand so the fingertip points up and to the left.
    cairo_translate(cr, 66, 68);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -66, -66);
    auto silhouette = [&](cairo_t* k) {
        RoundedRect(k, 39, 10 + press, 21, 62, 10.5);
        RoundedRect(k, 40, 51, 57, 54, 20);
        RoundedRect(k, 46, 98, 50, 26, 9);
    };
    SoftShadow(cr, silhouette, 3, 4, 6, style::kShadow);
    HandUpright(cr, skin, sleeve, press);
    // Where the fingertip ended up, in the sprite's units.
    double fx = 49.5, fy = 10 + press;
    cairo_user_to_device(cr, &fx, &fy);
    cairo_restore(cr);
    cairo_device_to_user(cr, &fx, &fy);

    if (tap) {
        // Tap marks fanning out above the fingertip.
        cairo_new_path(cr);
        for (int i = 0; i < 3; ++i) {
            double a = kPi * (1.05 + i * 0.22);
            cairo_move_to(cr, fx + std::cos(a) * 11, fy + std::sin(a) * 11);
            cairo_line_to(cr, fx + std::cos(a) * 21, fy + std::sin(a) * 21);
        }
        StrokeKeep(cr, Darken(style::kSunny, 0.4), 7.5);
        StrokeKeep(cr, style::kSunny, 4);
        cairo_new_path(cr);
    }
    return {};
}

}  // namespace

constinit const Family kHandFamily{
    "hand", "the hint hand pointing with its index finger (tap: pressing)", kHandParams, DrawHand};

}  // namespace bake::art
