#pragma once
// Text drawn into sprites: button labels, key digits, the language chooser's names. The letters
// are filled with a soft top-to-bottom gradient and ringed by a round-joined rim, with a small
// drop below, so that they read on any glossy face.
#include <string>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"

namespace bake::art {

// Makes the font of `script` (see FontForScript) the font of `cr`, without hinting, after
// checking that it has a glyph for every character of `text`. Returns "" or the problem as a
// sentence naming the first character the font cannot show.
std::string UseScriptFont(cairo_t* cr, std::string_view script, const std::string& text);

// Sets the largest font size, at most `maxSize`, at which the ink of `text` fits `maxW` x `maxH`,
// and returns it.
double FitFontSize(cairo_t* cr, const std::string& text, double maxW, double maxH, double maxSize);

// Draws `text` in the current font with the centre of its ink at (cx, cy): a drop of the rim
// colour, the rim `rimWidth` wide, then the fill. With a `heightReference` ("H" for Latin) the
// vertical centre is that text's instead, so accents and descenders do not lift a label.
void Lettering(cairo_t* cr, const std::string& text, double cx, double cy, Colour fill, Colour rim,
               double rimWidth, const char* heightReference = nullptr);

}  // namespace bake::art
