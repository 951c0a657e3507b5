/*
 * Turns recipe text in JSON into a list of checked Recipe values, all or nothing. LoadRecipes
 * reads a file and passes its text to ParseRecipes, which checks the outer document and then takes
 * the elements in order: ReadRecipe copies one element's fields and judges only their JSON shape,
 * CheckRecipe judges the values against the family, and a set of names refuses duplicates. Both
 * checkers return their problem as text, empty when there is none, and Fail turns the first one
 * into the empty result that ends the whole read.
 */
#include "tools/bake/art/recipe.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/text/json.h"
#include "tools/bake/art/family.h"

namespace bake::art {

namespace {

using nlohmann::json;

// The message in CheckRecipe spells this limit out as 4096, so change both together.
constexpr int kMaxSide = 4096;

// Reports through one channel only: the caller's string when there is one, the log otherwise. Its
// return type is the parsers' own, so they can return the call itself.
std::optional<std::vector<Recipe>> Fail(std::string sentence, std::string* error) {
    if (error) {
        *error = std::move(sentence);
    } else {
        engine::Log::Error(sentence);
    }
    return std::nullopt;
}

// Fills `recipe` from one element of "recipes"; returns a problem of the JSON shape, or "".
std::string ReadRecipe(const json& item, Recipe& recipe) {
    if (!item.is_object()) return "is not an object";
    // The name first, so that every later problem can name the recipe.
    auto name = item.find("name");
    // A name that is missing or not text stays empty here and is refused after the field check, so
    // an unknown field is reported first.
    if (name != item.end() && name->is_string()) recipe.name = name->get<std::string>();
    for (const auto& [key, value] : item.items()) {
        if (key != "name" && key != "family" && key != "size" && key != "params" &&
            key != "slice") {
            return "unknown field '" + key + "' (a recipe has name, family, size, params, slice)";
        }
    }
    if (recipe.name.empty()) return "has no 'name' text";
    auto family = item.find("family");
    if (family == item.end() || !family->is_string()) return "has no 'family' text";
    recipe.family = family->get<std::string>();
    auto size = item.find("size");
    // The order of the tests matters: an element is indexed only once the value is known to be an
    // array of exactly two.
    if (size == item.end() || !size->is_array() || size->size() != 2 ||
        !(*size)[0].is_number_integer() || !(*size)[1].is_number_integer()) {
        return "has no 'size' [width, height] of two integers";
    }
    recipe.width = (*size)[0].get<int>();
    recipe.height = (*size)[1].get<int>();
    auto params = item.find("params");
    if (params != item.end()) recipe.params = *params;
    auto slice = item.find("slice");
    if (slice != item.end()) {
        if (!slice->is_array() || slice->size() != 4) {
            return "has a 'slice' that is not [left, top, right, bottom]";
        }
        for (const json& border : *slice) {
            if (!border.is_number_integer()) return "has a 'slice' border that is not an integer";
        }
        recipe.slice = Slice{(*slice)[0].get<int>(), (*slice)[1].get<int>(),
                             (*slice)[2].get<int>(), (*slice)[3].get<int>()};
    }
    return {};
}

}  // namespace

std::string RecipeLabel(const Recipe& recipe) {
    std::string label = "recipe '" + recipe.name + "'";
    return recipe.source.empty() ? label : recipe.source + ": " + label;
}

// Returns the first problem as a full sentence, or an empty string. The family is looked up early
// because its parameter rules are needed below.
std::string CheckRecipe(const Recipe& recipe) {
    std::string label = RecipeLabel(recipe);
    if (recipe.name.empty()) return label + ": the sprite name is empty";
    const Family* family = FindFamily(recipe.family);
    if (!family) return label + ": unknown family '" + recipe.family + "'";
    std::string withFamily = label + " (family '" + recipe.family + "')";
    if (recipe.width < 1 || recipe.height < 1 || recipe.width > kMaxSide ||
        recipe.height > kMaxSide) {
        return withFamily + ": size " + std::to_string(recipe.width) + "x" +
               std::to_string(recipe.height) + " is outside 1..4096";
    }
    std::string problem = CheckParams(recipe.params, family->params);
    if (!problem.empty()) return withFamily + ": " + problem;
    if (recipe.slice) {
        const Slice& s = *recipe.slice;
        // The borders must leave at least one pixel between them: at width 10, left 4 and right 5
        // pass, left 5 and right 5 do not. Negative borders are refused first, since one could
        // hide an oversized partner in the sum.
        if (s.left < 0 || s.top < 0 || s.right < 0 || s.bottom < 0 ||
            s.left + s.right >= recipe.width || s.top + s.bottom >= recipe.height) {
            return withFamily + ": the 9-slice borders do not leave a middle inside the size";
        }
    }
    return {};
}

std::optional<std::vector<Recipe>> ParseRecipes(std::string_view text, std::string_view source,
                                                std::string* error) {
    std::string file(source);
    std::string parseError;
    std::optional<json> document = engine::ParseJson(text, &parseError);
    if (!document) return Fail(file + ": " + parseError, error);
    if (!document->is_object()) return Fail(file + ": the document is not an object", error);
    for (const auto& [key, value] : document->items()) {
        if (key != "about" && key != "recipes") {
            return Fail(file + ": unknown field '" + key + "' (a recipe file has about, recipes)",
                        error);
        }
    }
    auto list = document->find("recipes");
    if (list == document->end() || !list->is_array()) {
        return Fail(file + ": no 'recipes' array", error);
    }
    std::vector<Recipe> recipes;
    recipes.reserve(list->size());
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        Recipe recipe;
        // Set before any check, so RecipeLabel can put the file in front of the name.
        recipe.source = file;
        std::string shape = ReadRecipe((*list)[i], recipe);
        if (!shape.empty()) {
            std::string who = recipe.name.empty() ? "recipe #" + std::to_string(i + 1)
                                                  : "recipe '" + recipe.name + "'";
            return Fail(file + ": " + who + " " + shape, error);
        }
        std::string problem = CheckRecipe(recipe);
        if (!problem.empty()) return Fail(problem, error);
        // insert gives false for a name already in the set. This has to come before the move
        // below, which may take the name out of the recipe.
        if (!names.insert(recipe.name).second) {
            return Fail(RecipeLabel(recipe) + ": the name is used by an earlier recipe", error);
        }
        recipes.push_back(std::move(recipe));
    }
    // A caller that reuses its string must not find an older problem in it after a success.
    if (error) error->clear();
    return recipes;
}

std::optional<std::vector<Recipe>> LoadRecipes(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path + ": cannot open the recipe file", error);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipes(text.str(), path, error);
}

}  // namespace bake::art
