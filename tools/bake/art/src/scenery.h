#pragma once
// Pieces of undersea scenery shared by the backgrounds and the ground strips, drawn in the
// house style (shaded fill, darker soft outline). Units are the caller's user space.
#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

// A wavy seaweed blade rising `height` from (x, baseY); `sway` -1..1 bends it.
void Seaweed(cairo_t* cr, double x, double baseY, double height, double width, double sway,
             double phase, Colour colour);
// Branching coral growing from (x, baseY), `size` tall.
void BranchCoral(cairo_t* cr, double x, double baseY, double size, Colour colour, Rng& rng);
void Starfish(cairo_t* cr, double cx, double cy, double r, double rotation, Colour colour);
// A scallop shell `size` wide standing on (cx, cy).
void Shell(cairo_t* cr, double cx, double cy, double size, double rotation, Colour colour);
void Pebble(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour);

}  // namespace bake::art
