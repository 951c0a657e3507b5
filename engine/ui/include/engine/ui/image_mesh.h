#pragma once
// The geometry of images, as pure functions of a rectangle (local canvas
// pixels) and the image's settings; texture coordinates are 0-1 across the
// sprite (v from the top).
//
// Filled images:
//   Horizontal  origin 0 left, 1 right: the filled part grows from that side.
//   Vertical    origin 0 bottom, 1 top.
//   Radial90    origin 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right:
//               a quarter turn about that corner.
//   Radial180   origin 0 bottom, 1 left, 2 top, 3 right: a half turn about
//               the middle of that edge.
//   Radial360   origin 0 bottom, 1 right, 2 top, 3 left: a whole turn about
//               the centre, starting from the direction of that edge.
// Radial fills sweep clockwise (as seen on screen) when `clockwise`, else
// counter-clockwise; a quarter- or half-turn fill that runs the other way
// starts from the other edge, so it covers the same area mirrored. Angles
// are measured in the rectangle's own 0-1 square, so a fill of 0.25 covers
// a quarter of any rectangle.
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// The rectangle the sprite covers inside `rect` when its aspect is kept:
// as large as fits, placed by the pivot (0-1 within `rect`).
Rect PreserveAspectRect(const Rect& rect, Vec2 spriteSize, Vec2 pivot);

void BuildSimpleMesh(const Rect& rect, UiMesh& mesh);
// Nine quads (fewer when parts are empty). `border` is in canvas pixels
// (left, bottom, right, top), `spriteSize` the sprite's pixel size (the uv
// of each border); borders shrink together when the rectangle is smaller
// than the two of an axis. Without fillCenter the middle is left out.
void BuildSlicedMesh(const Rect& rect, const SpriteBorder& border, const SpriteBorder& uvBorder,
                     Vec2 spriteSize, bool fillCenter, UiMesh& mesh);
void BuildFilledMesh(const Rect& rect, FillMethod method, int origin, float amount,
                     bool clockwise, UiMesh& mesh);

}  // namespace engine
