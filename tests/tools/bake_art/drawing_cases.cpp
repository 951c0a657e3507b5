/*
 * Builds recipes in code and checks that the choices of a drawing parameter are visible and differ
 * from one another. ExpectEveryChoiceDistinct splits a list joined by '|', draws each choice
 * through Make and DrawOrFail, and compares the pixels.
 */
#include "drawing_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "tools/bake/art/draw.h"

namespace bake::art {

Recipe Make(const std::string& family, int w, int h, nlohmann::json params) {
    Recipe recipe;
    recipe.name = "piece";
    recipe.family = family;
    recipe.width = w;
    recipe.height = h;
    recipe.params = std::move(params);
    recipe.source = "test.json";
    return recipe;
}

Image DrawOrFail(const Recipe& recipe) {
    std::string error;
    Image image = Draw(recipe, &error);
    EXPECT_FALSE(image.Empty()) << error;
    return image;
}

void ExpectEveryChoiceDistinct(const std::string& family, const std::string& param,
                               const std::string& choices, nlohmann::json base) {
    std::set<std::vector<std::uint8_t>> seen;
    size_t start = 0;
    while (start <= choices.size()) {
        size_t bar = choices.find('|', start);
        // For the last choice the length is npos, which substr cuts to the end: "a|b" gives "a",
        // then "b".
        std::string choice = choices.substr(start, bar == std::string::npos ? bar : bar - start);
        nlohmann::json params = base;
        params[param] = choice;
        Image image = DrawOrFail(Make(family, 64, 64, params));
        bool painted = false;
        // Byte 3 of each pixel is its alpha; one nonzero value counts as painted.
        for (size_t i = 3; i < image.pixels.size(); i += 4)
            painted = painted || image.pixels[i] > 0;
        EXPECT_TRUE(painted) << family << " " << choice << " draws nothing";
        EXPECT_TRUE(seen.insert(image.pixels).second)
            << family << " " << choice << " looks like another choice";
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

}  // namespace bake::art
