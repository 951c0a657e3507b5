// The timed rewards' pieces: the daily cards (back, face and the light that fills behind a
// turned card), the online gifts' presents and the clock over a gift still closed, the tab ring
// of the gift on show, and the three outfits of the suit page. Each scales a design frame to the
// sprite and uses the house pieces of paint.h.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// --- The card back (200 x 280 units): a glossy coral card with a white rim, a star medallion
// holding a question mark, and small stars and bubbles round it. ---
void CardBack(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 200, 280);
    const Colour colour = c.params.Rgba("colour", style::kCoral);
    auto card = [](cairo_t* k) { RoundedRect(k, 10, 8, 180, 262, 26); };
    RaisedPlate(cr, card, 4, 8, style::kWhite, WithAlpha(OutlineColour(colour), 0.8), 2.4);
    RoundedRect(cr, 20, 18, 160, 242, 18);
    FillShaded(cr, colour, 18, 260);
    cairo_new_path(cr);
    // A lighter diamond pattern on the face.
    cairo_save(cr);
    RoundedRect(cr, 20, 18, 160, 242, 18);
    cairo_clip(cr);
    SetColour(cr, WithAlpha(Lighten(colour, 0.45), 0.35));
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 6; ++col) {
            const double x = 20 + col * 32 + (row % 2) * 16, y = 18 + row * 30;
            cairo_move_to(cr, x, y - 7);
            cairo_line_to(cr, x + 6, y);
            cairo_line_to(cr, x, y + 7);
            cairo_line_to(cr, x - 6, y);
            cairo_close_path(cr);
        }
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(cr, 24, 22, 152, 54, 16, 0.8);
    // The medallion.
    SoftShadow(cr, [](cairo_t* k) { Circle(k, 100, 140, 52); }, 0, 4, 6, style::kShadow);
    Circle(cr, 100, 140, 52);
    FillRound(cr, style::kSunny, 86, 122, 60);
    Outline(cr, style::kSunny, 3.4);
    cairo_new_path(cr);
    Circle(cr, 100, 140, 40);
    FillRound(cr, Lighten(colour, 0.2), 90, 128, 44);
    Outline(cr, colour, 2.6);
    cairo_new_path(cr);
    DrawSymbol(cr, "question", 100, 140, 50, Lighten(colour, 0.2));
    Twinkle(cr, 46, 62, 10, style::kWhite);
    Twinkle(cr, 156, 224, 9, style::kWhite);
    Twinkle(cr, 150, 70, 6, Rgb(0xfff6b0));
    Bubble(cr, 48, 220, 7, 1.4);
    Bubble(cr, 160, 46, 5, 1.4);
}

// --- The card face (200 x 280): a cream card in a sea-blue frame with a gold inner line and
// soft rays from the middle, for the prize to sit on. ---
void CardFace(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 200, 280);
    const Colour frame = c.params.Rgba("colour", style::kSea);
    auto card = [](cairo_t* k) { RoundedRect(k, 10, 8, 180, 262, 26); };
    RaisedPlate(cr, card, 4, 8, frame, WithAlpha(OutlineColour(frame), 0.9), 2.4);
    RoundedRect(cr, 22, 20, 156, 238, 16);
    Gradient face = Gradient::Radial(100, 120, 10, 100, 140, 150);
    face.Stop(0.0, style::kWhite).Stop(0.6, style::kCream).Stop(1.0, Darken(style::kCream, 0.06));
    face.Use(cr);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, 22, 20, 156, 238, 16);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        cairo_move_to(cr, 100, 130);
        cairo_arc(cr, 100, 130, 170, a - 0.09, a + 0.09);
        cairo_close_path(cr);
    }
    SetColour(cr, Rgb(0xffe7a0, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRect(cr, 30, 28, 140, 222, 12);
    StrokeKeep(cr, WithAlpha(style::kGold, 0.9), 3);
    cairo_new_path(cr);
    Gloss(cr, 14, 12, 172, 30, 14, 0.5);
    Twinkle(cr, 44, 48, 7, style::kGold);
    Twinkle(cr, 156, 232, 7, style::kGold);
}

// --- The light behind a turned card (200 x 280): a warm glow with rays, filled in radially. ---
void CardLight(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 200, 280);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 + 0.2;
        cairo_move_to(cr, 100, 140);
        cairo_arc(cr, 100, 140, 150, a - 0.13, a + 0.13);
        cairo_close_path(cr);
    }
    Gradient rays = Gradient::Radial(100, 140, 20, 100, 140, 150);
    rays.Stop(0.0, Rgb(0xfff3b0, 0.95)).Stop(0.6, Rgb(0xffe27a, 0.55)).Stop(1.0, Rgb(0xffd23f, 0.0));
    rays.Use(cr);
    cairo_fill(cr);
    Circle(cr, 100, 140, 96);
    Gradient glow = Gradient::Radial(100, 140, 0, 100, 140, 96);
    glow.Stop(0.0, Rgb(0xffffff, 0.9)).Stop(0.5, Rgb(0xfff1a8, 0.5)).Stop(1.0, Rgb(0xffe27a, 0.0));
    glow.Use(cr);
    cairo_fill(cr);
}

