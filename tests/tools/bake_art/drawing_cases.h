#pragma once
// Helpers of the art tests that draw recipes made in code.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/bake/art/image.h"
#include "tools/bake/art/recipe.h"

namespace bake::art {

// A recipe of `family`, `w` x `h` pixels, with `params`, named "piece" from "test.json".
Recipe Make(const std::string& family, int w, int h, nlohmann::json params);

// Draws `recipe`, failing the test (with the sentence Draw gave) when nothing comes out.
Image DrawOrFail(const Recipe& recipe);

// Draws every choice of `param` (names separated by '|') over `base`, small: each must paint
// some pixels, and no two may be the same picture.
void ExpectEveryChoiceDistinct(const std::string& family, const std::string& param,
                               const std::string& choices, nlohmann::json base);

}  // namespace bake::art
