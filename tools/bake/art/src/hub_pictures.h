#pragma once
// Internal to the hub badges: the pieces their pictures share. Pictures draw in a 120-unit
// frame; outlines there are kHubLine units wide (about the house outline at badge size).
#include <span>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/family.h"
#include "picture_steps.h"

namespace bake::art {

inline constexpr double kHubLine = 2.6;
inline constexpr double kHubBandRim = kHubLine * 0.8;  // the outline each side of a band

// Fills the current path shaded top to bottom over its own height, outlines it and clears it.
void HubFill(cairo_t* cr, Colour fill, double line = kHubLine);
// Strokes the current path as a soft-outlined band `width` wide, then clears it.
void HubBand(cairo_t* cr, Colour colour, double width);
// A paw print `size` across centred on (cx, cy): a pad and four toes.
void HubPaw(cairo_t* cr, double cx, double cy, double size, Colour colour);
// The badges' round plate in the 120-unit frame: shadow, white rim, darker base, shaded face
// and a gloss cap, centred on (60, 60), radius 55 with the rim.
void HubDisc(cairo_t* cr, Colour colour);

// Appends an egg outline: pointed end up at `top`, round end at `bottom`, `half` wide each side.
void HubEgg(cairo_t* cr, double cx, double top, double bottom, double half);
// A little fish `size` long centred on (cx, cy), looking right or left.
void HubFish(cairo_t* cr, double cx, double cy, double size, Colour colour, bool faceRight);

// The gold pieces of the hub piece family: the coin jar (170 units), the fill bar's track and
// fill (pixels), the coin reward's stacks (260 x 200 units).
void DrawCoinJar(const DrawContext& c);
void DrawEmptyJar(const DrawContext& c);
void DrawJarCoins(const DrawContext& c);
void DrawBarTrack(const DrawContext& c);
void DrawBarFill(const DrawContext& c);
void DrawCoinStack(const DrawContext& c);

// Rows of the badge pictures' tables (picture_steps.h): HubShade is HubFill, HubStroke is
// HubBand, and the egg, the fish and the paw are drawn by the functions above.
void HubEggStep(cairo_t* cr, const Step& step, const Inks& inks);
void HubFishStep(cairo_t* cr, const Step& step, const Inks& inks);
void HubPawStep(cairo_t* cr, const Step& step, const Inks& inks);
constexpr Step HubShade(Tint fill, double line = kHubLine) { return steps::ShadeOwn(fill, line); }
constexpr Step HubStroke(Tint colour, double width) {
    return steps::Band(colour, width, kHubBandRim);
}
constexpr Step HubEggPath(double cx, double top, double bottom, double half) {
    return steps::Call(HubEggStep, {cx, top, bottom, half});
}
constexpr Step HubFishAt(double cx, double cy, double size, Tint colour, bool faceRight) {
    return steps::Call(HubFishStep, {cx, cy, size, faceRight ? 1.0 : 0.0}, colour);
}
constexpr Step HubPawAt(double cx, double cy, double size, Tint colour) {
    return steps::Call(HubPawStep, {cx, cy, size}, colour);
}

// A badge picture: its name (a "show" choice) and the drawing, all in fixed colours.
struct HubPicture {
    std::string_view name;
    std::span<const Step> steps;
};

// The pictures of the pages that sell, dress or play (suit, egg, shop, decor, dress, make,
// photo, game, pet) and of the others (daily, nursery, baby, contact, privacy, setting,
// petcollect, onlinegift).
std::span<const HubPicture> PlayPictures();
std::span<const HubPicture> ServicePictures();

}  // namespace bake::art
