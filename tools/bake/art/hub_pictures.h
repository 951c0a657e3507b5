#pragma once
// Internal to the hub badges: the pieces their pictures share. Pictures draw in a 120-unit
// frame; outlines there are kHubLine units wide (about the house outline at badge size).
#include <span>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/family.h"

namespace bake::art {

inline constexpr double kHubLine = 2.6;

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

// Scales the context so a w x h design frame fits the sprite, centred; returns the scale.
double HubFit(const DrawContext& c, double w, double h);

// The gold pieces of the hub piece family: the coin jar (170 units), the fill bar's track and
// fill (pixels), the coin reward's stacks (260 x 200 units).
void DrawCoinJar(const DrawContext& c);
void DrawBarTrack(const DrawContext& c);
void DrawBarFill(const DrawContext& c);
void DrawCoinStack(const DrawContext& c);

// A badge picture: its name (a "show" choice) and the drawing.
struct HubPicture {
    std::string_view name;
    void (*draw)(cairo_t*);
};

// The pictures of the pages that sell, dress or play (suit, egg, shop, decor, dress, make,
// photo, game, pet) and of the others (daily, nursery, baby, contact, privacy, setting,
// petcollect, onlinegift).
std::span<const HubPicture> PlayPictures();
std::span<const HubPicture> ServicePictures();

}  // namespace bake::art
