// The round, furry or smooth pets: the seal pup, the baby dolphin, the sea otter holding a
// shell, the narwhal calf and the baby manatee. 220-unit frame, resting on y = 200.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/pet_parts.h"

namespace bake::art {

namespace {

// Paints five pets back to front, with Whiskers and Muzzle shared by the seal and the otter.
// DrawPet in pet.cpp reaches a row of kPets through SeaMammalPets and calls its function with the
// frame already scaled and the colours chosen. Tails and hind parts come first, then the body,
// then markings, limbs and face on top. Where a belly is painted inside a clip, the body's path is
// built again for the fill, the clip and a last outline, so those copies must stay identical.
constexpr double kPi = std::numbers::pi;

void Whiskers(cairo_t* cr, double cx, double cy, double spread) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = -1; i <= 1; ++i) {
            // Three lines a side fan outward, from 5 units apart to 9. For the seal, with a spread
            // of 26 round x = 110, the right ones run from 121.7 to 142.5. They share one stroke,
            // so the half-clear ink does not darken where lines meet.
            cairo_move_to(cr, cx + side * spread * 0.45, cy + i * 5);
            cairo_line_to(cr, cx + side * spread * 1.25, cy + i * 9 - 2);
        }
    }
    StrokeKeep(cr, WithAlpha(style::kInk, 0.45), 1.8);
    cairo_new_path(cr);
}

// The mouth under a nose at (cx, top): a short line down, then a "w" of two small smiles.
void Muzzle(cairo_t* cr, double cx, double top, double r) {
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + r * 0.6);
    // Without a new sub-path cairo_arc would draw a straight line from the current point to the
    // start of the arc. Angles grow clockwise on screen, so 0.05 to 0.95 pi passes through the
    // bottom and makes a smile.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r, top + r * 0.6, r, 0.05 * kPi, 0.95 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r, top + r * 0.6, r, 0.05 * kPi, 0.95 * kPi);
    StrokeKeep(cr, style::kInk, 2.8);
    cairo_new_path(cr);
}

void Seal(cairo_t* cr, PetColours c) {
    // Back flippers behind, then the body and head as one, front flippers, a muzzle.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 110 + side * 44, 186);
        cairo_curve_to(cr, 110 + side * 70, 196, 110 + side * 86, 184, 110 + side * 78, 170);
        cairo_curve_to(cr, 110 + side * 66, 172, 110 + side * 56, 176, 110 + side * 44, 176);
        cairo_close_path(cr);
        PetFill(cr, Darken(c.body, 0.08));
    }
    // One shading range, 40 to 200, covers the head from its top at 40 and the body down to 198,
    // so no step in tone shows where they join.
    PetUnion(cr, c.body, 40, 200, [](cairo_t* k) {
        Ellipse(k, 110, 150, 66, 48);
        Circle(k, 110, 96, 56);
    });
    for (auto [x, y, r] : {std::array{78.0, 152.0, 5.0}, std::array{150.0, 160.0, 4.0},
                           std::array{140.0, 58.0, 3.5}, std::array{86.0, 62.0, 3.0}}) {
        Circle(cr, x, y, r);
    }
    // The seal uses its accent for these freckles alone; the muzzle below is a lighter body
    // colour.
    SetColour(cr, WithAlpha(c.accent, 0.55));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 110 + side * 56, 164);
        // Opposite turns send the lower ends of the two flippers outward.
        cairo_rotate(cr, side * -0.9);
        Ellipse(cr, 0, 0, 11, 22);
        cairo_restore(cr);
        PetFill(cr, Darken(c.body, 0.06));
    }
    Ellipse(cr, 110, 118, 26, 17);
    PetFill(cr, Lighten(c.body, 0.6), 2.4);
    PetFace(cr, 110, 92, 15, 50, 0, 0);
    Ellipse(cr, 110, 110, 8, 5.5);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    // The mouth starts at 115, just inside the nose, whose lower edge is at 115.5, so the two join
    // without a gap.
    Muzzle(cr, 110, 115, 7);
    Whiskers(cr, 110, 118, 26);
    Shine(cr, 86, 64, 14, 9, 0.7);
}

