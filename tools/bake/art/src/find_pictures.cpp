// The find game's pictures: every picture sits on a cream card with a soft drop shadow, so the
// thirty cells of a board read as one deck. The fish and sea-creature cards borrow the aquarium's
// own drawings (the same fish the player keeps); the sweets and the clock are drawn here.
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "families.h"
#include "tools/bake/art/minigame_families.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace bake::art {

namespace {

constexpr double kFindPi = std::numbers::pi;

// The card: a rounded cream tile over a soft shadow, a faint sea tint at its foot (design frame
// 120 x 120).
void FindCard(cairo_t* cr, Colour tint) {
    RoundedRect(cr, 8, 10, 104, 104, 20);
    SetColour(cr, style::kShadow);
    cairo_fill(cr);
    RoundedRect(cr, 6, 5, 108, 106, 20);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 5, 0, 111);
    cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(face, 0.7, style::kCream.r, style::kCream.g, style::kCream.b);
    Colour foot = Mix(style::kCream, tint, 0.25);
    cairo_pattern_add_color_stop_rgb(face, 1, foot.r, foot.g, foot.b);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    Outline(cr, Mix(style::kSand, tint, 0.3), 2.4);
    cairo_new_path(cr);
}

// Another family's drawing inside the card's well (a 92 x 84 box centred on the card).
std::string Borrowed(cairo_t* cr, const char* familyName, const nlohmann::json& params) {
    const Family* family = FindFamily(familyName);
    if (!family) return std::string("the family '") + familyName + "' is missing";
    cairo_save(cr);
    cairo_translate(cr, 14, 16);
    Params borrowed(params);
    // The well is measured in the card's design units; the borrowed drawing fits itself to it.
    DrawContext inner{cr, 92, 84, borrowed};
    std::string problem = family->draw(inner);
    cairo_restore(cr);
    return problem;
}

// --- sweets (design frame 120, centred on the card's well) ---------------------------------

void Cupcake(cairo_t* cr, Colour icing) {
    // The paper cup: a trapezium with pleats.
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 84, 66);
    cairo_line_to(cr, 77, 98);
    cairo_line_to(cr, 43, 98);
    cairo_close_path(cr);
    PaintShape(cr, style::kSand, 66, 98);
    for (double x = 45; x <= 76; x += 8) {
        cairo_move_to(cr, x, 68);
        cairo_line_to(cr, x + (x < 60 ? 1.5 : -1.5), 96);
    }
    StrokeKeep(cr, Darken(style::kSand, 0.2), 1.8);
    cairo_new_path(cr);
    // The icing swirl in three tiers and a cherry.
    Ellipse(cr, 60, 62, 30, 11);
    PaintShape(cr, icing, 51, 73);
    Ellipse(cr, 60, 51, 23, 10);
    PaintShape(cr, Lighten(icing, 0.08), 41, 61);
    Ellipse(cr, 60, 41, 14, 8);
    PaintShape(cr, Lighten(icing, 0.16), 33, 49);
    Circle(cr, 60, 29, 7);
    FillRound(cr, style::kRed, 57, 26, 7);
    Outline(cr, style::kRed, 1.8);
    cairo_new_path(cr);
    Shine(cr, 52, 58, 6, 3, 0.6);
}

void Donut(cairo_t* cr, Colour icing) {
    Circle(cr, 60, 64, 32);
    cairo_new_sub_path(cr);
    Circle(cr, 60, 64, 11);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PaintShape(cr, Rgb(0xe8a860), 32, 96);
    // The icing: a wavy ring a little inside the dough.
    cairo_new_path(cr);
    for (int i = 0; i <= 48; ++i) {
        double a = 2 * kFindPi * i / 48;
        double r = 27 + 2.5 * std::sin(a * 7);
        double x = 60 + r * std::cos(a);
        double y = 62 + r * std::sin(a) * 0.95;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    Circle(cr, 60, 63, 13);
    PaintShape(cr, icing, 34, 90);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Sprinkles in the house colours.
    const Colour sprinkles[] = {style::kSunny, style::kMint, style::kBlue, style::kWhite};
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kFindPi * i / 12 + 0.3;
        double r = i % 2 ? 20 : 24;
        double x = 60 + r * std::cos(a);
        double y = 62 + r * std::sin(a);
        cairo_move_to(cr, x - 2.5 * std::cos(a + 1), y - 2.5 * std::sin(a + 1));
        cairo_line_to(cr, x + 2.5 * std::cos(a + 1), y + 2.5 * std::sin(a + 1));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, sprinkles[i % 4]);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Shine(cr, 46, 48, 8, 4, 0.55);
}

void Lollipop(cairo_t* cr, Colour candy) {
    cairo_rectangle(cr, 57, 64, 6, 38);
    PaintShape(cr, style::kWhite, 64, 102);
    Circle(cr, 60, 46, 27);
    PaintShape(cr, candy, 19, 73);
    // The swirl: a spiral in a lighter shade.
    cairo_new_path(cr);
    for (int i = 0; i <= 80; ++i) {
        double t = i / 80.0;
        double a = t * 5 * kFindPi;
        double r = 3 + t * 21;
        double x = 60 + r * std::cos(a);
        double y = 46 + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    SetColour(cr, Lighten(candy, 0.35));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Shine(cr, 49, 34, 7, 4, 0.6);
}

void Candy(cairo_t* cr, Colour wrap) {
    // Twisted ends, then the round sweet between them.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 60 + side * 20, 62);
        cairo_line_to(cr, 60 + side * 46, 46);
        cairo_line_to(cr, 60 + side * 42, 62);
        cairo_line_to(cr, 60 + side * 46, 78);
        cairo_close_path(cr);
        PaintShape(cr, Lighten(wrap, 0.15), 46, 78);
    }
    Ellipse(cr, 60, 62, 26, 21);
    PaintShape(cr, wrap, 41, 83);
    // Stripes across the sweet, kept inside it.
    cairo_save(cr);
    Ellipse(cr, 60, 62, 25, 20);
    cairo_clip(cr);
    SetColour(cr, Lighten(wrap, 0.4));
    cairo_set_line_width(cr, 5);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 52 + i * 12, 40);
        cairo_line_to(cr, 64 + i * 12, 84);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Shine(cr, 50, 52, 7, 4, 0.6);
}

