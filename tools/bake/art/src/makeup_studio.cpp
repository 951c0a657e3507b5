// The makeup studio's pieces: the shell mirror behind the doll's head, the shelf of the tool
// strip, the eight tool pictures (a lens for the eyes, a brow pencil, an eye-shadow palette,
// a mascara wand, a blusher brush, a sticker star, an earring and a necklace), the glow under
// the open tool, the ring that marks the chosen item and the gallery button's snapshots. Each scales a design frame to the
// sprite; the doll's own pieces (doll_face.cpp) give the colours the tools carry.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr ParamRule kMakeupParams[] = {
    {"piece", ParamKind::Choice, true, 0, 0, "mirror|shelf|tool|glow|ring|album",
     "which piece of the studio"},
    {"tool", ParamKind::Choice, false, 0, 0,
     "eye|eyebrow|eyeshadow|eyelash|blusher|facedecor|earring|necklace",
     "the tool a \"tool\" piece shows"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the main colour (each piece has its own default)"},
};

// --- The shell mirror (400 x 480): a pink scalloped frame round a pale glass. ---
void Mirror(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 400, 480);
    const Colour frame = c.params.Rgba("colour", style::kPink);
    auto scallops = [](cairo_t* k) {
        const int n = 22;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            Circle(k, 200 + std::cos(a) * 172, 246 + std::sin(a) * 206, 30);
        }
        Ellipse(k, 200, 246, 176, 210);
    };
    SoftShadow(cr, scallops, 0, 6, 10, style::kShadow);
    cairo_new_path(cr);
    scallops(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillShaded(cr, frame, 10, 480);
    Outline(cr, frame, 4.0);
    cairo_new_path(cr);
    // The glass, lighter near the top, with two shine streaks.
    Ellipse(cr, 200, 246, 150, 184);
    Gradient glass = Gradient::Linear(0, 60, 0, 430);
    glass.Stop(0.0, Rgb(0xf2fbff)).Stop(0.6, Rgb(0xd3effa)).Stop(1.0, Rgb(0xb9e3f5));
    glass.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(frame, 0.25), 3.0);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 130, 150);
    cairo_rotate(cr, -0.6);
    Ellipse(cr, 0, 0, 12, 60);
    SetColour(cr, Rgb(0xffffff, 0.55));
    cairo_fill(cr);
    Ellipse(cr, 34, 10, 6, 34);
    cairo_fill(cr);
    cairo_restore(cr);
    // Pearls at the top of the frame and a starfish at its foot.
    for (int i = -2; i <= 2; ++i) {
        const double x = 200 + i * 26, y = 28 - std::abs(i) * 4;
        Circle(cr, x, y, 10);
        FillRound(cr, Rgb(0xfff8f0), x - 4, y - 4, 10);
        Outline(cr, Rgb(0xf0d8e0), 2.0);
        cairo_new_path(cr);
    }
    Star(cr, 200, 446, 30, 14, 5, 0, 0.5);
    PaintShape(cr, style::kCoral, 416, 476, 3.0);
    for (auto [x, y] : {std::array{90.0, 90.0}, std::array{318.0, 120.0}, std::array{300.0, 380.0}})
        Twinkle(cr, x, y, 10, Rgb(0xffffff, 0.95));
}

// --- The tool strip's shelf (768 x 180): a long glossy plate the tools stand on. ---
void Shelf(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    const Colour colour = c.params.Rgba("colour", Rgb(0xffb3d1));
    auto plate = [w, h](cairo_t* k) { RoundedRect(k, 6, 10, w - 12, h - 18, 36); };
    RaisedPlate(cr, plate, 4, 8, colour, style::kWhite, 4.0);
    RoundedRect(cr, 6, 10, w - 12, h - 18, 36);
    FillShaded(cr, colour, 10, h - 8);
    cairo_new_path(cr);
    Gloss(cr, 24, 16, w - 48, h * 0.22, 18, 0.55);
    // A row of little bubbles along the front edge.
    for (double x = 40; x < w - 30; x += 56) Bubble(cr, x, h - 28, 6, 0.6);
}

// --- The glow round the open tool (160 units): a soft sunny ring with sparkles. ---
void Glow(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 160, 160);
    const Colour colour = c.params.Rgba("colour", style::kSunny);
    Circle(cr, 80, 80, 78);
    Gradient halo = Gradient::Radial(80, 80, 8, 80, 80, 78);
    // A ring of light: the tool drawn over it stays clear in the middle.
    halo.Stop(0.0, WithAlpha(colour, 0.0)).Stop(0.5, WithAlpha(colour, 0.0)).Stop(0.72, WithAlpha(Lighten(colour, 0.5), 0.9)).Stop(1.0, WithAlpha(colour, 0.0));
    halo.Use(cr);
    cairo_fill(cr);
    for (auto [x, y, r] : {std::array{30.0, 40.0, 8.0}, std::array{128.0, 30.0, 10.0}, std::array{136.0, 118.0, 7.0},
                           std::array{26.0, 124.0, 6.0}})
        Twinkle(cr, x, y, r, Rgb(0xffffff, 0.95));
}