void Dolphin(cairo_t* cr, PetColours c) {
    // Side view facing left, nose up, tail curled under.
    auto body = [](cairo_t* k) {
        cairo_move_to(k, 38, 96);
        cairo_curve_to(k, 42, 70, 72, 52, 106, 52);
        cairo_curve_to(k, 150, 52, 178, 84, 176, 124);
        cairo_curve_to(k, 174, 150, 160, 170, 146, 178);
        cairo_curve_to(k, 128, 160, 112, 132, 90, 124);
        cairo_curve_to(k, 70, 118, 52, 118, 38, 110);
        cairo_curve_to(k, 26, 108, 24, 98, 38, 96);
        cairo_close_path(k);
    };
    // Tail flukes, dorsal fin, flipper (behind or beside the body).
    cairo_move_to(cr, 146, 176);
    cairo_curve_to(cr, 150, 192, 172, 200, 194, 192);
    cairo_curve_to(cr, 178, 186, 170, 178, 168, 168);
    cairo_curve_to(cr, 166, 182, 150, 180, 146, 176);
    // The second fluke starts at the same point as the first and stays in the same path, so one
    // fill shades both over their joint height.
    cairo_move_to(cr, 146, 176);
    cairo_curve_to(cr, 136, 190, 116, 196, 98, 190);
    cairo_curve_to(cr, 116, 182, 130, 176, 146, 176);
    PetFill(cr, Darken(c.body, 0.08));
    cairo_move_to(cr, 118, 56);
    cairo_curve_to(cr, 124, 36, 136, 26, 150, 24);
    cairo_curve_to(cr, 144, 36, 144, 50, 148, 62);
    cairo_close_path(cr);
    PetFill(cr, Darken(c.body, 0.05));
    // The lambda appends the same closed outline each time: here for the fill, then for the clip,
    // then for the final line.
    body(cr);
    PetFill(cr, c.body);
    // The pale belly along the underside.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 30, 104);
    cairo_curve_to(cr, 70, 112, 110, 100, 140, 112);
    cairo_curve_to(cr, 170, 124, 176, 150, 160, 180);
    // The lower edge can be a plain straight line because the clip trims the patch to the body.
    cairo_line_to(cr, 20, 180);
    cairo_close_path(cr);
    FillShaded(cr, c.accent, 100, 180);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The belly has covered the inner half of the line PetFill drew round the body, so the outline
    // is drawn once more, after the clip is gone.
    body(cr);
    Outline(cr, c.body, kPetLine);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 118, 132);
    cairo_rotate(cr, 0.6);
    Ellipse(cr, 0, 0, 24, 11);
    cairo_restore(cr);
    PetFill(cr, Darken(c.body, 0.05));
    // Seen from the side the dolphin needs one eye, so the face is built here and not by PetFace,
    // which draws two.
    Eye(cr, 82, 84, 14, -0.4);
    Blush(cr, 76, 106, 10, 5);
    cairo_arc(cr, 52, 98, 12, 0.1 * kPi, 0.6 * kPi);
    StrokeKeep(cr, style::kInk, 3);
    cairo_new_path(cr);
    Shine(cr, 112, 66, 22, 8, 0.55);
    Bubble(cr, 34, 56, 9, 1.6);
    Bubble(cr, 48, 34, 6, 1.6);
}

