// The voice lines are understood: every English line, as the game gets it (baked to Ogg and
// decoded again), is heard by an offline recogniser as its own text when it must choose among
// all the English lines and a few distractors. A line that stops being understood fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "listen.h"
#include "sound_test_support.h"
#include "tools/bake/sound/bake.h"
#include "tools/bake/sound/dsp.h"

namespace bake::sound::test {
namespace {

TEST(BakeSoundVoices, EveryEnglishLineIsHeardAsItsOwnText) {
    std::string error;
    auto recipes = LoadRecipeFolder(RealAssets(), &error);
    ASSERT_TRUE(recipes) << error;
    std::vector<const Recipe*> english;
    std::vector<std::string> lines;
    for (const Recipe& recipe : *recipes) {
        if (recipe.folder != "Voice/English") continue;
        english.push_back(&recipe);
        lines.push_back(recipe.speech.line.text);
    }
    ASSERT_FALSE(english.empty());

    Listener listener(ListeningPhrases(lines));
    ASSERT_TRUE(listener.Ready()) << "pocketsphinx or its US English model is missing "
                                     "(scripts/setup.sh installs them)";
    int understood = 0;
    for (const Recipe* recipe : english) {
        auto bytes = BakeRecipe(*recipe, EncodeSettings{}, nullptr, &error);
        ASSERT_TRUE(bytes) << error;
        auto pcm = DecodeOgg(*bytes, &error);
        ASSERT_TRUE(pcm) << error;
        const std::string expected = HeardText(recipe->speech.line.text);
        const std::string heard = listener.Hear(*pcm);
        EXPECT_EQ(heard, expected) << ResourcePath(*recipe) << " is not understood";
        understood += heard == expected ? 1 : 0;
        std::printf("%-28s '%s' heard as '%s'\n", ResourcePath(*recipe).c_str(), expected.c_str(),
                    heard.c_str());
    }
    std::printf("understood %d of %zu English voice lines\n", understood, english.size());
}

// The listener really tells the phrases apart: spoken lines it was not given are not forced
// onto one that it was, and texts read as the recogniser's words.
TEST(BakeSoundVoices, TheListenerPicksOnlyWhatItHears) {
    EXPECT_EQ(HeardText("Try again!"), "try again");
    EXPECT_EQ(HeardText("  Well,  done. "), "well done");

    Listener listener(ListeningPhrases({"Great!", "Yummy!"}));
    ASSERT_TRUE(listener.Ready());
    Pcm silence;
    silence.samples.assign(kSampleRate, 0.0f);
    EXPECT_EQ(listener.Hear(silence), "");
}

}  // namespace
}  // namespace bake::sound::test
