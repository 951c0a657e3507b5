// Badge pictures of the pages where the player buys, dresses and plays: the suit page (a dress
// on a hanger), the lucky egg, the fish shop (a shopping bag), decor (coral and a brush), the
// fish-tail gown, make-up (lipstick and mirror), photos (a camera), mini-games (a game pad) and
// the secret pet (a paw in a bubble). 120-unit frame, inside radius 40 of (60, 60).
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/hub_pictures.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

// Cairo's angles start at the right and, with y pointing down, grow clockwise on the screen: half
// a pi is the bottom, pi the left, one and a half pi the top.
constexpr double kPi = std::numbers::pi;

// Painted from back to front: the hanger first, then the dress over the middle of its bar, then
// the trimmings.
void Suit(cairo_t* cr) {
    Colour hanger = Rgb(0xf4f7ff);
    // The hook starts at its left end, runs over the top and down the right side, and stops just
    // short of the bottom, near (61, 31). The line then leads into the neck.
    cairo_arc(cr, 60, 25, 6, kPi * 1.0, kPi * 2.45);
    cairo_line_to(cr, 60, 36);
    HubBand(cr, hanger, 3.2);
    cairo_move_to(cr, 60, 36);
    cairo_line_to(cr, 29, 49);
    cairo_line_to(cr, 91, 49);
    cairo_close_path(cr);
    HubBand(cr, hanger, 3.6);
    // The dress: straps, a fitted top and a wide skirt.
    Colour dress = style::kPink;
    cairo_move_to(cr, 48, 46);
    cairo_line_to(cr, 72, 46);
    // The sides narrow to the waist, 52 to 68 at y 64, and widen to the hem, 31 to 89 at y 94.
    cairo_curve_to(cr, 74, 54, 69, 59, 68, 64);
    cairo_curve_to(cr, 78, 72, 87, 84, 89, 94);
    cairo_curve_to(cr, 74, 101, 46, 101, 31, 94);
    cairo_curve_to(cr, 33, 84, 42, 72, 52, 64);
    cairo_curve_to(cr, 51, 59, 46, 54, 48, 46);
    cairo_close_path(cr);
    HubFill(cr, dress);
    // Frills along the hem.
    for (int i = 0; i < 6; ++i) {
        double t = (i + 0.5) / 6.0;
        // The sine lets the row sag with the curved hem: the outer frills sit at about y 94.4, the
        // middle two at about 96.9. All six gather in one path for a single fill.
        double x = 34 + t * 52, y = 93.5 + std::sin(t * kPi) * 3.5;
        Circle(cr, x, y, 3.2);
    }
    SetColour(cr, Rgb(0xffffff, 0.9));
    cairo_fill(cr);
    // The sash is 20 wide over a waist of 16, so it covers the narrowest part and sticks out a
    // little on both sides.
    RoundedRect(cr, 50, 61, 20, 6, 3);
    HubFill(cr, style::kSunny, 1.8);
    Circle(cr, 60, 64, 3.6);
    HubFill(cr, style::kCoral, 1.6);
    Gloss(cr, 52, 49, 6, 12, 3, 0.8);
    Twinkle(cr, 82, 66, 5, Rgb(0xffffff, 0.95));
    Twinkle(cr, 40, 78, 3.5, Rgb(0xffffff, 0.9));
}