void Otter(cairo_t* cr, PetColours c) {
    // Sitting up, holding a pink shell to its tummy.
    Colour fur = c.body, face = c.accent;
    cairo_move_to(cr, 150, 186);
    cairo_curve_to(cr, 186, 186, 196, 160, 186, 140);
    cairo_curve_to(cr, 180, 158, 168, 170, 146, 172);
    cairo_close_path(cr);
    PetFill(cr, Darken(fur, 0.08));
    // Both ears go into one path and one fill. The head is painted afterwards and covers their
    // lower edges.
    for (int side = -1; side <= 1; side += 2) Circle(cr, 110 + side * 38, 48, 12);
    PetFill(cr, Darken(fur, 0.05));
    for (int side = -1; side <= 1; side += 2) Circle(cr, 110 + side * 38, 48, 6);
    SetColour(cr, Darken(face, 0.1));
    cairo_fill(cr);
    PetUnion(cr, fur, 40, 200, [](cairo_t* k) {
        Ellipse(k, 110, 150, 56, 50);
        Ellipse(k, 110, 86, 50, 44);
    });
    // The pale face and tummy.
    Ellipse(cr, 110, 150, 36, 36);
    SetColour(cr, WithAlpha(face, 0.85));
    cairo_fill(cr);
    Ellipse(cr, 110, 96, 38, 28);
    PetFill(cr, face, 2.4);
    // No smile is asked for, as the nose and Muzzle below make the mouth.
    PetFace(cr, 110, 80, 13, 48, 0, 0);
    Ellipse(cr, 110, 98, 9, 6.5);
    SetColour(cr, Rgb(0x4a2f2a));
    cairo_fill(cr);
    Muzzle(cr, 110, 103, 6);
    Whiskers(cr, 110, 102, 24);
    // The shell, fan-ribbed, and the two paws holding it.
    cairo_move_to(cr, 110, 170);
    cairo_line_to(cr, 86, 146);
    cairo_curve_to(cr, 90, 126, 130, 126, 134, 146);
    cairo_close_path(cr);
    PetFill(cr, style::kPink, 2.6);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 110, 166);
        // The ribs fan from one point near the hinge, and each step outward ends 2 units lower to
        // follow the curved rim: 136 in the middle, 140 at the sides.
        cairo_line_to(cr, 110 + i * 9, 136 + std::abs(i) * 2);
    }
    StrokeKeep(cr, Darken(style::kPink, 0.25), 1.8);
    cairo_new_path(cr);
    // The paws come last so that they overlap the shell's side corners at x = 86 and 134 and seem
    // to grip it.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, 110 + side * 26, 150, 11, 9);
        PetFill(cr, Darken(fur, 0.05), 2.6);
    }
}

void Narwhal(cairo_t* cr, PetColours c) {
    // A round calf facing left with a spiral tusk, spots and a curled tail.
    cairo_move_to(cr, 168, 140);
    cairo_curve_to(cr, 190, 130, 196, 108, 188, 96);
    cairo_curve_to(cr, 204, 92, 210, 80, 204, 68);
    cairo_curve_to(cr, 192, 76, 184, 80, 180, 90);
    cairo_curve_to(cr, 174, 80, 164, 74, 152, 76);
    cairo_curve_to(cr, 158, 88, 166, 96, 176, 100);
    cairo_curve_to(cr, 174, 116, 166, 128, 156, 134);
    cairo_close_path(cr);
    PetFill(cr, Darken(c.body, 0.06));
    // The tusk first so the head overlaps its root.
    cairo_move_to(cr, 64, 88);
    cairo_line_to(cr, 14, 40);
    cairo_line_to(cr, 74, 80);
    cairo_close_path(cr);
    PetFill(cr, c.accent, 2.6);
    for (int i = 1; i <= 4; ++i) {
        double t = i / 5.0;
        // The point runs from the middle of the tusk's base (69, 84) at t = 0 to its tip (14, 40)
        // at t = 1, and 1 - t narrows the ring to match. For i = 1 the centre is (58, 75.2) and
        // the ring goes from (54, 77.6) to (61.2, 71.2). Moving the tusk means changing these
        // numbers too.
        double x = 69 - t * 55, y = 84 - t * 44;
        cairo_move_to(cr, x - 5 * (1 - t), y + 3 * (1 - t));
        cairo_line_to(cr, x + 4 * (1 - t), y - 5 * (1 - t));
    }
    StrokeKeep(cr, Darken(c.accent, 0.3), 2);
    cairo_new_path(cr);
    Ellipse(cr, 104, 136, 72, 60);
    PetFill(cr, c.body);
    cairo_save(cr);
    Ellipse(cr, 104, 136, 72, 60);
    cairo_clip(cr);
    Ellipse(cr, 96, 192, 72, 42);
    // The shading stops at 196, the bottom of the body, because the part of the ellipse below that
    // is clipped away.
    FillShaded(cr, Lighten(c.body, 0.6), 150, 196);
    // Clearing the path keeps the belly ellipse out of the fill for the spots.
    cairo_new_path(cr);
    for (auto [x, y, r] : {std::array{140.0, 100.0, 6.0}, std::array{156.0, 118.0, 4.5},
                           std::array{128.0, 86.0, 3.5}, std::array{150.0, 138.0, 3.5}}) {
        Circle(cr, x, y, r);
    }
    // The accent colours the tusk here, so the spots are derived from the body colour and follow
    // it when it changes.
    SetColour(cr, WithAlpha(Darken(c.body, 0.3), 0.5));
    cairo_fill(cr);
    cairo_restore(cr);
    Ellipse(cr, 104, 136, 72, 60);
    Outline(cr, c.body, kPetLine);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 120, 168);
    cairo_rotate(cr, 0.5);
    Ellipse(cr, 0, 0, 22, 10);
    cairo_restore(cr);
    PetFill(cr, Darken(c.body, 0.06));
    // This call gives a mouth width above 0, so the smile comes from PetFace. The face is centred
    // at 82, left of the body's 104, because the calf faces left.
    PetFace(cr, 82, 124, 13, 44, 150, 22);
    Shine(cr, 84, 94, 22, 8, 0.55);
    Twinkle(cr, 22, 26, 8, style::kWhite);
}