// --- A present (120 x 120): a box with a lid and a ribbon bow in a lighter shade. ---
void Present(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    const Colour box = c.params.Rgba("colour", style::kPink);
    const Colour ribbon = c.params.Rgba("ribbon", style::kSunny);
    SoftShadow(cr, [](cairo_t* k) { RoundedRect(k, 20, 46, 80, 62, 10); }, 0, 4, 5, style::kShadow);
    RoundedRect(cr, 22, 50, 76, 58, 9);
    PaintShape(cr, box, 50, 108, 3.2);
    RoundedRect(cr, 16, 38, 88, 20, 7);
    PaintShape(cr, Lighten(box, 0.12), 38, 58, 3.2);
    RoundedRect(cr, 53, 38, 14, 70, 3);
    PaintShape(cr, ribbon, 38, 108, 2.6);
    // The bow: two loops and a knot.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 60, 38);
        cairo_curve_to(cr, 60 + side * 10, 14, 60 + side * 34, 14, 60 + side * 26, 34);
        cairo_curve_to(cr, 60 + side * 22, 40, 60 + side * 8, 40, 60, 38);
        cairo_close_path(cr);
        PaintShape(cr, ribbon, 14, 40, 2.6);
    }
    Circle(cr, 60, 36, 7);
    PaintShape(cr, Darken(ribbon, 0.05), 29, 43, 2.4);
    Shine(cr, 36, 62, 8, 4, 0.5);
    Twinkle(cr, 100, 24, 6, style::kWhite);
}

// --- The veil over a gift still closed (120 x 120): a dark round with a small white clock. ---
void ClosedMask(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    Circle(cr, 60, 60, 56);
    SetColour(cr, Rgb(0x13357a, 0.55));
    cairo_fill(cr);
    Circle(cr, 84, 84, 22);
    FillRound(cr, style::kWhite, 78, 76, 26);
    Outline(cr, style::kSeaDeep, 2.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 84, 84);
    cairo_line_to(cr, 84, 70);
    cairo_move_to(cr, 84, 84);
    cairo_line_to(cr, 94, 88);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeKeep(cr, style::kInk, 3.2);
    cairo_new_path(cr);
}

// --- The ring round the gift on show (120 x 120): a gold ring with a soft glow. ---
void TabRing(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    Circle(cr, 60, 60, 58);
    Gradient glow = Gradient::Radial(60, 60, 40, 60, 60, 58);
    glow.Stop(0.0, Rgb(0xfff3b0, 0.0)).Stop(0.7, Rgb(0xffe27a, 0.6)).Stop(1.0, Rgb(0xffd23f, 0.0));
    glow.Use(cr);
    cairo_fill(cr);
    Circle(cr, 60, 60, 50);
    Band(cr, style::kGold, 5, 1.2);
}

