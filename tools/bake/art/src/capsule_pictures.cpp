// The capsule machine's pictures: the machine's body (a round glass dome on a coral stand with
// a coin slot and the chute the capsules drop from), the dome's glass, the crank wheel, and the
// capsules in four colours: whole (in the dome and falling), closed on the capsule page, and
// the lid that pops off when one is opened.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/minigame_families.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace bake::art {

namespace {

constexpr double kCapsulePi = std::numbers::pi;

// --- the machine: design frame 440 x 440, the dome centred at (220, 150) radius 150 ----------

void MachineBody(cairo_t* cr) {
    // The stand under the dome: a rounded block with a darker foot.
    RoundedRect(cr, 70, 250, 300, 170, 36);
    PaintShape(cr, style::kCoral, 250, 420);
    RoundedRect(cr, 56, 398, 328, 34, 14);
    PaintShape(cr, Darken(style::kCoral, 0.25), 398, 432);
    // The collar the dome sits in.
    Ellipse(cr, 220, 262, 168, 26);
    PaintShape(cr, style::kSunny, 236, 288);
    // The coin slot with a coin on its plate.
    RoundedRect(cr, 270, 300, 70, 50, 12);
    PaintShape(cr, style::kCream, 300, 350, 2.4);
    RoundedRect(cr, 300, 310, 10, 30, 4);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    // The chute's dark mouth, where the capsule comes out.
    RoundedRect(cr, 160, 330, 120, 70, 24);
    SetColour(cr, Darken(style::kCoral, 0.55));
    cairo_fill_preserve(cr);
    Outline(cr, style::kCoral, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 170, 352);
    cairo_curve_to(cr, 190, 340, 250, 340, 270, 352);
    SetColour(cr, Rgb(0x000000, 0.25));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Shine(cr, 120, 290, 30, 10, 0.35);
    // The dome's back: a soft sea-blue well the capsules tumble in.
    Circle(cr, 220, 150, 146);
    cairo_pattern_t* well = cairo_pattern_create_radial(200, 120, 20, 220, 150, 150);
    cairo_pattern_add_color_stop_rgba(well, 0, 0.86, 0.97, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(well, 1, 0.55, 0.82, 0.95, 0.95);
    cairo_set_source(cr, well);
    cairo_pattern_destroy(well);  // the context holds its own reference while it fills
    cairo_fill(cr);
}

void MachineGlass(cairo_t* cr) {
    // Only the glass: a rim and highlights, see-through in the middle.
    Circle(cr, 220, 150, 146);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_arc(cr, 220, 150, 124, kCapsulePi * 1.1, kCapsulePi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Circle(cr, 128, 118, 9);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    // The lid on top.
    Ellipse(cr, 220, 8, 44, 14);
    PaintShape(cr, style::kSunny, -6, 22, 2.4);
}

// --- the crank wheel: design frame 120 x 120 -------------------------------------------------

void Crank(cairo_t* cr) {
    Circle(cr, 60, 60, 52);
    FillRound(cr, style::kSunny, 48, 44, 54);
    Outline(cr, style::kSunny, 3);
    cairo_new_path(cr);
    // A four-spoked star handle.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kCapsulePi / 2;
        cairo_move_to(cr, 60, 60);
        cairo_line_to(cr, 60 + 40 * std::cos(a), 60 + 40 * std::sin(a));
    }
    Band(cr, style::kCoral, 14, 2);
    Circle(cr, 60, 60, 13);
    PaintShape(cr, style::kRed, 47, 73, 2.2);
    Shine(cr, 54, 54, 4, 3, 0.7);
}

// --- capsules: design frame 120 x 120 ---------------------------------------------------------

// The coloured lower half (a bowl) of a capsule centred on (60, 60) with radius r.
void LowerHalf(cairo_t* cr, Colour colour, double r) {
    cairo_arc(cr, 60, 60, r, 0, kCapsulePi);
    cairo_close_path(cr);
    PaintShape(cr, colour, 60, 60 + r);
}

// The clear upper half with its highlight.
void UpperHalf(cairo_t* cr, double r) {
    cairo_arc_negative(cr, 60, 60, r, 0, kCapsulePi);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.92, 0.98, 1, 0.8);
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb(0x8fb8d8));
    cairo_set_line_width(cr, LineWidth(cr, 3));
    cairo_stroke(cr);
    cairo_arc(cr, 60, 60, r * 0.72, kCapsulePi * 1.2, kCapsulePi * 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The band where the two halves meet.
void Seam(cairo_t* cr, Colour colour, double r) {
    RoundedRect(cr, 60 - r - 2, 56, 2 * r + 4, 9, 4);
    PaintShape(cr, Lighten(colour, 0.3), 56, 65, 2);
}

void WholeCapsule(cairo_t* cr, Colour colour, bool page) {
    const double r = 50;
    LowerHalf(cr, colour, r);
    // A hint of what is inside, seen through the clear half.
    if (page) {
        Star(cr, 60, 40, 16, 7, 5, 0, 0);
        SetColour(cr, style::kGold);
        cairo_fill(cr);
    }
    UpperHalf(cr, r);
    Seam(cr, colour, r);
    Shine(cr, 40, 80, 10, 5, 0.4);
}

void Lid(cairo_t* cr, Colour colour) {
    const double r = 50;
    UpperHalf(cr, r);
    Seam(cr, colour, r);
    Twinkle(cr, 22, 20, 10, style::kWhite);
    Twinkle(cr, 100, 26, 8, style::kSunny);
}

constexpr ParamRule kCapsuleParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "machine|glass|crank|capsule|closed|lid",
     "which piece of the capsule machine"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the capsule's colour (default pink)"},
};

std::string DrawCapsule(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const std::string kind = c.params.Text("kind", "capsule");
    const Colour colour = c.params.Rgba("colour", style::kPink);
    if (kind == "machine" || kind == "glass") {
        FitFrame(c, 440, 440);
        if (kind == "machine") MachineBody(cr);
        else MachineGlass(cr);
    } else if (kind == "crank") {
        FitFrame(c, 120, 120);
        Crank(cr);
    } else {
        FitFrame(c, 120, 120);
        if (kind == "lid") Lid(cr, colour);
        else WholeCapsule(cr, colour, kind == "closed");
    }
    return "";
}

}  // namespace

const Family kCapsuleFamily = {"capsule",
                               "the capsule machine: body, glass, crank and the capsules in any colour",
                               kCapsuleParams, DrawCapsule};

}  // namespace bake::art
