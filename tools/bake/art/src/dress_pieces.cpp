// The dress-up studio's pieces: the category tab, the colour slider's rainbow track and pearl
// knob, the marker round the picked item, the shell stage the doll stands on, the gallery
// button's stack of pictures and the sparkle frame of the picture page. Each scales a design
// frame to the sprite; the glossy parts share the house's rim, base, gloss and soft shadow.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/dress_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Hue in turns (0..1) at full saturation and a light value: the slider's rainbow.
Colour HueColour(double turn) {
    const double h = std::fmod(turn, 1.0) * 6.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    if (h < 1) { r = 1; g = x; }
    else if (h < 2) { r = x; g = 1; }
    else if (h < 3) { g = 1; b = x; }
    else if (h < 4) { g = x; b = 1; }
    else if (h < 5) { r = x; b = 1; }
    else { r = 1; b = x; }
    // Softened towards white so the bar reads as the house's pastel colours.
    return Lighten(Colour{r, g, b, 1}, 0.22);
}

// --- The category tab (130 x 96 units): a glossy bookmark, round at the left (where its picture
// sits and where it peeks out beside the list) and square at the right, under the list panel.
void Tab(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 130, 96);
    const Colour colour = c.params.Rgba("colour", style::kPink);
    auto shape = [](cairo_t* k) {
        const double r = 38;
        cairo_new_sub_path(k);
        cairo_arc(k, 8 + r, 8 + r, r, kPi, 1.5 * kPi);
        cairo_line_to(k, 130, 8);
        cairo_line_to(k, 130, 8 + 2 * r);
        cairo_line_to(k, 8 + r, 8 + 2 * r);
        cairo_arc(k, 8 + r, 8 + r, r, 0.5 * kPi, kPi);
        cairo_close_path(k);
    };
    RaisedPlate(cr, shape, 3, 5, style::kWhite, WithAlpha(OutlineColour(colour), 0.8), 2.0);
    cairo_save(cr);
    cairo_translate(cr, 5, 5);
    cairo_scale(cr, 125.0 / 130.0, 76.0 / 84.0);
    shape(cr);
    cairo_restore(cr);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 5, 5);
    cairo_scale(cr, 125.0 / 130.0, 72.0 / 84.0);
    shape(cr);
    cairo_restore(cr);
    FillShaded(cr, colour, 5, 77);
    cairo_new_path(cr);
    Gloss(cr, 18, 10, 108, 22, 11, 0.9);
    // A well for the category's picture at the round end.
    Circle(cr, 46, 43, 30);
    Gradient well = Gradient::Radial(40, 34, 4, 46, 43, 32);
    well.Stop(0.0, Rgb(0xffffff, 0.95)).Stop(1.0, Lighten(colour, 0.55));
    well.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(colour, 0.12), 2.2);
    cairo_new_path(cr);
}

// --- The slider's track (pixels): a rainbow bar in a white rim, lighter at the top.
void Track(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, r = h / 2 - 3;
    auto bar = [&](cairo_t* k) { RoundedRect(k, 3, 3, w - 6, h - 8, r); };
    RaisedPlate(cr, bar, 2, 3, style::kWhite, Rgb(0xb9c6dd), 1.6);
    RoundedRect(cr, 9, 8, w - 18, h - 18, (h - 18) / 2);
    Gradient rainbow = Gradient::Linear(9, 0, w - 9, 0);
    for (int i = 0; i <= 12; ++i) rainbow.Stop(i / 12.0, HueColour(i / 12.0));
    rainbow.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Rgb(0x9aa9c4, 0.8), 1.2);
    cairo_new_path(cr);
    Gloss(cr, 12, 9, w - 24, (h - 18) * 0.45, (h - 18) * 0.22, 0.8);
}

// --- The slider's knob (64 units): a pearl in a pink shell ring.
void Knob(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 64, 64);
    const Colour colour = c.params.Rgba("colour", style::kPink);
    RaisedPlate(cr, [](cairo_t* k) { Circle(k, 32, 31, 27); }, 2, 4, style::kWhite,
                WithAlpha(OutlineColour(colour), 0.9), 1.8);
    Circle(cr, 32, 31, 22);
    FillRound(cr, colour, 26, 24, 24);
    cairo_new_path(cr);
    Circle(cr, 32, 31, 13);
    FillRound(cr, Rgb(0xfff4fb), 28, 26, 15);
    StrokeKeep(cr, Rgb(0xe6b9d2), 1.2);
    cairo_new_path(cr);
    Shine(cr, 27, 25, 5, 3.5, 0.9);
}

