// A broken recipe file is refused with one sentence that names the file, the recipe and what is
// wrong with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/bake/art/draw.h"
#include "tools/bake/art/recipe.h"

namespace bake::art {
namespace {

// Wraps recipe objects in an otherwise valid file, so that the recipes are the only thing wrong.
// The argument goes straight between the array brackets, so it may hold several objects separated
// by commas, as the repeated name case needs.
std::string File(const std::string& recipes) {
    return R"({"about": "test", "recipes": [)" + recipes + "]}";
}

TEST(RecipeErrors, NameTheFileTheRecipeAndTheProblem) {
    struct Case {
        std::string text;
        std::vector<std::string> fragments;  // all must appear in the sentence
    };
    // Each case breaks one rule. Kind 41 is one above the maximum of 40, and slice borders of 50
    // and 50 use up a 100 pixel side, leaving no middle to stretch. A recipe without a name is
    // identified by its position, counted from 1. The last two cases bypass File because the fault
    // is in the outer JSON itself.
    const Case cases[] = {
        {File(R"({"name": "x", "family": "squid", "size": [8, 8]})"),
         {"bad.json", "recipe 'x'", "unknown family 'squid'"}},
        {File(R"({"name": "f", "family": "fish", "size": [64, 64], "params": {"kind": 41}})"),
         {"bad.json", "recipe 'f'", "family 'fish'", "parameter 'kind'", "above the maximum 40"}},
        {File(R"({"name": "f", "family": "fish", "size": [64, 64], "params": {"kind": "one"}})"),
         {"recipe 'f'", "parameter 'kind'", "not an integer"}},
        {File(R"({"name": "f", "family": "fish", "size": [64, 64]})"),
         {"recipe 'f'", "missing parameter 'kind'"}},
        {File(R"({"name": "b", "family": "button", "size": [90, 40], "params": {"colour": "green", "shine": 2}})"),
         {"recipe 'b'", "unknown parameter 'shine'", "colour"}},
        {File(R"({"name": "b", "family": "button", "size": [90, 40], "params": {"colour": "mauve"}})"),
         {"recipe 'b'", "parameter 'colour'", "not a colour"}},
        {File(R"({"name": "b", "family": "button", "size": [90, 40], "params": {"colour": "red", "icon": "kite"}})"),
         {"recipe 'b'", "parameter 'icon'", "not one of"}},
        {File(R"({"name": "b", "family": "coin", "size": [0, 40]})"),
         {"recipe 'b'", "size 0x40"}},
        {File(R"({"name": "p", "family": "panel", "size": [100, 100], "slice": [50, 10, 50, 10]})"),
         {"recipe 'p'", "9-slice"}},
        {File(R"({"name": "c", "family": "coin", "size": [8, 8]}, {"name": "c", "family": "coin", "size": [8, 8]})"),
         {"recipe 'c'", "used by an earlier recipe"}},
        {File(R"({"name": "c", "family": "coin", "size": [8, 8]}, {"family": "coin", "size": [8, 8]})"),
         {"bad.json", "recipe #2", "name"}},
        {File(R"({"name": "c", "family": "coin", "size": [8]})"), {"recipe 'c'", "size"}},
        {File(R"({"name": "c", "family": "coin", "size": [8, 8], "colour": "red"})"),
         {"recipe 'c'", "unknown field 'colour'"}},
        {R"({"recipes": [ {"name": )", {"bad.json"}},
        {R"({"recipe": []})", {"bad.json", "unknown field 'recipe'"}},
    };
    for (const Case& c : cases) {
        std::string error;
        // No file is read: "bad.json" is only the label that the error must repeat. The checks are
        // EXPECT, so one failing case does not hide the others.
        auto recipes = ParseRecipes(c.text, "bad.json", &error);
        EXPECT_FALSE(recipes) << c.text;
        for (const std::string& fragment : c.fragments) {
            EXPECT_NE(error.find(fragment), std::string::npos)
                << "'" << fragment << "' not in: " << error;
        }
    }
}

TEST(RecipeErrors, WithoutAnErrorOutTheSentenceIsOneErrorLogLine) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture capture;
    auto recipes = ParseRecipes(File(R"({"name": "x", "family": "squid", "size": [8, 8]})"),
                                "bad.json");
    EXPECT_FALSE(recipes);
    // ASSERT, because the next check indexes the first line and needs it to exist.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(capture.Contains("bad.json: recipe 'x': unknown family 'squid'"));
    engine::Log::SetEchoToStderr(true);
}

// This recipe skips ParseRecipes, so Draw must run the check itself. Name and size are filled in
// to leave the family as the problem, and with no source set the test looks only for the part of
// the sentence that starts at the recipe.
TEST(RecipeErrors, DrawRefusesARecipeMadeInCodeThatDoesNotCheck) {
    Recipe recipe;
    recipe.name = "ghost";
    recipe.family = "phantom";
    recipe.width = recipe.height = 8;
    std::string error;
    Image image = Draw(recipe, &error);
    EXPECT_TRUE(image.Empty());
    EXPECT_NE(error.find("recipe 'ghost': unknown family 'phantom'"), std::string::npos) << error;
}

// A file that cannot be read must give a false result and an error holding the path as it was
// passed in.
TEST(RecipeErrors, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(LoadRecipes("/nonexistent/art.json", &error));
    EXPECT_NE(error.find("/nonexistent/art.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace bake::art
