#pragma once
// Packing sprites into atlas pages (stb_rect_pack, skyline). Every sprite gets a ring of
// `padding` pixels around it that belongs to it alone: the ring is filled by extruding the
// sprite's edge pixels, so linear filtering at a sprite's edge never reads a neighbour.
//
// Pages are squares of a power of two, at most `maxSize`; each page is the smallest square that
// holds what is left, or a full `maxSize` page when nothing smaller holds it all.
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct PackSize {
    int width = 0, height = 0;
};

struct PackPlacement {
    int page = 0;
    int x = 0, y = 0;  // the sprite's top-left pixel in its page (padding not included)
};

struct PackedPages {
    std::vector<int> pageSizes;             // width = height of each page
    std::vector<PackPlacement> placements;  // parallel to the input sizes
    int tooLarge = -1;  // the first sprite that cannot fit any page, or -1
};

// Packs every sprite; when one is too large for a page with its padding, returns nothing but
// its index in `tooLarge`.
PackedPages PackSprites(const std::vector<PackSize>& sizes, int maxSize, int padding);

// Pixels of one RGBA8 image (rows top first) for composing pages.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// Copies `sprite` into `page` with its top-left pixel at (x, y), and fills the `padding` ring
// around it with the nearest edge pixel of the sprite.
void BlitExtruded(const RgbaImage& sprite, RgbaImage& page, int x, int y, int padding);

}  // namespace bake
