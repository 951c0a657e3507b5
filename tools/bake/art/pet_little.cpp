// The small pets: the penguin chick, the axolotl with its feathery gills, the fluffy sea bunny
// and the round puffer. 220-unit frame, resting on y = 200.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/pet_parts.h"

namespace bake::art {

namespace {

// Paints four pets back to front, so the order of the steps in each function decides what hides
// what. DrawPet in pet.cpp finds a row of kPets through LittlePets, settles the body and accent
// colours, sets the scale and calls the row's function. Parts are built as cairo paths and handed
// to PetFill or PetUnion, which clear the path, so the next part starts empty. No state passes
// from one pet to another.
constexpr double kPi = std::numbers::pi;

void Penguin(cairo_t* cr, PetColours c) {
    Colour beak = style::kCoral;
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, 110 + side * 24, 194, 20, 9);
        PetFill(cr, beak);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 110 + side * 62, 136);
        // The opposite signs swing both lower tips outward, by about 17 units (36 * sin 0.5). The
        // centre lies on the edge of the body, which is painted next and hides the inner half.
        cairo_rotate(cr, side * -0.5);
        Ellipse(cr, 0, 0, 14, 36);
        // Restoring before the fill keeps the path where it is but drops the rotation, so PetFill
        // measures and shades the flipper by its upright height, not along its tilted axis.
        cairo_restore(cr);
        PetFill(cr, Darken(c.body, 0.05));
    }
    Ellipse(cr, 110, 116, 64, 80);
    PetFill(cr, c.body);
    // The white face and belly as one heart-shaped patch.
    cairo_move_to(cr, 110, 84);
    cairo_curve_to(cr, 118, 58, 158, 58, 158, 92);
    cairo_curve_to(cr, 160, 130, 150, 186, 110, 188);
    cairo_curve_to(cr, 70, 186, 60, 130, 62, 92);
    cairo_curve_to(cr, 62, 58, 102, 58, 110, 84);
    cairo_close_path(cr);
    PetFill(cr, c.accent, 2.4);
    // With a mouth width of 0 PetFace stops after the eyes and blush and ignores mouthY; the beak
    // below takes the mouth's place.
    PetFace(cr, 110, 92, 13, 44, 0, 0);
    cairo_move_to(cr, 98, 108);
    cairo_curve_to(cr, 102, 102, 118, 102, 122, 108);
    cairo_curve_to(cr, 118, 118, 102, 118, 98, 108);
    cairo_close_path(cr);
    PetFill(cr, beak, 2.4);
    Shine(cr, 88, 50, 20, 9, 0.35);
    // A tuft on the head.
    cairo_move_to(cr, 106, 38);
    cairo_curve_to(cr, 100, 24, 110, 18, 116, 22);
    cairo_curve_to(cr, 110, 26, 112, 32, 114, 38);
    // The path is left open at its base, which sits at y = 38, just inside the top of the body at
    // 36, so the tuft has no edge of its own across the head.
    PetFill(cr, c.body, 2.4);
}

