/*
 * Loads the recipe files on first use and keeps them for the rest of the run, and makes reduced
 * copies of recipes for cheap drawing.
 */
#include "tests/tools/bake_art/shipped_recipes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace bake::art::testing {

const std::vector<RecipeFile>& ShippedRecipeFiles() {
    static const std::vector<RecipeFile> files = [] {
        namespace fs = std::filesystem;
        // The environment variable wins over the path compiled in.
        const char* source = std::getenv("CORAL_SOURCE_DIR");
        fs::path root = fs::path(source ? source : CORAL_TEST_SOURCE_DIR) / "assets" / "art";
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                paths.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order.
        std::sort(paths.begin(), paths.end());
        std::vector<RecipeFile> out;
        for (const fs::path& path : paths) {
            RecipeFile file;
            file.path = fs::relative(path, root).generic_string();
            // A file that fails to parse stays in the list with its error and no recipes, so a
            // test can report it.
            auto recipes = LoadRecipes(path.string(), &file.error);
            if (recipes) file.recipes = std::move(*recipes);
            out.push_back(std::move(file));
        }
        return out;
    }();
    return files;
}

Recipe Shrunk(const Recipe& recipe, int maxSide) {
    Recipe small = recipe;
    int longer = std::max(recipe.width, recipe.height);
    if (longer > maxSide) {
        // With maxSide 256, 1000x2 becomes 256x1: the height would round down to 0 without the
        // max.
        small.width = std::max(1, recipe.width * maxSide / longer);
        small.height = std::max(1, recipe.height * maxSide / longer);
        small.slice.reset();
    }
    return small;
}

}  // namespace bake::art::testing