void IceCream(cairo_t* cr, Colour scoop) {
    // The cone with its cross-hatch.
    cairo_move_to(cr, 40, 58);
    cairo_line_to(cr, 80, 58);
    cairo_line_to(cr, 60, 104);
    cairo_close_path(cr);
    PaintShape(cr, Rgb(0xe8b060), 58, 104);
    cairo_save(cr);
    cairo_move_to(cr, 40, 58);
    cairo_line_to(cr, 80, 58);
    cairo_line_to(cr, 60, 104);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double d = -40; d <= 60; d += 10) {
        cairo_move_to(cr, 40 + d, 58);
        cairo_line_to(cr, 80 + d, 104);
        cairo_move_to(cr, 80 - d, 58);
        cairo_line_to(cr, 40 - d, 104);
    }
    SetColour(cr, Darken(Rgb(0xe8b060), 0.22));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Two scoops, the top one a lighter shade, and a drip.
    Circle(cr, 60, 52, 22);
    PaintShape(cr, scoop, 30, 74);
    Circle(cr, 60, 32, 16);
    PaintShape(cr, Lighten(scoop, 0.15), 16, 48);
    Shine(cr, 52, 26, 5, 3, 0.6);
    Shine(cr, 49, 45, 7, 4, 0.5);
}

// --- the clock: a round alarm clock with bells, its hands at five past ------------------------

void AlarmClock(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 60 + side * 22, 30);
        cairo_rotate(cr, side * 0.6);
        Ellipse(cr, 0, 0, 13, 9);
        cairo_restore(cr);
        PaintShape(cr, style::kSunny, 20, 40);
        // The legs.
        cairo_move_to(cr, 60 + side * 20, 90);
        cairo_line_to(cr, 60 + side * 28, 102);
        SetColour(cr, Darken(style::kRed, 0.3));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    Circle(cr, 60, 62, 35);
    PaintShape(cr, style::kRed, 27, 97);
    Circle(cr, 60, 62, 27);
    PaintShape(cr, style::kWhite, 35, 89);
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kFindPi * i / 12;
        double r0 = i % 3 == 0 ? 19 : 22;
        cairo_move_to(cr, 60 + r0 * std::sin(a), 62 - r0 * std::cos(a));
        cairo_line_to(cr, 60 + 24 * std::sin(a), 62 - 24 * std::cos(a));
    }
    SetColour(cr, style::kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 60, 62);
    cairo_line_to(cr, 60, 44);
    cairo_move_to(cr, 60, 62);
    cairo_line_to(cr, 70, 58);
    cairo_set_line_width(cr, 3.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Circle(cr, 60, 62, 3.5);
    SetColour(cr, style::kCoral);
    cairo_fill(cr);
    Shine(cr, 46, 44, 9, 5, 0.5);
}

constexpr ParamRule kFindCardParams[] = {
    {"picture", ParamKind::Choice, true, 0, 0, "fish|creature|cupcake|donut|lollipop|candy|icecream|clock",
     "what the card shows"},
    {"fish", ParamKind::Int, false, 1, 40, {}, "the fish kind (picture fish)"},
    {"creature", ParamKind::Choice, false, 0, 0,
     "crab|jellyfish|seahorse|turtle|octopus|starfish|snail|shrimp|clam|squid|whale|ray",
     "the sea creature (picture creature)"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the creature's body or the sweet's colour"},
    {"accent", ParamKind::Colour, false, 0, 0, {}, "the creature's accent"},
};

std::string DrawFindCard(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const std::string picture = c.params.Text("picture", "fish");
    const Colour colour = c.params.Rgba("colour", style::kPink);
    FitFrame(c, 120, 120);
    FindCard(cr, picture == "fish" || picture == "creature" ? style::kSea : colour);
    if (picture == "fish")
        return Borrowed(cr, "fish", {{"kind", c.params.Int("fish", 1)}});
    if (picture == "creature") {
        nlohmann::json params = {{"kind", c.params.Text("creature", "crab")},
                                 {"colour", c.params.Text("colour", "coral")}};
        if (c.params.Has("accent")) params["accent"] = c.params.Text("accent", "cream");
        return Borrowed(cr, "creature", params);
    }
    if (picture == "cupcake") Cupcake(cr, colour);
    else if (picture == "donut") Donut(cr, colour);
    else if (picture == "lollipop") Lollipop(cr, colour);
    else if (picture == "candy") Candy(cr, colour);
    else if (picture == "icecream") IceCream(cr, colour);
    else AlarmClock(cr);
    return "";
}

}  // namespace

const Family kFindCardFamily = {"findcard",
                                "a find-game card: a fish, a sea creature, a sweet or the clock on a cream card",
                                kFindCardParams, DrawFindCard};

}  // namespace bake::art
