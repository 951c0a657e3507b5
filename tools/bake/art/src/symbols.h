#pragma once
// Internal to the icons: the white symbols (kIconGlyphs of families.h), drawn in a 120-unit
// frame from the glyph table of symbols.cpp.
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"

namespace bake::art {

// How one pass of a symbol is painted: every fill also gets stroked `grow` wider (so a dark
// pass with a positive grow becomes the outline), every line is `grow` wider too. `cut` is
// the colour the symbol's gaps (a slash through a note) are drawn in; an outline pass paints
// the silhouette only, without the details drawn over it.
struct Ink {
    Colour colour;
    double grow;
    Colour cut;
    bool outlinePass;
};

// Paints `glyph` with `ink`; an unknown name paints nothing. Starts and ends with an empty path.
void PaintSymbol(cairo_t* cr, std::string_view glyph, const Ink& ink);

}  // namespace bake::art
