#pragma once
// A recipe names one sprite and says how to draw it. Recipe files (assets/art/*.json) read:
//
//   { "about": "optional description",
//     "recipes": [
//       { "name": "btn_green", "family": "button", "size": [200, 90],
//         "params": { "colour": "green" }, "slice": [40, 30, 40, 40] } ] }
//
// "name" is the sprite name the game looks up; "family" the drawing function; "size" the exact
// width and height in pixels; "params" the family's parameters (optional when it needs none);
// "slice" the 9-slice borders in pixels (left, top, right, bottom), recorded for the atlas.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bake::art {

struct Slice {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Recipe {
    std::string name;
    std::string family;
    int width = 0;
    int height = 0;
    nlohmann::json params = nlohmann::json::object();
    std::optional<Slice> slice;
    std::string source;  // the file it came from ("" when built in code), for messages
};

// "<source>: recipe '<name>'" (or "recipe '<name>'" without a source): how messages name it.
std::string RecipeLabel(const Recipe& recipe);

// Checks one recipe completely: a name, a known family, a size within 1..4096, parameters the
// family accepts, 9-slice borders inside the size. Returns "" or the problem as a sentence that
// starts with RecipeLabel and names the family where it matters.
std::string CheckRecipe(const Recipe& recipe);

// Reads a recipe file (see above) and checks every recipe with CheckRecipe; names must be unique
// within the file. On failure returns nullopt with one sentence naming the file and the recipe
// (by name, or by its position when it has none) in `*error`, or as one error log line when
// `error` is null.
std::optional<std::vector<Recipe>> LoadRecipes(const std::string& path,
                                               std::string* error = nullptr);

// The same for text already in memory; `source` stands for the file in messages.
std::optional<std::vector<Recipe>> ParseRecipes(std::string_view text, std::string_view source,
                                                std::string* error = nullptr);

}  // namespace bake::art
