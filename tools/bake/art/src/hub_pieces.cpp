// The home hub's pieces besides its page buttons: the backing of the tool buttons and the
// fishnet button's bold net, the side arrows, the red tip marker, decor mode's bin, the guide's
// spotlight, the sell page's picture frame and the clean reward; the gold pieces (coin jar,
// fill bar, coin stacks) are in hub_coins.cpp. Each scales a design frame to the sprite.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/hub_families.h"
#include "hub_pictures.h"
#include "tools/bake/art/paint.h"
#include "path_steps.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// --- The tool buttons' backing (170 units): a glossy rounded tile with a light well. ---
void ToolFrame(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 170, 170);
    Colour colour = c.params.Rgba("colour", style::kSea);
    auto outer = [](cairo_t* k) { RoundedRect(k, 8, 6, 154, 154, 44); };
    RaisedPlate(cr, outer, 4, 8, style::kWhite, WithAlpha(OutlineColour(colour), 0.8), 2.2);
    RoundedRect(cr, 16, 14, 138, 138, 37);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_fill(cr);
    RoundedRect(cr, 16, 14, 138, 131, 37);
    FillShaded(cr, colour, 14, 145);
    cairo_new_path(cr);
    // The well the tool sits in: lighter, like looking into clear water.
    RoundedRect(cr, 28, 26, 114, 108, 30);
    Gradient well = Gradient::Radial(85, 70, 6, 85, 80, 72);
    well.Stop(0.0, Lighten(colour, 0.75)).Stop(0.7, Lighten(colour, 0.45)).Stop(1.0, Lighten(colour, 0.2));
    well.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(colour, 0.15), 2.4);
    cairo_new_path(cr);
    Gloss(cr, 30, 18, 110, 26, 13, 0.9);
    Bubble(cr, 132, 116, 6, 1.4);
    Bubble(cr, 40, 122, 4, 1.4);
}

// --- The net of the fishnet button (160 units): the tank's net drawn bold enough to read at
// button size: a thick hoop, a bag of blue mesh, a wooden handle with a grip. ---
void BoldNet(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 160, 160);
    Colour hoop = c.params.Rgba("colour", style::kCoral);
    cairo_translate(cr, 80, 72);
    cairo_rotate(cr, -0.62);
    cairo_scale(cr, 1.1, 1.1);
    RoundedRect(cr, -8, 22, 16, 74, 8);
    HubFill(cr, Rgb(0xc8834a), 3.4);
    RoundedRect(cr, -9.5, 70, 19, 24, 8);
    HubFill(cr, style::kRed, 3);
    Shine(cr, -3, 50, 2.5, 20, 0.45);
    auto bag = [](cairo_t* k) {
        cairo_move_to(k, -46, -22);
        cairo_curve_to(k, -44, 22, -16, 40, 2, 40);
        cairo_curve_to(k, 22, 40, 44, 20, 46, -22);
        cairo_close_path(k);
    };
    bag(cr);
    SetColour(cr, Rgb(0xeaf8ff, 0.85));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, i * 11 - 34, -26);
        cairo_line_to(cr, i * 11 + 30, 44);
        cairo_move_to(cr, i * 11 + 34, -26);
        cairo_line_to(cr, i * 11 - 30, 44);
    }
    StrokeKeep(cr, Rgb(0x7fc4ee), 3);
    cairo_new_path(cr);
    cairo_restore(cr);
    bag(cr);
    StrokeKeep(cr, Rgb(0x5aa9d8), 3.4);
    cairo_new_path(cr);
    Ellipse(cr, 0, -22, 48, 16);
    StrokeKeep(cr, OutlineColour(hoop), 16);
    StrokeKeep(cr, hoop, 10.5);
    cairo_new_path(cr);
    // The light along the hoop's far rim.
    cairo_save(cr);
    cairo_translate(cr, 0, -22);
    cairo_scale(cr, 1, 16.0 / 48.0);
    cairo_arc(cr, 0, 0, 48, 3.6, 4.5);
    cairo_restore(cr);
    StrokeKeep(cr, Rgb(0xffffff, 0.7), 3.2);
    cairo_new_path(cr);
}

