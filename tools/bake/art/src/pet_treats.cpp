// The pet corner's care things: six sweets a pet is fed, the foam a sponge leaves (a big
// tinted bubble and a small cluster), the shower head with its spray, and the mark of the home
// pet (a heart over a little house). 96-unit frame; the shower 160.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {
namespace {

constexpr double kPi = std::numbers::pi;

// The wrapper ends are painted first so the round sweet hides their inner points: side mirrors
// them about x = 48, and the points at x = 26 and 70 lie inside the circle of radius 24.
void Candy(cairo_t* cr, Colour c) {
    for (int side : {-1, 1}) {  // the twisted wrapper ends
        cairo_move_to(cr, 48 + side * 22, 48);
        cairo_line_to(cr, 48 + side * 44, 30);
        cairo_line_to(cr, 48 + side * 40, 48);
        cairo_line_to(cr, 48 + side * 44, 66);
        cairo_close_path(cr);
        PaintShape(cr, Lighten(c, 0.25), 30, 66, 2.4);
    }
    Circle(cr, 48, 48, 24);
    PaintShape(cr, c, 24, 72);
    cairo_save(cr);
    Circle(cr, 48, 48, 24);
    // The clip keeps the slanted stripes inside the sweet. cairo_clip uses up the circle's path,
    // and the restore below lifts the clip again before the shine is drawn.
    cairo_clip(cr);
    for (double x : {30.0, 48.0, 66.0}) {
        cairo_move_to(cr, x - 14, 76);
        cairo_line_to(cr, x + 14, 20);
        StrokeKeep(cr, Rgb(0xffffff, 0.8), 6);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    Shine(cr, 40, 38, 7, 5, 0.7);
}

void Lollipop(cairo_t* cr, Colour c) {
    // The stick starts at y = 52, behind a disc that reaches down to y = 64, so it has to be
    // painted before the disc.
    RoundedRect(cr, 45, 52, 6, 40, 3);
    PaintShape(cr, Rgb(0xfff4e0), 52, 92, 2);
    Circle(cr, 48, 36, 28);
    PaintShape(cr, c, 8, 64);
    cairo_move_to(cr, 48, 36);
    // The swirl is a run of short lines whose radius grows with the angle. The last step is near a
    // = 15.6, about two and a half turns, where r = 26.5 is still inside the disc's radius of 28.
    for (double a = 0; a < 5 * kPi; a += 0.2) {
        const double r = a * 1.7;
        cairo_line_to(cr, 48 + std::cos(a) * r, 36 + std::sin(a) * r);
    }
    StrokeKeep(cr, Rgb(0xffffff, 0.85), 4);
    cairo_new_path(cr);
    Shine(cr, 38, 24, 7, 5, 0.6);
}

void Cupcake(cairo_t* cr, Colour c) {
    cairo_move_to(cr, 22, 52);
    cairo_line_to(cr, 74, 52);
    cairo_line_to(cr, 66, 88);
    cairo_line_to(cr, 30, 88);
    cairo_close_path(cr);
    PaintShape(cr, Rgb(0x5fb8f0), 52, 88);
    for (double x : {36.0, 48.0, 60.0}) {
        cairo_move_to(cr, x, 56);
        cairo_line_to(cr, x + (x - 48) * 0.2, 86);
        StrokeKeep(cr, Rgb(0xffffff, 0.6), 3);
        cairo_new_path(cr);
    }
    // Frosting: three stacked puffs, a cherry on top.
    Ellipse(cr, 48, 50, 30, 12);
    Ellipse(cr, 48, 38, 23, 11);
    Ellipse(cr, 48, 27, 14, 9);
    // The three puffs are painted as one path, so a single shading from 16 to 62 runs down the
    // whole stack instead of starting again on each puff.
    PaintShape(cr, c, 16, 62);
    Circle(cr, 48, 14, 8);
    PaintShape(cr, Rgb(0xff4060), 6, 22, 2);
    Shine(cr, 45, 11, 3, 2, 0.8);
}

void Donut(cairo_t* cr, Colour c) {
    Circle(cr, 48, 50, 36);
    cairo_new_sub_path(cr);
    Circle(cr, 48, 50, 12);
    // The even-odd rule leaves the inner circle open as the hole. The rule stays set on the
    // context, so the icing ring below relies on it too, and it goes back to winding only after
    // both rings are painted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PaintShape(cr, Rgb(0xe8a25c), 14, 86);
    // The icing sits two units higher than the dough and is smaller, so 3 units of dough show at
    // the top (14 to 17) and 7 at the bottom (79 to 86).
    Circle(cr, 48, 48, 31);
    cairo_new_sub_path(cr);
    Circle(cr, 48, 48, 15);
    PaintShape(cr, c, 17, 79, 2.4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const std::uint32_t sprinkles[] = {0xffffff, 0xffd23f, 0x5fdba6, 0x3f8ef0};
    for (int i = 0; i < 12; ++i) {
        // Even sprinkles sit at radius 27 and odd ones at 23, 30 degrees apart. Each is 5 long
        // before its round of line width, which keeps them on the icing between radii 15 and 31.
        const double a = i * 2 * kPi / 12 + 0.3, r = i % 2 ? 23 : 27;
        const double x = 48 + std::cos(a) * r, y = 48 + std::sin(a) * r;
        cairo_move_to(cr, x - 2.5 * std::cos(a + 1), y - 2.5 * std::sin(a + 1));
        cairo_line_to(cr, x + 2.5 * std::cos(a + 1), y + 2.5 * std::sin(a + 1));
        StrokeKeep(cr, Rgb(sprinkles[i % 4]), 2.6);
        cairo_new_path(cr);
    }
    Shine(cr, 34, 30, 7, 4, 0.5);
}

void Cookie(cairo_t* cr, Colour c) {
    // Twelve points with radii as close as 38 and 32 give a wavy biscuit edge rather than a star.
    Star(cr, 48, 50, 38, 32, 12, 0, 0.6);
    PaintShape(cr, c, 12, 88);
    const double chips[][2] = {{36, 38}, {58, 34}, {50, 54}, {32, 60}, {64, 60}, {46, 70}};
    for (const auto& p : chips) {
        Circle(cr, p[0], p[1], 4.5);
        SetColour(cr, Rgb(0x6b3a1f));
        cairo_fill(cr);
    }
    Shine(cr, 38, 28, 8, 4, 0.45);
}

void IceCream(cairo_t* cr, Colour c) {
    cairo_move_to(cr, 28, 50);
    cairo_line_to(cr, 68, 50);
    cairo_line_to(cr, 48, 92);
    cairo_close_path(cr);
    PaintShape(cr, Rgb(0xf0b060), 50, 92);
    for (double d : {0.0, 12.0}) {
        cairo_move_to(cr, 34 + d, 52);
        cairo_line_to(cr, 52 + d * 0.3, 82);
        StrokeKeep(cr, Rgb(0xc07a30, 0.7), 2);
        cairo_new_path(cr);
    }
    // The scoop reaches down to y = 60 and covers the cone's flat top at y = 50, so it comes after
    // the cone.
    Circle(cr, 48, 36, 24);
    PaintShape(cr, c, 12, 60);
    Circle(cr, 60, 24, 4);
    PaintShape(cr, Rgb(0xff4060), 20, 28, 1.6);
    Shine(cr, 40, 26, 7, 5, 0.6);
}

// A soap bubble with a tinted film and a white rim.
void Suds(cairo_t* cr, Colour c, double cx, double cy, double r) {
    Circle(cr, cx, cy, r);
    // The gradient starts from a small circle up and left of the centre, which puts the light
    // there. The alpha dips to 0.35 at 70 percent and rises to 0.75 at the edge, so what lies
    // behind shows through. Only the red, green and blue of c are used.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.75);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // The circle is still the current path after cairo_fill_preserve, so the rim follows it
    // exactly. The floor matters below r = 20: r = 40 gives a rim of 3.2, while r = 10 would give
    // 0.8 and gets 1.6.
    StrokeKeep(cr, Rgb(0xffffff, 0.9), std::max(1.6, r * 0.08));
    cairo_new_path(cr);
    Shine(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.16, 0.9);
}

void BigSuds(cairo_t* cr, Colour c) {
    Suds(cr, c, 48, 48, 40);
}

void Foam(cairo_t* cr, Colour c) {
    const double puffs[][3] = {{34, 56, 20}, {60, 52, 22}, {48, 32, 17}, {22, 36, 11}, {74, 30, 10},
                               {50, 74, 13}};
    // The bubbles are see-through and later ones lie over earlier ones, so the order of the list
    // decides how they overlap.
    for (const auto& p : puffs) Suds(cr, c, p[0], p[1], p[2]);
}

void HomeMark(cairo_t* cr, Colour c) {
    // A little house with a heart on its door.
    cairo_move_to(cr, 10, 48);
    cairo_line_to(cr, 48, 12);
    cairo_line_to(cr, 86, 48);
    cairo_close_path(cr);
    PaintShape(cr, style::kCoral, 12, 48);
    // The walls start at y = 44, over the roof's base at y = 48, so they are painted after it.
    // Only the heart takes the colour c.
    RoundedRect(cr, 20, 44, 56, 44, 6);
    PaintShape(cr, Rgb(0xfff4e0), 44, 88);
    Heart(cr, 48, 64, 30);
    PaintShape(cr, c, 50, 80, 2.2);
}

struct Kind {
    const char* name;
    void (*draw)(cairo_t*, Colour);
    std::uint32_t colour;
};

// The names match the choices in kTreatParams, apart from shower and spray, which DrawTreat
// handles itself. The colour is the one used when the caller gives none.
constexpr Kind kThings[] = {
    {"candy", Candy, 0xff6fae},    {"lollipop", Lollipop, 0xa878ee}, {"cupcake", Cupcake, 0xffd6ec},
    {"donut", Donut, 0xff8fc4},    {"cookie", Cookie, 0xe8b070},     {"icecream", IceCream, 0x8fe0c0},
    {"suds", BigSuds, 0x7fd0ff},   {"foam", Foam, 0x7fd0ff},         {"home", HomeMark, 0xff5564},
};

void ShowerHead(cairo_t* cr) {
    // A pipe from the top, a bell-shaped head with holes.
    RoundedRect(cr, 70, 0, 20, 60, 8);
    PaintShape(cr, Rgb(0xc9d6e8), 0, 60);
    cairo_move_to(cr, 30, 110);
    cairo_curve_to(cr, 36, 60, 124, 60, 130, 110);
    cairo_close_path(cr);
    PaintShape(cr, Rgb(0xa6c8f0), 60, 110);
    for (int i = 0; i < 5; ++i) {
        Circle(cr, 46 + i * 17, 104, 3.2);
        SetColour(cr, Rgb(0x2b5c9a, 0.8));
        cairo_fill(cr);
    }
    Gloss(cr, 44, 70, 60, 16, 8, 0.7);
}

void Spray(cairo_t* cr) {
    // The fixed seed gives the same drops on every bake. Each drop takes x, y and then length from
    // the generator, so changing that order or adding a draw changes the whole picture.
    Rng rng(7);
    for (int i = 0; i < 26; ++i) {
        const double x = 20 + rng.Range(0, 120), y = rng.Range(4, 150), l = rng.Range(10, 22);
        cairo_move_to(cr, x, y);
        // Drops lean away from the middle at x = 80: one at x = 20 drifts 3.6 to the left, one at
        // x = 140 drifts 3.6 to the right.
        cairo_line_to(cr, x + (x - 80) * 0.06, y + l);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeKeep(cr, Rgb(0x7fd0ff, 0.8), 4.5);
        cairo_new_path(cr);
    }
}

constexpr ParamRule kTreatParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "candy|lollipop|cupcake|donut|cookie|icecream|suds|foam|home|shower|spray", "what it is"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "its main colour, the foam's tint (each has its own)"},
};

std::string DrawTreat(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const std::string kind = c.params.Text("kind", "candy");
    // These two use the larger frame and fixed colours, so they branch off before the table and
    // the colour parameter is not read for them.
    if (kind == "shower" || kind == "spray") {
        FitFrame(c, 160, 160);
        kind == "shower" ? ShowerHead(cr) : Spray(cr);
        return {};
    }
    FitFrame(c, 96, 96);
    return DrawKind(c, kThings, "candy", [&](const Kind& k) {
        k.draw(cr, c.params.Rgba("colour", Rgb(k.colour)));
    });
}

}  // namespace

// constinit has the compiler insist on constant initialisation, so start-up code elsewhere cannot
// see this half built.
constinit const Family kPetTreatFamily{
    "pet_treat", "the pet corner's sweets, soap foam, shower and the home-pet mark", kTreatParams,
    DrawTreat};

}  // namespace bake::art
