#pragma once
// The synthetic aquarium frame both programs draw: one list of quads in
// screen pixels (top-left origin) on six texture pages, in drawing order.
// The engine builds nodes and sprites from it; the bare SDL program turns it
// into SDL_RenderGeometry calls by hand.
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace bench {

enum Page { kBackground, kFish, kDecor, kDoll, kInterface, kLabels, kPageCount };

struct Quad {
    Page page;
    engine::Rect source;  // page pixels, rows from the top
    float cx, cy;         // centre on the screen, pixels, top-left origin
    bool flips;           // a fish: mirrored every frame
    bool interfaceLayer;  // drawn on the "UI" sorting layer
    int order;            // order in its layer
    // A label instead of one picture: glyph cells of the page set side by
    // side, centred on (cx, cy), as a text draws from its glyph atlas.
    std::vector<engine::Rect> glyphs;
};

// Where the glyphs of a label go: centres on the screen (top-left origin).
std::vector<engine::Vec2> GlyphCentres(const Quad& label);

struct Aquarium {
    std::vector<engine::TexturePtr> pages;  // kPageCount
    std::vector<Quad> quads;                // in drawing order
    // Consecutive quads on one page form one draw call.
    int DrawCalls() const;
};

// A full-screen background, 40 fish, 20 decor items, a doll of 27 layered
// parts, 30 interface images and 26 labels of 3 to 8 glyph quads each (26
// buttons interleave an image and a label; 4 more images).
Aquarium MakeAquarium();

}  // namespace bench