// --- The chosen item's ring (120 units): a gold ring with a heart at its top. ---
void Ring(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    const Colour colour = c.params.Rgba("colour", style::kGold);
    cairo_new_path(cr);
    cairo_arc(cr, 60, 62, 50, 0, 2 * kPi);
    Band(cr, colour, 8, 1.6);
    Heart(cr, 60, 12, 26);
    PaintShape(cr, style::kPink, 0, 26, 2.0);
    Twinkle(cr, 100, 28, 7, Rgb(0xffffff));
}

// --- The gallery button (120 units): two snapshots of the sea, one tipped over the other. ---
void Album(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    for (auto [angle, colour] : {std::pair{-0.22, style::kPink}, std::pair{0.14, style::kSeaLight}}) {
        cairo_save(cr);
        cairo_translate(cr, 60, 62);
        cairo_rotate(cr, angle);
        auto card = [](cairo_t* k) { RoundedRect(k, -40, -34, 80, 68, 8); };
        SoftShadow(cr, card, 0, 3, 4, style::kShadow);
        cairo_new_path(cr);
        card(cr);
        PaintShape(cr, style::kWhite, -34, 34, 2.5);
        RoundedRect(cr, -32, -26, 64, 44, 4);
        Gradient sea = Gradient::Linear(0, -26, 0, 18);
        sea.Stop(0.0, Lighten(colour, 0.5)).Stop(1.0, colour);
        sea.Use(cr);
        cairo_fill(cr);
        Heart(cr, 0, -4, 22);
        PaintShape(cr, style::kPink, -15, 7, 2.0);
        cairo_restore(cr);
    }
    Twinkle(cr, 100, 20, 8, style::kSunny);
}

// --- Tools, in a 120-unit frame. ---
void Lens(cairo_t* cr, Colour colour) {
    Circle(cr, 60, 62, 40);
    PaintShape(cr, style::kWhite, 22, 102);
    Circle(cr, 60, 62, 26);
    FillRound(cr, colour, 52, 52, 26);
    Outline(cr, colour, 2.5);
    cairo_new_path(cr);
    Circle(cr, 60, 62, 11);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    Circle(cr, 52, 54, 6);
    SetColour(cr, Rgb(0xffffff, 0.9));
    cairo_fill(cr);
    // Lashes on top: it reads as an eye at a glance.
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.15 + i * 0.175);
        cairo_move_to(cr, 60 + std::cos(a) * 40, 62 + std::sin(a) * 40);
        cairo_line_to(cr, 60 + std::cos(a) * 52, 62 + std::sin(a) * 52);
    }
    StrokeKeep(cr, style::kInk, 4);
    cairo_new_path(cr);
}

void Pencil(cairo_t* cr, Colour colour) {
    cairo_save(cr);
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, -kPi / 4);
    RoundedRect(cr, -12, -34, 24, 74, 6);
    PaintShape(cr, colour, -34, 40);
    cairo_move_to(cr, -12, -34);
    cairo_line_to(cr, 0, -54);
    cairo_line_to(cr, 12, -34);
    cairo_close_path(cr);
    PaintShape(cr, style::kSand, -54, -34, 2.5);
    cairo_move_to(cr, -4, -47);
    cairo_line_to(cr, 0, -54);
    cairo_line_to(cr, 4, -47);
    cairo_close_path(cr);
    SetColour(cr, Darken(colour, 0.45));
    cairo_fill(cr);
    RoundedRect(cr, -12, 30, 24, 12, 4);
    PaintShape(cr, style::kPink, 30, 42, 2.0);
    Gloss(cr, -8, -30, 6, 58, 3, 0.6);
    cairo_restore(cr);
}

void Palette(cairo_t* cr) {
    RoundedRect(cr, 14, 26, 92, 70, 18);
    PaintShape(cr, style::kPurple, 26, 96);
    const std::array<Colour, 4> pans = {style::kPink, style::kSeaLight, style::kMint, style::kSunny};
    for (int i = 0; i < 4; ++i) {
        Circle(cr, 36 + (i % 2) * 48, 46 + (i / 2) * 30, 13);
        FillRound(cr, pans[size_t(i)], 32 + (i % 2) * 48, 42 + (i / 2) * 30, 13);
        Outline(cr, pans[size_t(i)], 2.0);
        cairo_new_path(cr);
    }
    Gloss(cr, 22, 30, 76, 12, 8, 0.5);
}

