// Rendering: loops wrap their spill-over so the end flows into the start, one-shots fade
// out, and every sound is scaled to its recipe's peak.
#include <gtest/gtest.h>

#include <string>

#include "sound_test_support.h"
#include "tools/bake/sound/recipe.h"
#include "tools/bake/sound/render.h"

namespace bake::sound::test {
namespace {

Recipe ParseOne(const std::string& recipe) {
    std::string error;
    auto recipes = ParseRecipes(R"({"recipes": [)" + recipe + "]}", "t.json", &error);
    EXPECT_TRUE(recipes) << error;
    return recipes ? recipes->front() : Recipe{};
}

// A note that starts near the end and rings past it: only a wrapped render hides the seam.
constexpr const char* kSpillingNote =
    R"({"name": "hum", "about": "a", "length": 1.0, "loop": LOOP,
        "reverb": {"mix": 0.3}, "echo": {"delay": 0.2, "mix": 0.3},
        "layers": [{"wave": "triangle", "freq": 233, "start": 0.8, "hold": 0.5,
                    "release": 0.3}]})";

std::string WithLoop(bool loop) {
    std::string text = kSpillingNote;
    text.replace(text.find("LOOP"), 4, loop ? "true" : "false");
    return text;
}

TEST(BakeSoundRender, ALoopCarriesWhatSpillsOverItsEndToItsStart) {
    const Pcm loop = Render(ParseOne(WithLoop(true)));
    ASSERT_EQ(loop.Frames(), 44100u);
    EXPECT_TRUE(loop.loop);
    EXPECT_LE(WrapJumpRatio(loop), 1.5);
    EXPECT_GT(Rms(loop, 0, 0.0, 0.1), 0.05) << "the tail is heard again at the start";

    // The same notes without wrapping end abruptly against a silent start.
    const Pcm once = Render(ParseOne(WithLoop(false)));
    EXPECT_LT(Rms(once, 0, 0.0, 0.1), 1e-6);
    EXPECT_LT(std::abs(once.samples.back()), 1e-3f) << "a one-shot fades at its cut";
}

TEST(BakeSoundRender, MusicLoopsAreSeamlessAndScaledToTheirPeak) {
    const Recipe tune = ParseOne(
        R"({"name": "tune", "kind": "music", "about": "a", "tempo": 150, "bars": 2, "key": "A",
            "peak": 0.6, "reverb": {"size": 0.8, "mix": 0.4},
            "instruments": {"pad": {"wave": "saw", "unison": 3, "detune": 20, "release": 1.5}},
            "tracks": [{"instrument": "pad", "notes": "@1 - - - - - - - | @4 - - - - - - -",
                        "legato": 1.0}]})");
    const Pcm pcm = Render(tune);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_NEAR(pcm.Seconds(), 2 * 4 * 60.0 / 150, 1e-4);
    EXPECT_NEAR(pcm.Peak(), 0.6f, 1e-4);
    EXPECT_LE(WrapJumpRatio(pcm), 1.5);
}

TEST(BakeSoundRender, TheSameRecipeRendersTheSameSamples) {
    const Recipe recipe = ParseOne(
        R"({"name": "fizz", "about": "a", "length": 0.5,
            "layers": [{"wave": "noise", "hold": 0.01, "decay": 0.02, "sustain": 0,
                        "scatter": {"count": 20}}]})");
    EXPECT_EQ(Render(recipe).samples, Render(recipe).samples);
}

}  // namespace
}  // namespace bake::sound::test