void Egg(cairo_t* cr) {
    Colour shell = Rgb(0xfff3c4);
    HubEgg(cr, 60, 22, 98, 29);
    FillRound(cr, shell, 50, 40, 60);
    cairo_save(cr);
    // The fill keeps the egg's path, and the clip uses it up. From here to the restore, nothing
    // can paint outside the shell.
    cairo_clip(cr);
    // A pink zigzag band and sunny spots: a lucky egg.
    cairo_move_to(cr, 20, 58);
    // The upper edge runs left to right between y 60 and 52. The lower edge returns over the same
    // x values 12 units further down, so the band keeps an even height. Its ends at x 20 and 100
    // lie outside the shell, which spans 31 to 89, and the clip cuts them off.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 26 + i * 8, i % 2 ? 52 : 60);
    cairo_line_to(cr, 100, 70);
    for (int i = 8; i >= 0; --i) cairo_line_to(cr, 26 + i * 8, i % 2 ? 64 : 72);
    cairo_close_path(cr);
    HubFill(cr, style::kPink, 1.8);
    for (auto [x, y, r] : {std::array{48.0, 38.0, 4.0}, std::array{68.0, 34.0, 3.0},
                           std::array{72.0, 84.0, 4.5}, std::array{46.0, 86.0, 3.2},
                           std::array{80.0, 48.0, 2.6}}) {
        Circle(cr, x, y, r);
        HubFill(cr, style::kMint, 1.4);
    }
    cairo_restore(cr);
    // The shell is traced again because the clip consumed its path. Outlining after the restore
    // keeps the full line width and covers the cut ends of the band.
    HubEgg(cr, 60, 22, 98, 29);
    Outline(cr, Rgb(0xd9a94a), kHubLine);
    cairo_new_path(cr);
    Shine(cr, 49, 40, 6, 10, 0.75);
    Twinkle(cr, 90, 32, 7, style::kWhite);
    Twinkle(cr, 28, 44, 4.5, style::kWhite);
    Twinkle(cr, 92, 80, 4, Rgb(0xfff6b0));
}

void Shop(cairo_t* cr) {
    Colour bag = style::kCoral;
    // Handles behind the bag.
    cairo_move_to(cr, 44, 48);
    // The handle ends at y 48, two units below the bag's top edge, so the bag painted next hides
    // both ends.
    cairo_curve_to(cr, 44, 26, 76, 26, 76, 48);
    HubBand(cr, Rgb(0xfff0d0), 4.5);
    cairo_move_to(cr, 31, 46);
    cairo_line_to(cr, 89, 46);
    cairo_line_to(cr, 94, 94);
    cairo_curve_to(cr, 94, 97, 92, 98, 89, 98);
    cairo_line_to(cr, 31, 98);
    cairo_curve_to(cr, 28, 98, 26, 97, 26, 94);
    cairo_close_path(cr);
    HubFill(cr, bag);
    // The fold at the top and the shop's fish on a round label.
    cairo_rectangle(cr, 30, 46, 60, 8);
    HubFill(cr, Lighten(bag, 0.2), 1.8);
    Circle(cr, 60, 75, 15);
    HubFill(cr, style::kWhite, 1.8);
    // At size 20 the fish spans about x 48.3 to 69.7, well inside the label's 45 to 75. The centre
    // is moved to 61 because the tail reaches further back than the nose reaches forward.
    HubFish(cr, 61, 75, 20, style::kSea, true);
    // The two rivets share the handles' x positions, 44 and 76, so the handles seem to be fixed
    // there.
    Circle(cr, 44, 51, 2.2);
    Circle(cr, 76, 51, 2.2);
    SetColour(cr, Darken(bag, 0.4));
    cairo_fill(cr);
    Gloss(cr, 32, 56, 8, 34, 4, 0.6);
}

