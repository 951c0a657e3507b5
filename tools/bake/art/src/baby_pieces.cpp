// The baby maker's pieces: the four merman princes (and the chosen one in his heart frame), the
// baby machine whose window shows the princes, the food tray and the wish bubbles of the nursery
// (the foods are the find game's sweets). Each scales a design frame to the sprite and uses the
// house's shaded fills, soft outlines, gloss and drop shadows.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/baby_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr Colour kHairColours[] = {Rgb(0x3f8ef0), Rgb(0x8a5a2b), Rgb(0xffd23f), Rgb(0x26294a)};
constexpr Colour kTailColours[] = {Rgb(0x5fdba6), Rgb(0x3cb4ea), Rgb(0xa878ee), Rgb(0xff8236)};
constexpr Colour kSkin = Rgb(0xffd9bd);

// A merman prince's bust in a 256 x 256 frame: shoulders and fin collar, face, hair, crown.
void PrinceBust(cairo_t* cr, int n) {
    const Colour hair = kHairColours[(n - 1) % 4];
    const Colour tail = kTailColours[(n - 1) % 4];
    // Shoulders with a scaled fin collar.
    cairo_move_to(cr, 40, 250);
    cairo_curve_to(cr, 46, 190, 86, 176, 128, 176);
    cairo_curve_to(cr, 170, 176, 210, 190, 216, 250);
    cairo_close_path(cr);
    PaintShape(cr, kSkin, 176, 250);
    cairo_move_to(cr, 70, 250);
    cairo_curve_to(cr, 86, 200, 170, 200, 186, 250);
    cairo_close_path(cr);
    PaintShape(cr, tail, 200, 250);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, 98 + i * 20, 226, 9, 0, kPi);
        StrokeKeep(cr, Lighten(tail, 0.4), 2.5);
        cairo_new_path(cr);
    }
    // Neck and head.
    RoundedRect(cr, 112, 150, 32, 34, 10);
    PaintShape(cr, Darken(kSkin, 0.05), 150, 184);
    Ellipse(cr, 128, 112, 58, 62);
    FillRound(cr, kSkin, 108, 88, 80);
    Outline(cr, kSkin);
    cairo_new_path(cr);
    // Hair: a short swept fringe.
    cairo_move_to(cr, 68, 116);
    cairo_curve_to(cr, 60, 50, 110, 40, 150, 48);
    cairo_curve_to(cr, 196, 56, 198, 96, 188, 120);
    cairo_curve_to(cr, 176, 92, 150, 84, 128, 96);
    cairo_curve_to(cr, 110, 80, 86, 90, 68, 116);
    cairo_close_path(cr);
    PaintShape(cr, hair, 44, 120);
    // Face.
    Eye(cr, 106, 118, 12, 0.1);
    Eye(cr, 150, 118, 12, 0.1);
    Blush(cr, 92, 140, 10, 6);
    Blush(cr, 164, 140, 10, 6);
    cairo_arc(cr, 128, 138, 14, 0.2 * kPi, 0.8 * kPi);
    StrokeKeep(cr, style::kInk, 4);
    cairo_new_path(cr);
    // Crown.
    cairo_move_to(cr, 92, 58);
    cairo_line_to(cr, 96, 22);
    cairo_line_to(cr, 112, 40);
    cairo_line_to(cr, 128, 14);
    cairo_line_to(cr, 144, 40);
    cairo_line_to(cr, 160, 22);
    cairo_line_to(cr, 164, 58);
    cairo_close_path(cr);
    PaintShape(cr, style::kGold, 14, 58);
    Circle(cr, 128, 44, 6);
    SetColour(cr, style::kPink);
    cairo_fill(cr);
}

void Prince(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 256, 256);
    const int n = c.params.Int("variant", 1);
    if (c.params.Flag("chosen", false)) {
        // The chosen prince sits in a heart of light with twinkles round it.
        Heart(cr, 128, 134, 240);
        Gradient glow = Gradient::Radial(128, 120, 10, 128, 130, 150);
        glow.Stop(0, Rgb(0xffffff, 0.95)).Stop(1, WithAlpha(style::kPink, 0.55));
        glow.Use(cr);
        cairo_fill(cr);
        Twinkle(cr, 36, 40, 14, style::kSunny);
        Twinkle(cr, 222, 60, 10, style::kWhite);
        Twinkle(cr, 214, 200, 12, style::kSunny);
    }
    PrinceBust(cr, n);
}

