#pragma once
// Drawing a recipe: the public entry point of the art generator.
#include <string>

#include "tools/bake/art/image.h"
#include "tools/bake/art/recipe.h"

namespace bake::art {

// Draws `recipe` into an image of exactly its size (straight-alpha RGBA8, see image.h). The
// same recipe gives the same bytes on every call: nothing depends on time, and any scatter
// comes from a seed in the recipe. On failure (unknown family, bad parameter, missing glyph)
// returns an empty image with one sentence naming the recipe and the family in `*error`, or as
// one error log line when `error` is null.
Image Draw(const Recipe& recipe, std::string* error = nullptr);

}  // namespace bake::art
