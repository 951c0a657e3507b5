// The real assets/sound: every sound the game asks for has a recipe in the folder it reads,
// and every recipe renders to a clean sound of a sensible length (loops seamless).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sound_test_support.h"
#include "tools/bake/sound/bake.h"

namespace bake::sound::test {
namespace {

// What the game's code plays, by resource path: every effect, tune, loop and voice.
constexpr const char* kPlayedByTheGame[] = {
    "Sound/Effect/button", "Sound/Effect/wrong", "Sound/Effect/right", "Sound/Effect/success",
    "Sound/Effect/fail", "Sound/Effect/photo", "Sound/Effect/saved", "Sound/Effect/eat",
    "Sound/Effect/food", "Sound/Effect/pill", "Sound/Effect/coin2", "Sound/Effect/pay",
    "Sound/Effect/sell", "Sound/Effect/claim", "Sound/Effect/open", "Sound/Effect/close",
    "Sound/Effect/turn", "Sound/Effect/sponge", "Sound/Effect/wash", "Sound/Effect/splash",
    "Sound/Effect/new", "Sound/Effect/levelup", "Sound/Effect/heart", "Sound/Effect/star",
    "Sound/Effect/star1", "Sound/Effect/clock", "Sound/Effect/clockover", "Sound/Effect/addtime",
    "Sound/Effect/rotate2", "Sound/Effect/put", "Sound/Effect/popup", "Sound/Effect/drop",
    "Sound/Effect/net", "Sound/Effect/catch", "Sound/Effect/getfish", "Sound/Effect/fishegg",
    "Sound/Effect/pet_bgm", "Sound/Effect/bubble", "Sound/Effect/airblower", "Sound/Effect/soap",
    "Sound/Effect/watering", "Sound/Effect/music", "Sound/Effect/mo", "Sound/Effect/hair3",
    "Sound/Effect/hair4", "Sound/Effect/shua1", "Sound/Effect/shua2", "Sound/Effect/change1",
    "Sound/Effect/change2", "Sound/Effect/change3", "Sound/Effect/change4", "Sound/Effect/change5",
    "Sound/Effect/choose1", "Sound/Effect/choose2", "Sound/Effect/jump1", "Sound/Effect/jump2",
    "Sound/Effect/jump3", "Sound/Effect/sticker1", "Sound/Effect/sticker2",
    "Sound/Effect/sticker3", "Sound/BgMusic/bgm_ui", "Sound/BgMusic/bgm_fishtank",
    "Sound/BgMusic/bgm_dress", "Sound/BgMusic/bgm_makeup", "Sound/BgMusic/bgm_photo",
    "Sound/BgMusic/bgm_baby", "Sound/BgMusic/bgm_game1", "Sound/BgMusic/bgm_petselect",
    "Sound/BgMusic/choose_bgm", "Sound/Voice/English/welcome", "Sound/Voice/Chinese/welcome",
};

// Played as loops: background music and the stoppable "music" sounds.
constexpr const char* kLooping[] = {"Sound/Effect/bubble", "Sound/Effect/sponge",
                                    "Sound/Effect/airblower", "Sound/Effect/soap"};

TEST(BakeSoundAssets, EverySoundTheGamePlaysHasItsRecipeAndTheListsAgree) {
    std::string error;
    auto recipes = LoadRecipeFolder(RealAssets(), &error);
    ASSERT_TRUE(recipes) << error;
    auto names = LoadSoundNames(RealAssets() + "/names.json", &error);
    ASSERT_TRUE(names) << error;
    const auto problems = CheckCoverage(*recipes, *names);
    EXPECT_TRUE(problems.empty()) << problems.front();

    auto find = [&](const std::string& path) {
        return std::find_if(recipes->begin(), recipes->end(),
                            [&](const Recipe& r) { return ResourcePath(r) == path; });
    };
    for (const char* path : kPlayedByTheGame) {
        EXPECT_NE(find(path), recipes->end()) << path << " has no recipe";
    }
    for (const char* path : kLooping) {
        auto it = find(path);
        ASSERT_NE(it, recipes->end()) << path;
        EXPECT_TRUE(it->loop) << path << " must loop";
    }
    // Both voice folders hold the same names: the folder follows the interface language.
    EXPECT_EQ(names->voices.at("English"), names->voices.at("Chinese"));
    EXPECT_FALSE(names->voices.at("English").empty());
}

// One test renders everything (the costly part) and checks each sound against its kind.
TEST(BakeSoundAssets, EveryRecipeRendersCleanWithinItsLengthAndLoopsSeamlessly) {
    std::string error;
    auto recipes = LoadRecipeFolder(RealAssets(), &error);
    ASSERT_TRUE(recipes) << error;
    for (const Recipe& recipe : *recipes) {
        SCOPED_TRACE(ResourcePath(recipe));
        const Pcm pcm = Render(recipe);
        ASSERT_GT(pcm.Frames(), 0u);
        EXPECT_EQ(pcm.channels, recipe.kind == RecipeKind::Music ? 2 : 1);
        const float peak = pcm.Peak();
        EXPECT_LE(peak, 1.0f);
        EXPECT_NEAR(peak, recipe.peak, 1e-3) << "scaled to the recipe's peak";

        const double seconds = pcm.Seconds();
        if (recipe.folder == "BgMusic") {
            EXPECT_GE(seconds, 20.0);
            EXPECT_LE(seconds, 40.0);
        } else if (recipe.kind == RecipeKind::Voice) {
            EXPECT_GE(seconds, 0.3);
            EXPECT_LE(seconds, 2.5);
        } else {
            EXPECT_GE(seconds, 0.1);
            EXPECT_LE(seconds, recipe.kind == RecipeKind::Music ? 10.0 : 3.0);
        }

        if (recipe.loop) {
            EXPECT_LE(WrapJumpRatio(pcm), 1.5) << "the end must flow into the start";
        } else {
            // A one-shot ends in silence rather than being cut off.
            EXPECT_LT(std::abs(pcm.samples.back()), 1e-3f);
            EXPECT_LT(Rms(pcm, 0, seconds - 0.01, seconds), 0.02);
        }
        // Nothing is so quiet that the player would not hear it.
        EXPECT_GT(Rms(pcm, 0, 0.0, seconds), 0.01);
    }
}

}  // namespace
}  // namespace bake::sound::test
