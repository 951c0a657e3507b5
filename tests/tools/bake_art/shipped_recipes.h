#pragma once
// The recipe files under assets/art/ of the source tree, read once for the tests.
#include <string>
#include <vector>

#include "tools/bake/art/recipe.h"

namespace bake::art::testing {

struct RecipeFile {
    std::string path;      // relative to assets/art/, e.g. "common.json", "textures/bg.json"
    std::string error;     // "" when it parsed
    std::vector<Recipe> recipes;
};

// Every *.json below assets/art/, in path order.
const std::vector<RecipeFile>& ShippedRecipeFiles();

// A copy of `recipe` no larger than `maxSide` on either side (aspect kept, 9-slice dropped), so
// that drawing every recipe stays cheap.
Recipe Shrunk(const Recipe& recipe, int maxSide);

}  // namespace bake::art::testing