void Decor(cairo_t* cr) {
    // A branch coral on a rock at the left.
    Colour coral = style::kPink;
    // Each side branch starts at a point already on another branch; (40, 52), for instance, is the
    // middle of the piece from (46, 60) to (34, 44). As all branches form one path, the outline is
    // laid under the whole coral and no line crosses a joint.
    auto branches = [](cairo_t* k) {
        cairo_move_to(k, 46, 90);
        cairo_line_to(k, 46, 60);
        cairo_line_to(k, 34, 44);
        cairo_move_to(k, 46, 66);
        cairo_line_to(k, 58, 48);
        cairo_line_to(k, 56, 34);
        cairo_move_to(k, 58, 48);
        cairo_line_to(k, 66, 42);
        cairo_move_to(k, 40, 52);
        cairo_line_to(k, 30, 58);
        cairo_move_to(k, 34, 44);
        cairo_line_to(k, 36, 32);
    };
    branches(cr);
    HubBand(cr, coral, 7.5);
    // HubBand cleared the path, so the branches are traced again for the thin light line along
    // their middle. That stroke uses the round caps HubBand left set.
    branches(cr);
    SetColour(cr, Rgb(0xffffff, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, 46, 92, 22, 8);
    HubFill(cr, style::kGrey);
    // The brush, tip up at the right, with a drop of paint.
    cairo_save(cr);
    cairo_translate(cr, 78, 66);
    // The brush is drawn upright around its own origin and then leans about 24 degrees to the
    // right. Its tip at (0, -30) lands near (90, 39), beside the drop of paint at (94, 44).
    cairo_rotate(cr, 0.42);
    RoundedRect(cr, -4.5, 2, 9, 32, 4.5);
    HubFill(cr, Rgb(0xd9904a));
    // Metal and bristles follow the handle in that order; the metal starts above the handle's end
    // and overlaps it by 2 units.
    RoundedRect(cr, -6, -8, 12, 12, 2);
    HubFill(cr, Rgb(0xc8d3e6), 2);
    cairo_move_to(cr, -6, -8);
    cairo_curve_to(cr, -7, -18, -2, -26, 0, -30);
    cairo_curve_to(cr, 2, -26, 7, -18, 6, -8);
    cairo_close_path(cr);
    HubFill(cr, style::kSunny);
    cairo_restore(cr);
    Circle(cr, 94, 44, 4);
    HubFill(cr, style::kSunny, 1.6);
    Twinkle(cr, 72, 28, 5, style::kWhite);
}

void Gown(cairo_t* cr) {
    // A fish-tail gown: fitted to the knees, then flaring into a scalloped fin.
    Colour gown = style::kPurple;
    auto outline = [](cairo_t* k) {
        cairo_move_to(k, 50, 32);
        cairo_line_to(k, 70, 32);
        cairo_curve_to(k, 72, 42, 67, 48, 67, 54);
        cairo_curve_to(k, 70, 64, 68, 72, 65, 78);
        cairo_curve_to(k, 72, 86, 82, 90, 88, 96);
        // Four scallops, each 14 wide, run right to left from x 88 to 32. The control points at y
        // 101 pull each one down to about 99.8.
        for (int i = 4; i >= 1; --i) {
            double x0 = 32 + i * 14, x1 = 32 + (i - 1) * 14;
            cairo_curve_to(k, x0 - 2, 101, x1 + 2, 101, x1, 96);
        }
        cairo_curve_to(k, 38, 90, 48, 86, 55, 78);
        cairo_curve_to(k, 52, 72, 50, 64, 53, 54);
        cairo_curve_to(k, 53, 48, 48, 42, 50, 32);
        cairo_close_path(k);
    };
    outline(cr);
    FillShaded(cr, gown, 32, 98);
    cairo_save(cr);
    // The clip needs the path that the fill kept; the path is then dropped so that it does not
    // join the fin's rectangle.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Scales on the skirt, a mint fin below.
    cairo_rectangle(cr, 20, 80, 80, 30);
    SetColour(cr, WithAlpha(style::kMint, 0.9));
    cairo_fill(cr);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Odd rows move by about half a step, so each scale hangs between two of the row
            // above.
            double x = 50 + col * 6.5 + (row % 2) * 3.2, y = 56 + row * 6;
            // Without a new sub-path, the arc would be joined to the end of the previous one by a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 3.2, 0, kPi);
        }
    }
    StrokeKeep(cr, Rgb(0xffffff, 0.55), 1.3);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Outlined after the restore, because the clip would cut away the outer half of the line.
    outline(cr);
    Outline(cr, gown, kHubLine);
    cairo_new_path(cr);
    // Straps, a pearl belt, a sparkle.
    cairo_move_to(cr, 52, 32);
    cairo_line_to(cr, 50, 22);
    cairo_move_to(cr, 68, 32);
    cairo_line_to(cr, 70, 22);
    HubBand(cr, gown, 2.4);
    // Pearls of radius 2.1 stand 4.3 apart, so they nearly touch without overlapping.
    for (int i = 0; i < 4; ++i) Circle(cr, 53.5 + i * 4.3, 52.5, 2.1);
    HubFill(cr, style::kWhite, 1.2);
    Gloss(cr, 54, 35, 5, 14, 2.5, 0.8);
    Twinkle(cr, 82, 50, 5, style::kWhite);
    Twinkle(cr, 36, 62, 3.5, style::kWhite);
}