// --- The side arrows (110 x 150 units): a chunky arrow, shaft and head as one shape. ---
void Arrow(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 110, 150);
    if (c.params.Text("facing", "left") == "right") MirrorX(cr, 110);
    Colour colour = c.params.Rgba("colour", style::kSunny);
    using namespace path;
    constexpr PathStep kArrow[] = {M(12, 75),  L(58, 28), L(58, 54),  L(96, 54),
                                   L(96, 96), L(58, 96), L(58, 122), Z};
    auto shape = [&](cairo_t* k) { AppendPath(k, kArrow); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(cr, [&](cairo_t* k) { shape(k); }, 0, 4, 7, style::kShadow);
    // A white rim (a wide round-joined stroke), the darker base, then the face.
    shape(cr);
    SetColour(cr, WithAlpha(OutlineColour(colour), 0.8));
    cairo_set_line_width(cr, 24);
    cairo_stroke_preserve(cr);
    SetColour(cr, style::kWhite);
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    shape(cr);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_set_line_width(cr, 8);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    shape(cr);
    cairo_set_line_width(cr, 8);
    Gradient face = Gradient::Linear(0, 28, 0, 122);
    face.Stop(0.0, Lighten(colour, 0.35)).Stop(0.55, colour).Stop(1.0, Darken(colour, 0.08));
    face.Use(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, 26, 70);
    cairo_line_to(cr, 54, 42);
    cairo_move_to(cr, 64, 63);
    cairo_line_to(cr, 88, 63);
    SetColour(cr, Rgb(0xffffff, 0.6));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// --- The tip marker (56 units): a red disc with a white "!". ---
void TipMarker(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 56, 56);
    Colour red = c.params.Rgba("colour", style::kRed);
    SoftShadow(cr, [](cairo_t* k) { Circle(k, 28, 28, 25); }, 0, 1.5, 3, style::kShadow);
    cairo_new_path(cr);
    Circle(cr, 28, 27, 25);
    SetColour(cr, style::kWhite);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, WithAlpha(OutlineColour(red), 0.8), 1.4);
    cairo_new_path(cr);
    Circle(cr, 28, 27, 21);
    FillRound(cr, red, 22, 18, 28);
    cairo_new_path(cr);
    RoundedRect(cr, 24, 12, 8, 20, 4);
    Circle(cr, 28, 39, 4.4);
    SetColour(cr, Darken(red, 0.35));
    cairo_save(cr);
    cairo_translate(cr, 0, 1.2);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 24, 11, 8, 20, 4);
    Circle(cr, 28, 38, 4.4);
    SetColour(cr, style::kWhite);
    cairo_fill(cr);
    Shine(cr, 22, 16, 6, 3.5, 0.45);
}

// --- Decor mode's bin (120 units on a badge disc). ---
void Bin(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    Colour red = c.params.Rgba("colour", style::kRed);
    HubDisc(cr, red);
    auto bin = [](cairo_t* k, Colour body, Colour line) {
        // Lid with a handle, then the tapering can with three grooves.
        RoundedRect(k, 51, 28, 18, 8, 3);
        SetColour(k, body);
        cairo_set_line_width(k, 4);
        cairo_stroke(k);
        RoundedRect(k, 33, 35, 54, 10, 4);
        SetColour(k, body);
        cairo_fill(k);
        cairo_move_to(k, 37, 49);
        cairo_line_to(k, 83, 49);
        cairo_line_to(k, 78, 92);
        cairo_curve_to(k, 77.5, 95, 76, 96, 73, 96);
        cairo_line_to(k, 47, 96);
        cairo_curve_to(k, 44, 96, 42.5, 95, 42, 92);
        cairo_close_path(k);
        cairo_fill(k);
        for (double x : {50.0, 60.0, 70.0}) {
            cairo_move_to(k, x, 56);
            cairo_line_to(k, x + (x - 60) * 0.12, 88);
        }
        SetColour(k, line);
        cairo_set_line_width(k, 4.5);
        cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(k);
    };
    // A soft dark copy under the white bin, as under the common icons' symbols.
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    cairo_push_group(cr);
    bin(cr, Darken(red, 0.35), Darken(red, 0.35));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_restore(cr);
    bin(cr, style::kWhite, red);
}