// --- An outfit (260 x 320): the fish-tail gown of a suit on a stand: a bodice with a
// necklace, a waist band, a tail that flares into a fin, a crown above and sparkles. ---
void Outfit(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 260, 320);
    const Colour gown = c.params.Rgba("colour", style::kPurple);
    const Colour trim = c.params.Rgba("trim", style::kSunny);
    // The stand's glow.
    Ellipse(cr, 130, 300, 90, 14);
    SetColour(cr, Rgb(0x0b2350, 0.18));
    cairo_fill(cr);
    auto tail = [](cairo_t* k) {
        cairo_move_to(k, 100, 150);
        cairo_curve_to(k, 92, 200, 112, 240, 122, 262);
        cairo_curve_to(k, 96, 270, 70, 292, 62, 300);
        cairo_curve_to(k, 100, 296, 120, 290, 130, 280);
        cairo_curve_to(k, 140, 290, 160, 296, 198, 300);
        cairo_curve_to(k, 190, 292, 164, 270, 138, 262);
        cairo_curve_to(k, 148, 240, 168, 200, 160, 150);
        cairo_close_path(k);
    };
    SoftShadow(cr, tail, 0, 5, 6, style::kShadow);
    tail(cr);
    PaintShape(cr, gown, 150, 300, 3.4);
    // Scales on the tail.
    cairo_save(cr);
    tail(cr);
    cairo_clip(cr);
    SetColour(cr, WithAlpha(Lighten(gown, 0.4), 0.55));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col) {
            const double x = 104 + col * 13 + (row % 2) * 6.5, y = 168 + row * 16;
            cairo_arc(cr, x, y, 6, 0, kPi);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    // The bodice.
    auto bodice = [](cairo_t* k) {
        cairo_move_to(k, 96, 96);
        cairo_curve_to(k, 110, 88, 150, 88, 164, 96);
        cairo_line_to(k, 162, 150);
        cairo_line_to(k, 98, 150);
        cairo_close_path(k);
    };
    bodice(cr);
    PaintShape(cr, Lighten(gown, 0.15), 88, 150, 3.2);
    Shine(cr, 114, 110, 8, 14, 0.45);
    // The waist band with a gem.
    RoundedRect(cr, 94, 144, 72, 14, 6);
    PaintShape(cr, trim, 144, 158, 2.6);
    Circle(cr, 130, 151, 6);
    FillRound(cr, style::kPink, 128, 148, 7);
    Outline(cr, style::kPink, 2);
    cairo_new_path(cr);
    // The necklace.
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 6.0);
        Circle(cr, 130 - std::cos(a) * 26, 92 + std::sin(a) * 16, 3.6);
        FillRound(cr, style::kWhite, 129 - std::cos(a) * 26, 91 + std::sin(a) * 16, 4);
        Outline(cr, style::kSeaLight, 1.4);
        cairo_new_path(cr);
    }
    // A crown over it all.
    cairo_move_to(cr, 104, 70);
    cairo_line_to(cr, 108, 40);
    cairo_line_to(cr, 120, 56);
    cairo_line_to(cr, 130, 32);
    cairo_line_to(cr, 140, 56);
    cairo_line_to(cr, 152, 40);
    cairo_line_to(cr, 156, 70);
    cairo_close_path(cr);
    PaintShape(cr, trim, 32, 70, 3);
    Circle(cr, 130, 58, 5);
    FillRound(cr, style::kRed, 128, 56, 6);
    Outline(cr, style::kRed, 1.8);
    cairo_new_path(cr);
    Twinkle(cr, 58, 120, 12, style::kWhite);
    Twinkle(cr, 206, 180, 10, style::kWhite);
    Twinkle(cr, 196, 60, 8, Rgb(0xfff6b0));
    Bubble(cr, 60, 220, 9, 1.5);
    Bubble(cr, 214, 250, 7, 1.5);
}

struct Piece {
    const char* name;
    void (*draw)(const DrawContext&);
};

constexpr Piece kPieces[] = {
    {"cardback", CardBack}, {"cardface", CardFace}, {"cardlight", CardLight},
    {"present", Present},   {"closed", ClosedMask}, {"tabring", TabRing},
    {"outfit", Outfit},
};

constexpr ParamRule kPieceParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "cardback|cardface|cardlight|present|closed|tabring|outfit",
     "what it is"},
    {"colour", ParamKind::Colour, false, 0, 0, {},
     "its main colour (card back coral, card frame sea, present pink, outfit purple)"},
    {"ribbon", ParamKind::Colour, false, 0, 0, {}, "present: the ribbon (default sunny)"},
    {"trim", ParamKind::Colour, false, 0, 0, {}, "outfit: crown and waist band (default sunny)"},
};

std::string DrawPiece(const DrawContext& c) {
    const std::string kind = c.params.Text("kind", "cardback");
    const Piece* piece = FindKind(kPieces, kind);
    if (!piece) return "no drawing for kind '" + kind + "'";
    piece->draw(c);
    return {};
}

}  // namespace

constinit const Family kRewardFamily{
    "reward",
    "the timed rewards' daily cards (back, face, light), presents, the closed-gift veil, the tab "
    "ring and the suit outfits",
    kPieceParams, DrawPiece};

}  // namespace bake::art