void Mascara(cairo_t* cr, Colour colour) {
    cairo_save(cr);
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, -kPi / 5);
    RoundedRect(cr, -11, -4, 22, 52, 8);
    PaintShape(cr, colour, -4, 48);
    RoundedRect(cr, -3, -40, 6, 38, 3);
    SetColour(cr, style::kGrey);
    cairo_fill(cr);
    // The wand's bristles.
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, -9, -50 + i * 4);
        cairo_line_to(cr, 9, -50 + i * 4);
    }
    StrokeKeep(cr, style::kInk, 2.6);
    cairo_new_path(cr);
    Gloss(cr, -7, 0, 6, 40, 3, 0.6);
    cairo_restore(cr);
}

void Brush(cairo_t* cr, Colour colour) {
    cairo_save(cr);
    cairo_translate(cr, 60, 62);
    cairo_rotate(cr, -kPi / 4);
    RoundedRect(cr, -7, 4, 14, 48, 6);
    PaintShape(cr, Rgb(0xb07a4a), 4, 52);
    RoundedRect(cr, -10, -6, 20, 14, 3);
    PaintShape(cr, style::kGold, -6, 8, 2.0);
    // The soft head, dipped in the blusher colour.
    cairo_move_to(cr, -10, -6);
    cairo_curve_to(cr, -20, -30, -10, -52, 0, -54);
    cairo_curve_to(cr, 10, -52, 20, -30, 10, -6);
    cairo_close_path(cr);
    Gradient head = Gradient::Linear(0, -54, 0, -6);
    head.Stop(0.0, colour).Stop(0.6, Lighten(colour, 0.4)).Stop(1.0, Rgb(0xfff1e0));
    head.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    Blush(cr, 92, 30, 12, 7);
}

void Sticker(cairo_t* cr, Colour colour) {
    RoundedRect(cr, 18, 18, 84, 84, 16);
    PaintShape(cr, style::kWhite, 18, 102, 2.5);
    Star(cr, 60, 62, 34, 15, 5, 0, 0.5);
    PaintShape(cr, colour, 28, 96);
    Heart(cr, 88, 30, 18);
    PaintShape(cr, style::kPink, 21, 39, 2.0);
    Twinkle(cr, 32, 92, 7, style::kSunny);
}

void EarringTool(cairo_t* cr, Colour colour) {
    cairo_new_path(cr);
    cairo_arc(cr, 60, 30, 12, kPi * 0.9, kPi * 2.2);
    StrokeKeep(cr, style::kGold, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 42);
    cairo_line_to(cr, 60, 56);
    StrokeKeep(cr, style::kGold, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 56);
    cairo_curve_to(cr, 88, 70, 80, 104, 60, 106);
    cairo_curve_to(cr, 40, 104, 32, 70, 60, 56);
    cairo_close_path(cr);
    FillRound(cr, colour, 52, 72, 34);
    Outline(cr, colour, 2.5);
    cairo_new_path(cr);
    Shine(cr, 52, 74, 6, 10, 0.7);
}

void NecklaceTool(cairo_t* cr, Colour colour) {
    for (int i = 0; i <= 10; ++i) {
        const double a = kPi * (0.08 + i * 0.084);
        Circle(cr, 60 + std::cos(a) * 44, 34 + std::sin(a) * 44, 6);
        FillRound(cr, Rgb(0xfff8f0), 58 + std::cos(a) * 44, 32 + std::sin(a) * 44, 6);
        Outline(cr, Rgb(0xe6ccd6), 1.6);
        cairo_new_path(cr);
    }
    Heart(cr, 60, 92, 30);
    PaintShape(cr, colour, 77, 107);
    Shine(cr, 53, 86, 5, 4, 0.7);
}

void Tool(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    const std::string tool = c.params.Text("tool", "eye");
    auto colour = [&](Colour fallback) { return c.params.Rgba("colour", fallback); };
    if (tool == "eye") Lens(cr, colour(style::kSea));
    else if (tool == "eyebrow") Pencil(cr, colour(Rgb(0x8a5a3c)));
    else if (tool == "eyeshadow") Palette(cr);
    else if (tool == "eyelash") Mascara(cr, colour(style::kPurple));
    else if (tool == "blusher") Brush(cr, colour(style::kPink));
    else if (tool == "facedecor") Sticker(cr, colour(style::kSunny));
    else if (tool == "earring") EarringTool(cr, colour(style::kSeaLight));
    else NecklaceTool(cr, colour(style::kPink));
}

std::string DrawMakeup(const DrawContext& c) {
    const std::string piece = c.params.Text("piece", "tool");
    if (piece == "mirror") Mirror(c);
    else if (piece == "shelf") Shelf(c);
    else if (piece == "glow") Glow(c);
    else if (piece == "ring") Ring(c);
    else if (piece == "album") Album(c);
    else if (piece == "tool" && !c.params.Has("tool")) return "a tool piece needs \"tool\"";
    else Tool(c);
    return {};
}

}  // namespace

constinit const Family kMakeupFamily{
    "makeup", "the makeup studio: shell mirror, tool shelf, the eight tools, the open tool's glow, the chosen ring, the gallery's album",
    kMakeupParams, DrawMakeup};

}  // namespace bake::art
