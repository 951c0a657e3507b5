#pragma once
// A family is one drawing function with the parameters it takes. Every family draws into a
// Cairo context the size of the sprite (device pixels, origin top-left, antialiasing on, the
// surface cleared to transparent) and may fail with a sentence (a font that will not open, a
// glyph the font lacks); parameters have been checked against `params` before it runs.
#include <span>
#include <string>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/params.h"

namespace bake::art {

struct DrawContext {
    cairo_t* cr;
    int width;
    int height;
    const Params& params;
};

// Returns "" on success, else the problem (without the recipe's name; Draw adds it).
using DrawFunction = std::string (*)(const DrawContext& context);

struct Family {
    std::string_view name;
    std::string_view about;  // one line for docs and the sheet tool's --families
    std::span<const ParamRule> params;
    DrawFunction draw;
};

// Every family, in the order docs list them.
std::span<const Family> Families();
const Family* FindFamily(std::string_view name);

}  // namespace bake::art
