#pragma once
// The synthetic aquarium frame: what the engine builds, described in screen
// pixels (top-left origin) on five picture pages plus the glyph atlases of
// two fonts, in drawing order. World pictures become sprites; the interface
// becomes a canvas of images and texts. The bare SDL program replays the
// SDL calls the engine makes for it (frame_bench.cpp).
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace bench {

enum Page { kBackground, kFish, kDecor, kDoll, kInterface, kPageCount };

// Font resource paths of the labels and the system files they map to.
inline constexpr const char* kLatinFont = "Font/English";
inline constexpr const char* kCjkFont = "Font/ChineseSimplified";
inline constexpr const char* kLatinFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kCjkFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A sprite of the world.
struct Picture {
    Page page;
    engine::Rect source;  // page pixels, rows from the top
    float cx, cy;         // centre on the screen, pixels, top-left origin
    bool flips;           // a fish: mirrored every frame
    int order;            // order in its layer
};

enum class ImageLook { Simple, Sliced, FilledHorizontal, FilledRadial };

// An interface image of the interface page, optionally with a label on it
// (a button).
struct Widget {
    engine::Rect source;  // interface page pixels
    float cx, cy;         // centre on the canvas, reference pixels, top-left origin
    float w, h;           // size on the canvas
    ImageLook look;
    std::string label;    // empty: no label
    const char* font = kLatinFont;
    int fontSize = 20;
};

struct Aquarium {
    std::vector<engine::TexturePtr> pages;  // kPageCount
    std::vector<Picture> pictures;          // in drawing order, under the interface
    std::vector<Widget> widgets;            // in drawing order
};

// A full-screen background, 40 fish, 20 decor items, a doll of 27 layered
// parts; 30 interface images (some sliced, two filled) of which 26 carry a
// label (a few of them in Chinese).
Aquarium MakeAquarium();

// The border of the sliced images, in page pixels on every side.
inline constexpr float kSliceBorder = 18;

}  // namespace bench