// --- The guide's spotlight (any square): white, solid in the middle, fading softly out. With
// "hole" it is a veil instead: solid white everywhere but a round clear window that opens softly
// from its rim, so one tinted copy, drawn far larger than the screen, dims everything round a lit
// spot with no edge or seam on the screen ("radius" keeps the window small in the square). ---
void Spotlight(const DrawContext& c) {
    cairo_t* cr = c.cr;
    bool hole = c.params.Flag("hole", false);
    double r = (std::min(c.width, c.height) / 2.0 - 1) * c.params.Number("radius", 1.0);
    double cx = c.width / 2.0, cy = c.height / 2.0;
    double solid = c.params.Number("core", 0.6);
    auto light = [hole](double a) { return Rgb(0xffffff, hole ? 1 - a : a); };
    if (hole) {
        SetColour(cr, style::kWhite);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    }
    Circle(cr, cx, cy, r);
    Gradient g = Gradient::Radial(cx, cy, 0, cx, cy, r);
    g.Stop(0.0, light(1)).Stop(solid, light(1));
    // A smoothstep falloff in eight steps, so the edge has no visible ring.
    for (int i = 1; i <= 8; ++i) {
        double t = i / 8.0, a = 1 - t * t * (3 - 2 * t);
        g.Stop(solid + (1 - solid) * t, light(a));
    }
    g.Use(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// --- The sell page's picture frame (360 units): a gold frame round a sea-blue mat. ---
void SellFrame(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 360, 360);
    Colour gold = c.params.Rgba("colour", style::kGold);
    auto outer = [](cairo_t* k) { RoundedRect(k, 10, 8, 340, 340, 40); };
    SoftShadow(cr, outer, 0, 6, 10, style::kShadow);
    cairo_new_path(cr);
    outer(cr);
    HubFill(cr, gold, 4);
    // A bevel: a lighter moulding, a groove, the inner lip.
    RoundedRect(cr, 24, 22, 312, 312, 30);
    Gradient bevel = Gradient::Linear(0, 22, 0, 334);
    bevel.Stop(0.0, Lighten(gold, 0.5)).Stop(0.5, gold).Stop(1.0, Darken(gold, 0.2));
    bevel.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(gold, 0.3), 2.4);
    cairo_new_path(cr);
    // Beads along the moulding.
    for (int i = 0; i < 11; ++i) {
        double t = 58 + i * 24.4;
        for (auto [x, y] : {std::pair{t, 31.0}, std::pair{t, 325.0}, std::pair{31.0, t}, std::pair{329.0, t}}) {
            Circle(cr, x, y, 3.6);
        }
    }
    SetColour(cr, Lighten(gold, 0.6));
    cairo_fill(cr);
    RoundedRect(cr, 42, 40, 276, 276, 20);
    SetColour(cr, Darken(gold, 0.3));
    cairo_fill(cr);
    RoundedRect(cr, 48, 46, 264, 264, 16);
    Gradient mat = Gradient::Radial(180, 150, 10, 180, 178, 190);
    mat.Stop(0.0, Rgb(0xf4fdff)).Stop(0.6, style::kSeaLight).Stop(1.0, Rgb(0x6fcdf0));
    mat.Use(cr);
    cairo_fill(cr);
    Gloss(cr, 40, 14, 280, 12, 6, 0.9);
    // Shells at the corners.
    for (auto [x, y] : {std::pair{30.0, 28.0}, std::pair{330.0, 28.0}, std::pair{30.0, 328.0},
                        std::pair{330.0, 328.0}}) {
        Star(cr, x, y, 18, 8.5, 5, 0, 0.45);
        HubFill(cr, style::kCoral, 3);
    }
    for (auto [x, y, r] : {std::array{84.0, 84.0, 9.0}, std::array{286.0, 270.0, 12.0},
                           std::array{270.0, 92.0, 6.0}}) {
        Bubble(cr, x, y, r, 1.6);
    }
}

