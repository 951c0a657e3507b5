// The shipped recipe files: they parse, every recipe draws, the names the game looks up exist,
// and no bare name shadows another in what a scene loads together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "tests/tools/bake_art/shipped_recipes.h"
#include "tools/bake/art/draw.h"

namespace bake::art {
namespace {

using testing::RecipeFile;
using testing::ShippedRecipeFiles;
using testing::Shrunk;

constexpr int kTestSide = 256;

const RecipeFile* FindFile(const std::string& path) {
    for (const RecipeFile& file : ShippedRecipeFiles()) {
        if (file.path == path) return &file;
    }
    return nullptr;
}

bool AnyInk(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 0) return true;
    }
    return false;
}

TEST(ShippedRecipes, EveryFileParses) {
    ASSERT_FALSE(ShippedRecipeFiles().empty()) << "no recipe files found below assets/art";
    for (const RecipeFile& file : ShippedRecipeFiles()) {
        EXPECT_EQ(file.error, "") << file.path;
        EXPECT_FALSE(file.recipes.empty()) << file.path << " has no recipes";
    }
}

TEST(ShippedRecipes, EveryRecipeDrawsSomethingOfItsSize) {
    for (const RecipeFile& file : ShippedRecipeFiles()) {
        for (const Recipe& recipe : file.recipes) {
            Recipe small = Shrunk(recipe, kTestSide);
            std::string error;
            Image image = Draw(small, &error);
            ASSERT_EQ(error, "") << RecipeLabel(recipe);
            EXPECT_EQ(image.width, small.width) << RecipeLabel(recipe);
            EXPECT_EQ(image.height, small.height) << RecipeLabel(recipe);
            EXPECT_EQ(image.pixels.size(), size_t(small.width) * small.height * 4)
                << RecipeLabel(recipe);
            EXPECT_TRUE(AnyInk(image)) << RecipeLabel(recipe) << " drew nothing";
        }
    }
}

TEST(ShippedRecipes, DrawingIsDeterministic) {
    // One recipe of every family in use, each drawn twice.
    std::map<std::string, const Recipe*> firstOfFamily;
    for (const RecipeFile& file : ShippedRecipeFiles()) {
        for (const Recipe& recipe : file.recipes) firstOfFamily.emplace(recipe.family, &recipe);
    }
    ASSERT_FALSE(firstOfFamily.empty());
    for (const auto& [family, recipe] : firstOfFamily) {
        Recipe small = Shrunk(*recipe, kTestSide);
        Image first = Draw(small);
        Image second = Draw(small);
        ASSERT_FALSE(first.Empty()) << RecipeLabel(*recipe);
        EXPECT_EQ(first.pixels, second.pixels) << RecipeLabel(*recipe) << " differs between draws";
    }
}

// A 9-slice sprite is stretched by scaling its middle: across, every row of the middle columns
// (between the left and right borders) must be one colour; down, the middle itself may shade
// smoothly but hold no edge. A symbol, a pointer or a dash there would be smeared.
TEST(ShippedRecipes, NineSliceMiddlesStretchCleanly) {
    auto differs = [](const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
        for (int k = 0; k < 4; ++k) {
            if (std::abs(int(a[k]) - int(b[k])) > tolerance) return true;
        }
        return false;
    };
    constexpr int kSame = 2;     // rows across: one colour, give or take rounding
    constexpr int kSmooth = 10;  // columns down: a gradient's step from one row to the next
    for (const RecipeFile& file : ShippedRecipeFiles()) {
        for (const Recipe& recipe : file.recipes) {
            if (!recipe.slice) continue;
            Image image = Draw(recipe);
            ASSERT_FALSE(image.Empty()) << RecipeLabel(recipe);
            const Slice& s = *recipe.slice;
            int x0 = s.left, x1 = image.width - s.right, y0 = s.top, y1 = image.height - s.bottom;
            int badRow = -1, badColumn = -1;
            for (int y = 0; y < image.height && badRow < 0; ++y) {
                for (int x = x0 + 1; x < x1; ++x) {
                    if (differs(image.At(x0, y), image.At(x, y), kSame)) {
                        badRow = y;
                        break;
                    }
                }
            }
            for (int x = x0; x < x1 && badColumn < 0; ++x) {
                for (int y = y0 + 1; y < y1; ++y) {
                    if (differs(image.At(x, y - 1), image.At(x, y), kSmooth)) {
                        badColumn = x;
                        break;
                    }
                }
            }
            EXPECT_EQ(badRow, -1) << RecipeLabel(recipe) << ": row " << badRow
                                  << " changes across the stretched middle";
            EXPECT_EQ(badColumn, -1) << RecipeLabel(recipe) << ": column " << badColumn
                                     << " has an edge in the stretched middle";
        }
    }
}

// A bare-name lookup takes the first sprite of that name (a common one before a scene one), so
// a sprite that shares its name with another in the atlases a scene loads could never be found.
// Every atlas file is kept distinct from every other, so any mix of them is safe.
TEST(ShippedRecipes, NoTwoAtlasFilesShareASpriteName) {
    std::map<std::string, std::string> owner;  // sprite name -> file
    for (const RecipeFile& file : ShippedRecipeFiles()) {
        // Textures are found by path, not by bare name.
        if (file.path.find('/') != std::string::npos) continue;
        for (const Recipe& recipe : file.recipes) {
            auto [it, fresh] = owner.emplace(recipe.name, file.path);
            EXPECT_TRUE(fresh) << file.path << ": '" << recipe.name << "' is also in " << it->second;
        }
    }
}

// Names the game builds from a word and a number or a language name, and the few it names
// outright, must be drawn by the file their scene loads.
TEST(ShippedRecipes, SpritesTheGameBuildsNamesForExist) {
    const char* languages[] = {"English", "ChineseSimplified", "ChineseTraditional", "German",
                               "French",  "Spanish",           "Portuguese",         "Italian",
                               "Dutch",   "Russian",           "Japanese",           "Korean"};
    std::map<std::string, std::vector<std::string>> expected = {
        {"main.json",
         {"bubblefood", "bubblemedicine", "tv", "food", "medicine", "sponge", "fishnet", "fishfood",
          "tank_heart", "fish_food_bit", "fish_pill"}},
    };
    struct Numbered {
        const char* file;
        const char* prefix;
        int first, last;
    };
    const Numbered numbered[] = {
        {"launch.json", "bg_", 1, 8},     {"launch.json", "tankdi_", 1, 8},
        {"main.json", "creatures_", 1, 17}, {"main.json", "coral_", 1, 16},
        {"main.json", "decor_", 1, 21},   {"main.json", "weed_", 1, 15},
        {"textures/structure.json", "structure_", 1, 12},
        {"fish.json", "fish", 1, 40},     {"common.json", "key_", 0, 9},
        {"main.json", "pet_", 1, 9},
    };
    for (const Numbered& n : numbered) {
        for (int i = n.first; i <= n.last; ++i) expected[n.file].push_back(n.prefix + std::to_string(i));
    }
    for (const char* language : languages) {
        expected["common.json"].push_back(std::string("logo_") + language);
        expected["common.json"].push_back(std::string("lang_") + language);
    }
    for (const auto& [path, wanted] : expected) {
        const RecipeFile* file = FindFile(path);
        ASSERT_NE(file, nullptr) << path;
        std::set<std::string> names;
        for (const Recipe& recipe : file->recipes) names.insert(recipe.name);
        for (const std::string& name : wanted) {
            EXPECT_EQ(names.count(name), 1u) << path << " has no sprite '" << name << "'";
        }
    }
}

}  // namespace
}  // namespace bake::art