void Axolotl(cairo_t* cr, PetColours c) {
    // Feathery gills either side of a wide head, a small body and tail, four little legs.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            double a = (-0.55 + i * 0.45) * side;
            cairo_save(cr);
            cairo_translate(cr, 110 + side * 56, 84 + (i - 1) * 16);
            // Multiplying the angle by side mirrors the fan, and the half turn makes the left
            // gills point left. The right ones lie at -0.55, -0.1 and 0.35 radians, from raised to
            // drooping.
            cairo_rotate(cr, a + (side < 0 ? kPi : 0));
            RoundedRect(cr, 0, -7, 36, 14, 7);
            cairo_restore(cr);
            PetFill(cr, c.accent);
            // The same transform is set again because it was dropped for the fill. The fringe
            // starts at 6, one unit inside the gill's edge at 7, so no gap shows between them.
            cairo_save(cr);
            cairo_translate(cr, 110 + side * 56, 84 + (i - 1) * 16);
            cairo_rotate(cr, a + (side < 0 ? kPi : 0));
            for (int f = 0; f < 4; ++f) {
                cairo_move_to(cr, 8 + f * 7, -6);
                cairo_line_to(cr, 11 + f * 7, -11);
                cairo_move_to(cr, 8 + f * 7, 6);
                cairo_line_to(cr, 11 + f * 7, 11);
            }
            cairo_restore(cr);
            StrokeKeep(cr, Darken(c.accent, 0.15), 3);
            cairo_new_path(cr);
        }
    }
    cairo_move_to(cr, 140, 170);
    cairo_curve_to(cr, 176, 176, 196, 160, 200, 136);
    cairo_curve_to(cr, 184, 150, 164, 150, 146, 150);
    cairo_close_path(cr);
    PetFill(cr, Darken(c.body, 0.05));
    for (auto [x, y] : {std::pair{76.0, 180.0}, std::pair{144.0, 180.0}}) {
        Ellipse(cr, x, y, 14, 10);
        PetFill(cr, Darken(c.body, 0.05));
    }
    // The range 40 to 196 spans head and body together, so the shading runs on from one to the
    // other. Painting them after the tail and legs hides the inner ends of those.
    PetUnion(cr, c.body, 40, 196, [](cairo_t* k) {
        Ellipse(k, 110, 158, 46, 36);
        Ellipse(k, 110, 98, 64, 50);
    });
    Shine(cr, 110, 166, 28, 20, 0.35);
    Eye(cr, 80, 92, 11, 0.0);
    Eye(cr, 140, 92, 11, 0.0);
    Blush(cr, 70, 112, 10, 6);
    Blush(cr, 150, 112, 10, 6);
    // The wide happy mouth.
    cairo_move_to(cr, 90, 112);
    cairo_curve_to(cr, 100, 124, 120, 124, 130, 112);
    StrokeKeep(cr, style::kInk, 3.2);
    cairo_new_path(cr);
    Shine(cr, 96, 62, 24, 9, 0.55);
}

void SeaBunny(cairo_t* cr, PetColours c) {
    // A fluffy white blob: a scalloped edge, two dark-tipped ears, golden speckles.
    Colour fluff = c.body;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 110 + side * 30, 64);
        cairo_rotate(cr, side * 0.3);
        Ellipse(cr, 0, 0, 14, 30);
        cairo_restore(cr);
        PetFill(cr, fluff);
        cairo_save(cr);
        cairo_translate(cr, 110 + side * 30, 64);
        cairo_rotate(cr, side * 0.3);
        // Centred 16 up the tilted ear with a half height of 14, the dark patch ends exactly at
        // the ear's tip, 30 from its centre.
        Ellipse(cr, 0, -16, 10, 14);
        cairo_restore(cr);
        SetColour(cr, style::kInk);
        cairo_fill(cr);
    }
    PetUnion(cr, fluff, 70, 200, [](cairo_t* k) {
        Ellipse(k, 110, 140, 74, 56);
        for (int i = 0; i < 18; ++i) {
            double a = i * 2 * kPi / 18;
            // The circles stand out from the core to form the scallops: the rightmost reaches x =
            // 192, the core 184.
            Circle(k, 110 + std::cos(a) * 70, 140 + std::sin(a) * 52, 12);
        }
    });
    // The fixed seed gives the same speckles on each run.
    Rng rng(5);
    for (int i = 0; i < 22; ++i) {
        // The square root spreads the speckles evenly over the area instead of crowding the
        // middle: a draw of 0.25 gives 0.5, so a quarter of them fall within half the radius.
        double a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Next());
        double x = 110 + std::cos(a) * d * 62, y = 140 + std::sin(a) * d * 44;
        // A skipped speckle is not replaced, so 22 is an upper limit.
        if (y > 112 && y < 150 && std::abs(x - 110) < 44) continue;  // keep the face clear
        Circle(cr, x, y, rng.Range(2, 4.5));
    }
    SetColour(cr, WithAlpha(c.accent, 0.9));
    cairo_fill(cr);
    Eye(cr, 92, 128, 8, 0.0);
    Eye(cr, 128, 128, 8, 0.0);
    Blush(cr, 82, 142, 8, 5);
    Blush(cr, 138, 142, 8, 5);
    cairo_move_to(cr, 104, 142);
    cairo_curve_to(cr, 106, 146, 109, 146, 110, 142);
    cairo_curve_to(cr, 111, 146, 114, 146, 116, 142);
    StrokeKeep(cr, style::kInk, 2.6);
    cairo_new_path(cr);
}