void Manatee(cairo_t* cr, PetColours c) {
    // A chubby body lying forward, a big soft snout, flippers and a paddle tail behind.
    cairo_move_to(cr, 150, 150);
    cairo_curve_to(cr, 178, 140, 206, 146, 208, 168);
    cairo_curve_to(cr, 206, 190, 176, 192, 152, 178);
    cairo_close_path(cr);
    PetFill(cr, Darken(c.body, 0.08));
    // The head's centre lies 20 units left of the body's, which gives the forward lean.
    PetUnion(cr, c.body, 50, 200, [](cairo_t* k) {
        Ellipse(k, 116, 146, 66, 50);
        Ellipse(k, 96, 98, 54, 46);
    });
    cairo_save(cr);
    cairo_translate(cr, 70, 174);
    cairo_rotate(cr, -0.5);
    Ellipse(cr, 0, 0, 24, 11);
    cairo_restore(cr);
    PetFill(cr, Darken(c.body, 0.06));
    // The snout's top at 102 lies just below the eyes, which end at 101; moving either makes them
    // overlap.
    Ellipse(cr, 92, 124, 34, 22);
    PetFill(cr, c.accent, 2.6);
    for (int side = -1; side <= 1; side += 2) Ellipse(cr, 92 + side * 9, 116, 4, 3);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    // Whisker dots, gathered into one path and filled together in faint ink.
    for (auto [x, y] : {std::pair{74.0, 126.0}, std::pair{80.0, 134.0}, std::pair{104.0, 134.0},
                        std::pair{110.0, 126.0}, std::pair{92.0, 136.0}}) {
        Circle(cr, x, y, 1.7);
    }
    SetColour(cr, WithAlpha(style::kInk, 0.5));
    cairo_fill(cr);
    Eye(cr, 72, 90, 11, 0.0);
    Eye(cr, 114, 90, 11, 0.0);
    Blush(cr, 60, 110, 9, 5);
    Blush(cr, 126, 110, 9, 5);
    cairo_arc(cr, 92, 134, 8, 0.2 * kPi, 0.8 * kPi);
    StrokeKeep(cr, style::kInk, 2.6);
    cairo_new_path(cr);
    Shine(cr, 88, 64, 20, 8, 0.5);
    Bubble(cr, 30, 58, 8, 1.6);
    Bubble(cr, 44, 36, 5, 1.6);
}

// Colours are the default body, then the default accent, used when the caller sets none. Each name
// must also be listed under "kind" in kPetParams.
constexpr PetDrawing kPets[] = {
    {"seal", 0xe4ecf6, 0x9aa8c0, Seal},
    {"dolphin", 0x5aa9f0, 0xdff4ff, Dolphin},
    {"otter", 0xb07a4e, 0xf3dcc0, Otter},
    {"narwhal", 0x8fb6dc, 0xf5ecd0, Narwhal},
    {"manatee", 0xa8aebf, 0xd8dce6, Manatee},
};

}  // namespace

// FindPet searches this table before LittlePets, so a name present in both would give the pet from
// here.
std::span<const PetDrawing> SeaMammalPets() { return kPets; }

}  // namespace bake::art