// The baby machine (400 x 440): a shell-pink machine on feet with a round glass window (where the
// princes flash), a pipe of bubbles and a heart lamp.
void Machine(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 400, 440);
    auto body = [](cairo_t* k) { RoundedRect(k, 40, 70, 320, 330, 60); };
    RaisedPlate(cr, body, 6, 10, style::kWhite, WithAlpha(OutlineColour(style::kPink), 0.8), 3);
    RoundedRect(cr, 48, 78, 304, 314, 54);
    PaintShape(cr, style::kPink, 78, 392);
    Gloss(cr, 70, 86, 260, 40, 20, 0.8);
    // Feet.
    for (double x : {90.0, 310.0}) {
        RoundedRect(cr, x - 34, 388, 68, 36, 16);
        PaintShape(cr, style::kPurple, 388, 424);
    }
    // The window.
    Circle(cr, 200, 230, 118);
    PaintShape(cr, style::kSunny, 112, 348);
    Circle(cr, 200, 230, 100);
    Gradient glass = Gradient::Radial(170, 190, 10, 200, 230, 104);
    glass.Stop(0, Rgb(0xeafcff)).Stop(1, style::kSeaLight);
    glass.Use(cr);
    cairo_fill(cr);
    Bubble(cr, 150, 300, 10, 0.8);
    Bubble(cr, 252, 170, 7, 0.8);
    // The heart lamp on top and its pipe of bubbles.
    RoundedRect(cr, 186, 40, 28, 40, 8);
    PaintShape(cr, style::kPurple, 40, 80);
    Heart(cr, 200, 34, 56);
    PaintShape(cr, style::kRed, 8, 60);
    Shine(cr, 190, 24, 6, 4, 0.8);
    for (int i = 0; i < 3; ++i) Bubble(cr, 340 + (i % 2) * 14, 60 - i * 24, 9 - i * 2, 0.9);
    // Buttons on the front.
    for (int i = 0; i < 3; ++i) {
        Circle(cr, 150 + i * 50, 372, 11);
        PaintShape(cr, i == 1 ? style::kMint : style::kSunny, 361, 383, 2.5);
    }
}

// The food tray (9-slice, pixels): a sea-green board with a cream rim; the middle is plain across
// and shades only downwards.
void Tray(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    auto board = [&](cairo_t* k) { RoundedRect(k, 6, 6, w - 12, h - 16, 36); };
    RaisedPlate(cr, board, 4, 6, style::kCream, WithAlpha(OutlineColour(style::kSand), 0.8), 3);
    RoundedRect(cr, 18, 18, w - 36, h - 40, 26);
    FillShaded(cr, style::kMint, 18, h - 22);
    StrokeKeep(cr, Darken(style::kMint, 0.2), 2.5);
    cairo_new_path(cr);
}

// A wish bubble (160 x 160) with a bottle (food) or a bow (dress) inside; the empty one is a
// wide speech bubble (240 x 160) the food game puts the two wished foods in.
void EmptyWish(cairo_t* cr) {
    Ellipse(cr, 120, 70, 112, 62);
    Gradient body = Gradient::Radial(80, 40, 8, 120, 70, 120);
    body.Stop(0, Rgb(0xffffff, 0.98)).Stop(1, Rgb(0xdff6ff, 0.95));
    body.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 112);
    cairo_line_to(cr, 14, 154);
    cairo_line_to(cr, 72, 128);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xeafaff));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    Shine(cr, 64, 30, 20, 8, 0.8);
}

void Wish(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const std::string show = c.params.Text("show", "food");
    if (show == "none") {
        FitFrame(c, 240, 160);
        EmptyWish(cr);
        return;
    }
    FitFrame(c, 160, 160);
    Circle(cr, 80, 72, 64);
    Gradient body = Gradient::Radial(60, 50, 8, 80, 72, 70);
    body.Stop(0, Rgb(0xffffff, 0.98)).Stop(1, Rgb(0xdff6ff, 0.95));
    body.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 126);
    cairo_line_to(cr, 40, 154);
    cairo_line_to(cr, 76, 134);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xeafaff));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    if (show == "dress") {
        // A pink bow.
        cairo_move_to(cr, 80, 72);
        cairo_curve_to(cr, 56, 40, 30, 52, 34, 76);
        cairo_curve_to(cr, 36, 100, 60, 98, 80, 72);
        cairo_move_to(cr, 80, 72);
        cairo_curve_to(cr, 104, 40, 130, 52, 126, 76);
        cairo_curve_to(cr, 124, 100, 100, 98, 80, 72);
        PaintShape(cr, style::kPink, 44, 100);
        Circle(cr, 80, 72, 12);
        PaintShape(cr, Darken(style::kPink, 0.1), 60, 84);
    } else {
        // A baby bottle.
        RoundedRect(cr, 60, 58, 40, 54, 12);
        PaintShape(cr, style::kWhite, 58, 112);
        RoundedRect(cr, 62, 84, 36, 26, 10);
        SetColour(cr, style::kSeaLight);
        cairo_fill(cr);
        RoundedRect(cr, 56, 48, 48, 14, 6);
        PaintShape(cr, style::kSunny, 48, 62);
        Ellipse(cr, 80, 38, 10, 12);
        PaintShape(cr, style::kCoral, 26, 50);
    }
    Shine(cr, 56, 40, 12, 7, 0.8);
}

constexpr ParamRule kPieceParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "prince|machine|tray|wish", "what it is"},
    {"variant", ParamKind::Int, false, 1, 4, {}, "which of the four princes (prince)"},
    {"chosen", ParamKind::Flag, false, 0, 0, {}, "the chosen prince in his heart of light (prince)"},
    {"show", ParamKind::Choice, false, 0, 0, "food|dress|none", "what the wish bubble asks for (wish; none: an empty bubble for pictures)"},
};

struct Kind {
    std::string_view name;
    void (*draw)(const DrawContext&);
};

constexpr Kind kKinds[] = {
    {"prince", Prince}, {"machine", Machine}, {"tray", Tray}, {"wish", Wish},
};

std::string DrawPiece(const DrawContext& c) {
    return DrawKind(c, kKinds, "prince", [&](const Kind& kind) { kind.draw(c); });
}

}  // namespace

constinit const Family kBabyPieceFamily{
    "babypiece",
    "the baby maker's merman princes, baby machine, food tray and wish bubbles",
    kPieceParams, DrawPiece};

}  // namespace bake::art