void Make(cairo_t* cr) {
    // A hand mirror at the left.
    cairo_save(cr);
    cairo_translate(cr, 44, 52);
    // The mirror turns about 20 degrees to the left around the centre of its glass, which carries
    // the handle's foot to the right, near (60, 95).
    cairo_rotate(cr, -0.35);
    RoundedRect(cr, -4.5, 18, 9, 28, 4.5);
    HubFill(cr, style::kPink);
    // The frame's disc of radius 21 covers the handle's top, which starts at 18. The glass of
    // radius 15 leaves a pink ring 6 wide.
    Circle(cr, 0, 0, 21);
    HubFill(cr, style::kPink);
    Circle(cr, 0, 0, 15);
    Gradient glass = Gradient::Linear(-15, -15, 15, 15);
    glass.Stop(0.0, Rgb(0xeafcff)).Stop(1.0, style::kSeaLight);
    glass.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, style::kSeaLight, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -9, 2);
    cairo_line_to(cr, 2, -9);
    cairo_move_to(cr, -5, 8);
    cairo_line_to(cr, 8, -5);
    SetColour(cr, Rgb(0xffffff, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The lipstick standing at the right.
    Colour lip = style::kRed;
    cairo_move_to(cr, 72, 52);
    cairo_line_to(cr, 72, 40);
    cairo_curve_to(cr, 72, 32, 78, 28, 86, 26);
    cairo_line_to(cr, 86, 52);
    cairo_close_path(cr);
    HubFill(cr, lip);
    // Each lower part is painted over the end of the one above: the collar starts at 50 over the
    // stick's end at 52, and the case at 59 over the collar's end at 60.
    RoundedRect(cr, 70, 50, 18, 10, 2);
    HubFill(cr, style::kGold, 2);
    RoundedRect(cr, 68, 59, 22, 36, 4);
    HubFill(cr, Rgb(0x2f3560));
    RoundedRect(cr, 68, 64, 22, 4, 1);
    SetColour(cr, style::kGold);
    cairo_fill(cr);
    Gloss(cr, 71, 66, 5, 26, 2.5, 0.6);
    Gloss(cr, 74, 34, 3.5, 16, 1.7, 0.8);
    Twinkle(cr, 94, 40, 5, style::kWhite);
}

void Camera(cairo_t* cr) {
    Colour body = style::kPink;
    // The top pieces come before the body: they reach down to 46 and 44, and the body starting at
    // 42 hides their lower edges.
    RoundedRect(cr, 44, 34, 24, 12, 4);
    HubFill(cr, Rgb(0x5a6384));
    RoundedRect(cr, 76, 36, 12, 8, 3);
    HubFill(cr, style::kRed, 1.8);
    RoundedRect(cr, 22, 42, 76, 48, 11);
    HubFill(cr, body);
    // The stripe stops 2 units short of the body on both sides, so it stays off most of the
    // outline.
    cairo_rectangle(cr, 24, 56, 72, 8);
    SetColour(cr, Darken(body, 0.25));
    cairo_fill(cr);
    Circle(cr, 60, 66, 19);
    HubFill(cr, style::kWhite);
    Circle(cr, 60, 66, 13);
    // The bright centre of the gradient is moved to (55, 61), the same point as the white spot
    // below, so both read as one reflection.
    Gradient lens = Gradient::Radial(55, 61, 1, 60, 66, 13);
    lens.Stop(0.0, style::kSeaLight).Stop(0.5, style::kBlue).Stop(1.0, style::kSeaNight);
    lens.Use(cr);
    cairo_fill(cr);
    Circle(cr, 55, 61, 4);
    SetColour(cr, Rgb(0xffffff, 0.9));
    cairo_fill(cr);
    RoundedRect(cr, 28, 47, 10, 6, 3);
    SetColour(cr, Rgb(0xfff6b0));
    cairo_fill(cr);
    Gloss(cr, 28, 45, 64, 8, 4, 0.7);
}

void GamePad(cairo_t* cr) {
    Colour pad = style::kPurple;
    auto body = [](cairo_t* k) {
        cairo_move_to(k, 38, 42);
        cairo_line_to(k, 82, 42);
        // The right and left halves mirror each other around x 60; a change to one side needs the
        // same change on the other.
        cairo_curve_to(k, 96, 42, 102, 60, 100, 78);
        cairo_curve_to(k, 99, 90, 88, 92, 82, 84);
        cairo_curve_to(k, 78, 78, 74, 74, 60, 74);
        cairo_curve_to(k, 46, 74, 42, 78, 38, 84);
        cairo_curve_to(k, 32, 92, 21, 90, 20, 78);
        cairo_curve_to(k, 18, 60, 24, 42, 38, 42);
        cairo_close_path(k);
    };
    body(cr);
    HubFill(cr, pad);
    // The cross at the left, four buttons at the right.
    cairo_move_to(cr, 38, 50);
    cairo_line_to(cr, 38, 66);
    cairo_move_to(cr, 30, 58);
    cairo_line_to(cr, 46, 58);
    HubBand(cr, style::kWhite, 6);
    // The buttons lie 8 units from (82, 58), level with the centre of the cross at (38, 58).
    const struct { double x, y; Colour c; } buttons[] = {
        {82, 50, style::kSunny}, {90, 58, style::kRed}, {74, 58, style::kSea}, {82, 66, style::kMint}};
    for (const auto& b : buttons) {
        Circle(cr, b.x, b.y, 4.6);
        HubFill(cr, b.c, 1.6);
    }
    Gloss(cr, 32, 45, 56, 7, 3.5, 0.7);
}

void SecretPet(cairo_t* cr) {
    Circle(cr, 60, 60, 35);
    // The fill is partly transparent, weakest at three quarters of the way out and stronger at the
    // rim, so the disc shows through the bubble.
    Gradient inside = Gradient::Radial(50, 46, 4, 60, 60, 36);
    inside.Stop(0.0, Rgb(0xffffff, 0.55)).Stop(0.75, Rgb(0xe6f8ff, 0.35)).Stop(1.0, Rgb(0xffffff, 0.75));
    inside.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Rgb(0xffffff, 0.95), 2.6);
    cairo_new_path(cr);
    HubPaw(cr, 60, 60, 38, style::kPink);
    // A short glint along the upper left, 7 units inside the rim. HubPaw leaves an empty path, so
    // no line leads into the arc.
    cairo_arc(cr, 60, 60, 28, kPi * 1.1, kPi * 1.4);
    SetColour(cr, Rgb(0xffffff, 0.95));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Twinkle(cr, 90, 30, 6, style::kWhite);
    Twinkle(cr, 28, 86, 4, style::kWhite);
    Twinkle(cr, 92, 84, 3.5, Rgb(0xfff6b0));
}

// DrawHubPicture looks a picture up by this name, which must match its choice in kHubPictures
// letter for letter. The function's name plays no part: "dress" draws Gown.
constexpr HubPicture kPictures[] = {
    {"suit", Suit},   {"egg", Egg},       {"shop", Shop},     {"decor", Decor},     {"dress", Gown},
    {"make", Make},   {"photo", Camera},  {"game", GamePad},  {"pet", SecretPet},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const HubPicture> PlayPictures() { return kPictures; }

}  // namespace bake::art