void Puffer(cairo_t* cr, PetColours c) {
    // Spikes round a ball, a tail fin and side fins, a round pouting mouth.
    cairo_move_to(cr, 176, 118);
    cairo_line_to(cr, 208, 96);
    cairo_curve_to(cr, 212, 118, 212, 130, 208, 150);
    cairo_close_path(cr);
    PetFill(cr, c.accent);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * kPi / 16 + 0.1;
        double x = 106 + std::cos(a) * 70, y = 120 + std::sin(a) * 68;
        double nx = std::cos(a), ny = std::sin(a);
        // (nx, ny) points outward and (-ny, nx) along the rim, so each spike is 18 wide at its
        // base and 20 long. The bases lie at or inside radius 70 and the ball of radius 72,
        // painted later, covers them.
        cairo_move_to(cr, x - ny * 9, y + nx * 9);
        cairo_line_to(cr, x + nx * 20, y + ny * 20);
        cairo_line_to(cr, x + ny * 9, y - nx * 9);
        cairo_close_path(cr);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PetFill(cr, Lighten(c.body, 0.3), 2.6);
    Circle(cr, 106, 120, 72);
    FillRound(cr, c.body, 84, 84, 100);
    Outline(cr, c.body, kPetLine);
    cairo_new_path(cr);
    cairo_save(cr);
    Circle(cr, 106, 120, 72);
    cairo_clip(cr);
    // This ellipse reaches down to y = 230, well past the ball's bottom at 192; the clip trims it
    // to the ball's curve.
    Ellipse(cr, 106, 186, 76, 44);
    SetColour(cr, Rgb(0xfff8e6, 0.9));
    cairo_fill(cr);
    for (auto [x, y, r] : {std::array{150.0, 86.0, 6.0}, std::array{164.0, 112.0, 5.0},
                           std::array{136.0, 64.0, 4.0}, std::array{72.0, 68.0, 4.5}}) {
        Circle(cr, x, y, r);
    }
    SetColour(cr, WithAlpha(c.accent, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 150, 146);
    cairo_rotate(cr, 0.4);
    Ellipse(cr, 0, 0, 18, 10);
    cairo_restore(cr);
    PetFill(cr, c.accent, 2.6);
    // The face is centred 10 units left of the ball's middle, away from the tail on the right.
    PetFace(cr, 96, 112, 15, 52, 0, 0);
    Circle(cr, 96, 144, 8);
    PetFill(cr, style::kCoral, 2.6);
    Circle(cr, 96, 144, 3.5);
    SetColour(cr, Darken(style::kCoral, 0.45));
    cairo_fill(cr);
    Shine(cr, 80, 70, 20, 10, 0.6);
}

// The names must match choices in kPetParams, or FindPet cannot reach the row.
constexpr PetDrawing kPets[] = {
    {"penguin", 0x3a4370, 0xffffff, Penguin},
    {"axolotl", 0xffa6c9, 0xff6fae, Axolotl},
    {"seabunny", 0xfffbf2, 0xffd23f, SeaBunny},
    {"puffer", 0xffd23f, 0xff8236, Puffer},
};

}  // namespace

// The table has static storage, so the span, and the row pointer FindPet takes from it, stay valid
// after the call.
std::span<const PetDrawing> LittlePets() { return kPets; }

}  // namespace bake::art