// --- The marker round the picked item (128 units): a sunny glowing ring of rounded corners with
// two twinkles.
void Marker(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 128, 128);
    const Colour colour = c.params.Rgba("colour", style::kSunny);
    RoundedRect(cr, 6, 6, 116, 116, 30);
    cairo_set_line_width(cr, LineWidth(cr, 12));
    SetColour(cr, WithAlpha(colour, 0.35));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, LineWidth(cr, 6));
    SetColour(cr, colour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, LineWidth(cr, 1.6));
    SetColour(cr, Darken(colour, 0.3));
    cairo_stroke(cr);
    Twinkle(cr, 110, 16, 11, style::kWhite);
    Twinkle(cr, 18, 108, 8, style::kWhite);
}

// --- The stage (420 x 150 units): a pearly scallop shell lying open, its ribs fanning out, a
// pearl at its hinge; the doll's tail rests on it.
void Stage(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 420, 150);
    const Colour colour = c.params.Rgba("colour", Rgb(0xffc3dc));
    auto shell = [](cairo_t* k) {
        cairo_move_to(k, 20, 96);
        cairo_curve_to(k, 40, 20, 380, 20, 400, 96);
        cairo_curve_to(k, 360, 130, 60, 130, 20, 96);
        cairo_close_path(k);
    };
    SoftShadow(cr, shell, 0, 10, 12, style::kShadow);
    shell(cr);
    PaintShape(cr, colour, 30, 126, 4);
    // The ribs: fanned bands from the hinge, lighter in their middles.
    cairo_save(cr);
    shell(cr);
    cairo_clip(cr);
    for (int i = -6; i <= 6; ++i) {
        const double a = i * 0.2;
        cairo_move_to(cr, 210, 128);
        cairo_line_to(cr, 210 + std::sin(a) * 260, 128 - std::cos(a) * 120);
    }
    cairo_set_line_width(cr, LineWidth(cr, 3));
    SetColour(cr, WithAlpha(Darken(colour, 0.18), 0.7));
    cairo_stroke(cr);
    Ellipse(cr, 210, 60, 150, 26);
    SetColour(cr, Rgb(0xffffff, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    Circle(cr, 210, 116, 14);
    FillRound(cr, Rgb(0xfff8ff), 205, 110, 16);
    StrokeKeep(cr, Rgb(0xd9b6cf), 1.6);
    cairo_new_path(cr);
    Shine(cr, 205, 110, 4, 3, 0.9);
    Twinkle(cr, 360, 52, 10, style::kWhite);
    Twinkle(cr, 70, 62, 7, style::kWhite);
}

// --- The gallery button (120 units): a glossy disc holding two pictures, one tilted behind.
void Gallery(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    const Colour colour = c.params.Rgba("colour", style::kPurple);
    RaisedPlate(cr, [](cairo_t* k) { Circle(k, 60, 60, 55); }, 3, 6, style::kWhite,
                WithAlpha(OutlineColour(colour), 0.8), 1.8);
    Circle(cr, 60, 60, 50);
    FillRound(cr, colour, 46, 36, 56);
    cairo_new_path(cr);
    for (int card = 0; card < 2; ++card) {
        cairo_save(cr);
        cairo_translate(cr, card ? 64 : 56, card ? 62 : 56);
        cairo_rotate(cr, card ? 0.12 : -0.28);
        RoundedRect(cr, -26, -24, 52, 48, 6);
        SetColour(cr, style::kWhite);
        cairo_fill_preserve(cr);
        StrokeKeep(cr, Darken(colour, 0.3), 1.8);
        cairo_new_path(cr);
        RoundedRect(cr, -20, -18, 40, 30, 3);
        Gradient sea = Gradient::Linear(0, -18, 0, 12);
        sea.Stop(0, style::kSeaLight).Stop(1, style::kSea);
        sea.Use(cr);
        cairo_fill(cr);
        if (card) {
            Heart(cr, 0, -3, 16);
            SetColour(cr, style::kPink);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    Ellipse(cr, 60, 29, 33, 13);
    Gradient gloss = Gradient::Linear(0, 16, 0, 42);
    gloss.Stop(0.0, Rgb(0xffffff, 0.5)).Stop(1.0, Rgb(0xffffff, 0.03));
    gloss.Use(cr);
    cairo_fill(cr);
}

constexpr ParamRule kPieceParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "tab|track|knob|marker|stage|gallery", "what it is"},
    {"colour", ParamKind::Colour, false, 0, 0, {},
     "its main colour (tab and knob pink, marker sunny, stage shell pink, gallery purple)"},
};

struct Kind {
    std::string_view name;
    void (*draw)(const DrawContext&);
};

constexpr Kind kKinds[] = {
    {"tab", Tab}, {"track", Track}, {"knob", Knob}, {"marker", Marker}, {"stage", Stage}, {"gallery", Gallery},
};

std::string DrawPiece(const DrawContext& c) {
    return DrawKind(c, kKinds, "tab", [&](const Kind& kind) { kind.draw(c); });
}

}  // namespace

constinit const Family kDressPieceFamily{
    "dresspiece",
    "the dress-up studio's tab, rainbow slider track and knob, item marker, shell stage and gallery button",
    kPieceParams, DrawPiece};

}  // namespace bake::art
