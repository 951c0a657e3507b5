#pragma once
// Internal to the pets: the pieces their drawings share. Pets draw in a 220-unit frame,
// standing or floating on its lower part, looking at the player.
#include <cstdint>
#include <span>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/paint.h"
#include "picture_steps.h"

namespace bake::art {

inline constexpr double kPetLine = 3.4;  // outline width in the 220-unit frame

// Fills the union of the sub-paths `shape` appends with one outline round the whole: a wide
// stroke of every piece in the outline colour, then the shaded fills over [top, bottom].
void PetUnion(cairo_t* cr, Colour fill, double top, double bottom, const Shape& shape);
// Fills the current path shaded over its own height with the pet outline, and clears it.
void PetFill(cairo_t* cr, Colour fill, double line = kPetLine);
// The house face: two big eyes `gap` apart centred on (cx, eyeY), blush below and, when
// mouthW > 0, a smile that wide whose lowest point is at mouthY.
void PetFace(cairo_t* cr, double cx, double eyeY, double eyeR, double gap, double mouthY,
             double mouthW);

// The soft shadow on the ground under a pet standing in the 220-unit frame.
void PetShadow(cairo_t* cr);

// Rows of the pets' tables (picture_steps.h), whose main colour is the body: PetShade is
// PetFill, PetUnionOf and PetFaceAt draw with PetUnion and PetFace.
void PetUnionStep(cairo_t* cr, const Step& step, const Inks& inks);
void PetFaceStep(cairo_t* cr, const Step& step, const Inks& inks);
constexpr Step PetShade(Tint fill, double line = kPetLine) { return steps::ShadeOwn(fill, line); }
constexpr Step PetUnionOf(std::span<const PathStep> shape, Tint fill, double top, double bottom) {
    Step s = steps::Call(PetUnionStep, {top, bottom}, fill);
    s.shape = shape;
    return s;
}
constexpr Step PetFaceAt(double cx, double eyeY, double eyeR, double gap, double mouthY = 0,
                         double mouthW = 0) {
    return steps::Call(PetFaceStep, {cx, eyeY, eyeR, gap, mouthY, mouthW});
}

// A pet: its name (a "kind" choice), default colours and drawing.
struct PetDrawing {
    std::string_view name;
    std::uint32_t body;    // 0xRRGGBB
    std::uint32_t accent;  // 0xRRGGBB
    std::span<const Step> steps;
};

// The seal, dolphin, otter, narwhal and manatee; the penguin, axolotl, sea bunny and puffer.
std::span<const PetDrawing> SeaMammalPets();
std::span<const PetDrawing> LittlePets();

}  // namespace bake::art
