// The mini-game chooser's and the level-up page's pictures: the three game cards (fishing: a
// fish biting a hook under the waves; the find game: a magnifier over look-alike cards; the
// jump game: a fish leaping a wave through a ring of stars) and the balloons, whole and burst.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/minigame_families.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace bake::art {

namespace {

constexpr double kChooserPi = std::numbers::pi;

// --- the game cards: design frame 240 x 240 -----------------------------------------------

void CardWater(cairo_t* cr, Colour top, Colour deep) {
    auto card = [](cairo_t* k) { RoundedRect(k, 8, 8, 224, 224, 36); };
    SoftShadow(cr, card, 0, 5, 7, style::kShadow);
    cairo_new_path(cr);
    card(cr);
    PaintShape(cr, top, 8, 232);
    cairo_save(cr);
    card(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 8, 150);
    for (int i = 0; i <= 32; ++i) {
        const double x = 8 + 224.0 * i / 32;
        cairo_line_to(cr, x, 150 + 6 * std::sin(i / 32.0 * 2 * kChooserPi * 3));
    }
    cairo_line_to(cr, 232, 232);
    cairo_line_to(cr, 8, 232);
    cairo_close_path(cr);
    FillShaded(cr, deep, 150, 232);
    Bubble(cr, 46, 196, 8);
    Bubble(cr, 196, 186, 6);
    cairo_restore(cr);
    Gloss(cr, 20, 16, 200, 30, 18, 0.6);
}

void FishingCard(cairo_t* cr) {
    CardWater(cr, Rgb(0xbfeaff), style::kSea);
    // The line from the top, the hook, and the fish nosing at it.
    cairo_move_to(cr, 150, 8);
    cairo_line_to(cr, 150, 120);
    StrokeKeep(cr, style::kInk, 3);
    cairo_new_path(cr);
    cairo_arc(cr, 140, 122, 10, 0, kChooserPi);
    StrokeKeep(cr, style::kGrey, 5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, 110);
    cairo_scale(cr, 0.42, 0.42);
    DrawFishKind(cr, 1);
    cairo_restore(cr);
    Twinkle(cr, 196, 60, 10, Rgb(0xffffff, 0.95));
}

void FindCardsCard(cairo_t* cr) {
    CardWater(cr, Rgb(0xffe9c4), Rgb(0xffb35c));
    const Colour tints[] = {style::kPink, style::kMint, style::kPink, style::kPurple};
    for (int i = 0; i < 4; ++i) {
        const double x = 34 + (i % 2) * 88, y = 30 + (i / 2) * 88;
        RoundedRect(cr, x, y, 76, 76, 14);
        PaintShape(cr, style::kCream, y, y + 76);
        Heart(cr, x + 38, y + 40, 40);
        PaintShape(cr, tints[i], y + 20, y + 60);
    }
    // The magnifier over the two that match.
    cairo_new_path(cr);
    Circle(cr, 148, 142, 40);
    cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.45);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kBlue, 10);
    cairo_new_path(cr);
    cairo_move_to(cr, 176, 172);
    cairo_line_to(cr, 208, 206);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeKeep(cr, style::kCoral, 16);
    cairo_new_path(cr);
}

void JumpCard(cairo_t* cr) {
    CardWater(cr, Rgb(0xd9ccff), style::kPurple);
    // A ring of stars the fish leaps through.
    for (int i = 0; i < 9; ++i) {
        const double a = kChooserPi * (0.15 + 0.7 * i / 8.0);
        Star(cr, 120 - 78 * std::cos(a), 124 - 78 * std::sin(a), 13, 6, 5);
        PaintShape(cr, i % 2 ? style::kSunny : style::kGold, 30, 130);
    }
    cairo_save(cr);
    cairo_translate(cr, 120, 104);
    cairo_rotate(cr, -0.45);
    cairo_translate(cr, -62, -44);
    cairo_scale(cr, 0.48, 0.48);
    DrawFishKind(cr, 5);
    cairo_restore(cr);
    // The splash it left.
    for (auto [x, r] : {std::pair{70.0, 9.0}, std::pair{88.0, 6.0}, std::pair{56.0, 5.0}}) {
        Circle(cr, x, 146, r);
        FillRound(cr, Rgb(0xffffff), x - r / 3, 146 - r / 3, r);
    }
}

constexpr ParamRule kGameCardParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "fishing|find|jump", "which mini-game the card shows"},
};

std::string DrawGameCard(const DrawContext& c) {
    FitFrame(c, 240, 240);
    const std::string kind = c.params.Text("kind", "fishing");
    if (kind == "find") FindCardsCard(c.cr);
    else if (kind == "jump") JumpCard(c.cr);
    else FishingCard(c.cr);
    return {};
}

// --- the balloons: design frame 120 x 180 ---------------------------------------------------

void WholeBalloon(cairo_t* cr, Colour colour) {
    // The string, then the knot, then the balloon over them.
    cairo_move_to(cr, 60, 128);
    cairo_curve_to(cr, 48, 146, 72, 158, 58, 178);
    StrokeKeep(cr, Rgb(0xffffff, 0.9), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 132);
    cairo_line_to(cr, 68, 132);
    cairo_line_to(cr, 60, 120);
    cairo_close_path(cr);
    PaintShape(cr, Darken(colour, 0.15), 120, 132);
    Ellipse(cr, 60, 66, 50, 60);
    PaintShape(cr, colour, 6, 126);
    Shine(cr, 40, 40, 12, 20, 0.75);
    Twinkle(cr, 78, 30, 6, Rgb(0xffffff, 0.8));
}

void BurstBalloon(cairo_t* cr, Colour colour) {
    // Ragged shreds flying out from where the balloon was, and a puff of confetti.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kChooserPi * i / 8 + 0.3;
        const double x = 60 + 34 * std::cos(a), y = 66 + 38 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -12, -6);
        cairo_line_to(cr, 10, -10);
        cairo_line_to(cr, 14, 4);
        cairo_line_to(cr, -8, 8);
        cairo_close_path(cr);
        PaintShape(cr, i % 2 ? colour : Lighten(colour, 0.25), -10, 10);
        cairo_restore(cr);
    }
    const Colour confetti[] = {style::kSunny, style::kMint, style::kPink, style::kBlue};
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kChooserPi * i / 10;
        Circle(cr, 60 + 52 * std::cos(a), 66 + 56 * std::sin(a), 4);
        SetColour(cr, confetti[i % 4]);
        cairo_fill(cr);
    }
    Star(cr, 60, 66, 20, 9, 6);
    PaintShape(cr, Rgb(0xffffff), 46, 86);
}

constexpr ParamRule kBalloonParams[] = {
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the balloon's colour"},
    {"burst", ParamKind::Choice, false, 0, 0, "no|yes", "the burst picture instead of the whole balloon"},
};

std::string DrawBalloon(const DrawContext& c) {
    FitFrame(c, 120, 180);
    const Colour colour = c.params.Rgba("colour", style::kPink);
    if (c.params.Text("burst", "no") == "yes") BurstBalloon(c.cr, colour);
    else WholeBalloon(c.cr, colour);
    return {};
}

}  // namespace

const Family kGameCardFamily = {"gamecard", "the mini-game chooser's cards: fishing, the find game, the jump game",
                                kGameCardParams, DrawGameCard};
const Family kBalloonFamily = {"balloon", "the level-up page's balloons, whole or burst", kBalloonParams,
                               DrawBalloon};

}  // namespace bake::art
