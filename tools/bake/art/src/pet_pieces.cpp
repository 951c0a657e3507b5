// The animated pets' loose pieces: the ground shadow that stays put while the pet hops, and the
// horn stickers a pet wears on its head (a star clip, a unicorn horn, a crown, a flower, a
// heart, a party hat). Stickers draw in a 96-unit frame standing on its bottom middle, the
// point where they sit on the head; the shadow in the pets' 220-unit frame.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "pet_parts.h"
#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {
namespace {

constexpr double kPi = std::numbers::pi;

void StarClip(cairo_t* cr, Colour c) {
    Star(cr, 48, 50, 34, 15, 5, -kPi / 2);
    PaintShape(cr, c, 16, 84);
    Shine(cr, 40, 38, 9, 6, 0.6);
}

void UnicornHorn(cairo_t* cr, Colour c) {
    cairo_move_to(cr, 30, 92);
    cairo_curve_to(cr, 34, 60, 44, 26, 50, 4);
    cairo_curve_to(cr, 56, 26, 64, 60, 68, 92);
    cairo_close_path(cr);
    PaintShape(cr, c, 4, 92);
    // The spiral's grooves.
    for (double y : {76.0, 58.0, 40.0, 24.0}) {
        const double half = 4 + (y - 4) * 0.2;
        cairo_move_to(cr, 49 - half, y + 5);
        cairo_curve_to(cr, 49, y - 2, 51, y - 2, 49 + half, y - 4);
        StrokeKeep(cr, OutlineColour(c), 2.4);
        cairo_new_path(cr);
    }
    Twinkle(cr, 66, 18, 7, Rgb(0xffffff, 0.95));
}

void Crown(cairo_t* cr, Colour c) {
    cairo_move_to(cr, 14, 88);
    cairo_line_to(cr, 10, 34);
    cairo_line_to(cr, 30, 56);
    cairo_line_to(cr, 48, 20);
    cairo_line_to(cr, 66, 56);
    cairo_line_to(cr, 86, 34);
    cairo_line_to(cr, 82, 88);
    cairo_close_path(cr);
    PaintShape(cr, c, 20, 88);
    for (double x : {10.0, 48.0, 86.0}) {
        Circle(cr, x, x == 48 ? 18 : 32, 6);
        PaintShape(cr, style::kPink, 10, 40, 2);
    }
    RoundedRect(cr, 16, 70, 64, 12, 6);
    PaintShape(cr, Mix(c, Rgb(0xffffff), 0.35), 70, 82, 2);
    Gloss(cr, 20, 40, 56, 16, 8, 0.7);
}

void Flower(cairo_t* cr, Colour c) {
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        Circle(cr, 48 + std::cos(a) * 20, 50 + std::sin(a) * 20, 17);
        PaintShape(cr, c, 14, 86);
    }
    Circle(cr, 48, 50, 13);
    PaintShape(cr, style::kSunny, 37, 63);
    Shine(cr, 44, 45, 5, 3.5, 0.7);
}

void HeartSticker(cairo_t* cr, Colour c) {
    Heart(cr, 48, 52, 70);
    PaintShape(cr, c, 16, 90);
    Shine(cr, 34, 36, 9, 6, 0.65);
}

void PartyHat(cairo_t* cr, Colour c) {
    cairo_move_to(cr, 18, 90);
    cairo_line_to(cr, 48, 12);
    cairo_line_to(cr, 78, 90);
    cairo_close_path(cr);
    PaintShape(cr, c, 12, 90);
    // Candy stripes, clipped to the cone.
    cairo_save(cr);
    cairo_move_to(cr, 18, 90);
    cairo_line_to(cr, 48, 12);
    cairo_line_to(cr, 78, 90);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double y : {36.0, 58.0, 80.0}) {
        cairo_move_to(cr, 0, y + 10);
        cairo_line_to(cr, 96, y - 6);
        StrokeKeep(cr, Rgb(0xffffff, 0.85), 7);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    Circle(cr, 48, 12, 9);
    PaintShape(cr, style::kSunny, 3, 21, 2);
}

struct Kind {
    const char* name;
    void (*draw)(cairo_t*, Colour);
    std::uint32_t colour;
};

constexpr Kind kStickers[] = {
    {"star", StarClip, 0xffc21f},  {"horn", UnicornHorn, 0xffe6a8}, {"crown", Crown, 0xffc21f},
    {"flower", Flower, 0xff6fae},  {"heart", HeartSticker, 0xff5564}, {"hat", PartyHat, 0x3f8ef0},
};

constexpr ParamRule kPieceParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "shadow|star|horn|crown|flower|heart|hat",
     "the ground shadow, or which sticker"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "a sticker's main colour (each has its own)"},
};

std::string DrawPiece(const DrawContext& c) {
    cairo_t* cr = c.cr;
    if (c.params.Text("kind", "star") == "shadow") {
        FitFrame(c, 220, 220);
        PetShadow(cr);
        return {};
    }
    FitFrame(c, 96, 96);
    return DrawKind(c, kStickers, "star", [&](const Kind& k) {
        k.draw(cr, c.params.Rgba("colour", Rgb(k.colour)));
    });
}

}  // namespace

constinit const Family kPetPieceFamily{
    "pet_piece", "the animated pets' ground shadow and the horn stickers they wear",
    kPieceParams, DrawPiece};

}  // namespace bake::art