// --- The clean reward (260 x 200 units): a smiling star among bubbles and sparkles. ---
void CleanStar(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 260, 200);
    Colour star = c.params.Rgba("colour", style::kSunny);
    // Rays behind.
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        cairo_move_to(cr, 130, 102);
        cairo_arc(cr, 130, 102, 98, a - 0.12, a + 0.12);
        cairo_close_path(cr);
    }
    Gradient rays = Gradient::Radial(130, 102, 30, 130, 102, 98);
    rays.Stop(0.0, Rgb(0xffe98a, 0.95)).Stop(0.6, Rgb(0xfff1a8, 0.5)).Stop(1.0, Rgb(0xfff6c0, 0.0));
    rays.Use(cr);
    cairo_fill(cr);
    SoftShadow(cr, [](cairo_t* k) { Star(k, 130, 104, 78, 40, 5, 0, 0.5); }, 0, 5, 8, style::kShadow);
    cairo_new_path(cr);
    Star(cr, 130, 104, 78, 40, 5, 0, 0.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillRound(cr, star, 112, 70, 96);
    Outline(cr, star, 5);
    cairo_new_path(cr);
    Shine(cr, 110, 72, 14, 8, 0.7);
    Eye(cr, 114, 102, 10, 0.2);
    Eye(cr, 146, 102, 10, 0.2);
    Blush(cr, 102, 120, 9, 5);
    Blush(cr, 158, 120, 9, 5);
    cairo_arc(cr, 130, 116, 11, 0.15 * kPi, 0.85 * kPi);
    StrokeKeep(cr, style::kInk, 4);
    cairo_new_path(cr);
    for (auto [x, y, r] : {std::array{38.0, 60.0, 16.0}, std::array{222.0, 150.0, 18.0},
                           std::array{214.0, 46.0, 10.0}, std::array{50.0, 160.0, 11.0},
                           std::array{26.0, 116.0, 7.0}, std::array{236.0, 96.0, 7.0}}) {
        Bubble(cr, x, y, r, 1.8);
    }
    Twinkle(cr, 196, 18, 12, style::kWhite);
    Twinkle(cr, 70, 22, 9, style::kWhite);
    Twinkle(cr, 238, 190, 8, Rgb(0xfff6b0));
}

struct Piece {
    const char* name;
    void (*draw)(const DrawContext&);
};

constexpr Piece kPieces[] = {
    {"jar", DrawCoinJar},   {"jar_empty", DrawEmptyJar}, {"jar_coins", DrawJarCoins},
    {"bar_track", DrawBarTrack}, {"bar_fill", DrawBarFill},
    {"toolframe", ToolFrame}, {"arrow", Arrow},        {"tip", TipMarker},
    {"net", BoldNet},
    {"bin", Bin},           {"spotlight", Spotlight},  {"sellframe", SellFrame},
    {"coinstack", DrawCoinStack}, {"cleanstar", CleanStar},
};

constexpr ParamRule kPieceParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "jar|jar_empty|jar_coins|bar_track|bar_fill|toolframe|net|arrow|tip|bin|spotlight|sellframe|coinstack|cleanstar",
     "what it is"},
    {"colour", ParamKind::Colour, false, 0, 0, {},
     "its main colour (bar fill and frame gold, tool frame sea, net hoop coral, arrow sunny, "
     "tip and bin red, star sunny)"},
    {"facing", ParamKind::Choice, false, 0, 0, "left|right", "arrow: where it points (default left)"},
    {"core", ParamKind::Number, false, 0, 0.95, {},
     "spotlight: share of the radius that is solid (default 0.6)"},
    {"radius", ParamKind::Number, false, 0.05, 1, {},
     "spotlight: the round's radius as a share of half the square (default 1)"},
    {"hole", ParamKind::Flag, false, 0, 0, {},
     "spotlight: solid outside and clear in the middle, a window in a veil (default off)"},
};

std::string DrawPiece(const DrawContext& c) {
    std::string kind = c.params.Text("kind", "jar");
    const Piece* piece = FindKind(kPieces, kind);
    if (!piece) return "no drawing for kind '" + kind + "'";
    piece->draw(c);
    return {};
}

}  // namespace

constinit const Family kHubPieceFamily{
    "hubpiece",
    "the hub's coin jar and bar, tool backing, bold net, arrows, tip marker, bin, "
    "spotlight, sell frame and reward pictures",
    kPieceParams, DrawPiece};

}  // namespace bake::art
