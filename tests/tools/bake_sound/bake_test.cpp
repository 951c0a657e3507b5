// The bake step on a small folder of recipes: what it writes, that the files decode back to
// what was rendered, that output is the same bytes every time, and that a second bake only
// redoes what changed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "sound_test_support.h"
#include "tools/bake/sound/bake.h"

namespace bake::sound::test {
namespace {

namespace fs = std::filesystem;

// The spelling of these recipes matters beyond the parser: the second-bake test finds pop by the
// exact text "length": 0.25 and replaces it, and the SDL test counts the bytes of a 0.25 second
// pop.
constexpr const char* kEffects = R"({"recipes": [
    {"name": "pop", "about": "a pop", "length": 0.25,
     "layers": [{"freq": [500, 1100], "glide": 0.03, "hold": 0.03, "decay": 0.1, "sustain": 0}]},
    {"name": "hum", "about": "a looping hum", "length": 0.5, "loop": true,
     "layers": [{"wave": "triangle", "freq": 220, "start": 0.3, "hold": 0.4}]}]})";

// No folder is given here, yet kFiles expects the tune under Sound/BgMusic.
constexpr const char* kMusic = R"({"recipes": [
    {"name": "tune", "kind": "music", "about": "a tune", "tempo": 120, "bars": 1, "key": "C",
     "reverb": {"mix": 0.2},
     "instruments": {"bell": {"fm": {"ratio": 3.5, "index": 1}}},
     "tracks": [{"instrument": "bell", "octave": 5, "notes": "1 3 5 3 1' - 5 -"}]}]})";

// Both voices share a name and differ by folder, so a lookup by name alone would confuse them; the
// tests go by the full resource path.
constexpr const char* kVoices = R"({"recipes": [
    {"name": "hi", "kind": "voice", "folder": "Voice/English", "about": "hi", "say": "Hi!"},
    {"name": "hi", "kind": "voice", "folder": "Voice/Chinese", "about": "ni hao",
     "say": "ni3 hao3"}]})";

constexpr const char* kNames = R"({"Sound/Effect": ["pop", "hum"], "Sound/BgMusic": ["tune"],
    "looping": ["hum", "tune"], "Sound/Voice/English": ["hi"], "Sound/Voice/Chinese": ["hi"]})";

// Kept without extensions so that one list serves both formats. Its size is compared with the
// number of sounds baked, so a recipe added above needs an entry here too.
constexpr const char* kFiles[] = {"Sound/Effect/pop", "Sound/Effect/hum", "Sound/BgMusic/tune",
                                  "Sound/Voice/English/hi", "Sound/Voice/Chinese/hi"};

// The member order is needed: assets and out are initialised from dir, and members are initialised
// in the order they are declared.
struct Fixture {
    TempDir dir;
    fs::path assets = dir.Path() / "sound";
    fs::path out = dir.Path() / "Resources";
    Fixture() {
        WriteAssets(assets, kEffects, kNames);
        WriteText(assets / "music" / "tunes.json", kMusic);
        WriteText(assets / "voices" / "hello.json", kVoices);
    }
    // May be called again on the same fixture, which then bakes over its earlier output; the
    // repeat and format tests depend on that. A failure is reported with EXPECT because ASSERT
    // cannot be used in a function that returns a value, so callers must check the result before
    // using it.
    std::optional<std::vector<BakedSound>> Bake(Format format = Format::Ogg) {
        BakeOptions options;
        options.encode.format = format;
        std::string error;
        auto baked = BakeSounds(assets.string(), out.string(), options, &error);
        EXPECT_TRUE(baked) << error;
        return baked;
    }
};

// Reads the folder afresh, so it sees recipes as they are on disk now. The recipe is returned by
// copy because the loaded list ends with this call. A folder that fails to load and a path that no
// recipe has both give nullopt.
std::optional<Recipe> FindRecipe(const std::string& assets, const std::string& path) {
    auto recipes = LoadRecipeFolder(assets);
    if (!recipes) return std::nullopt;
    for (const Recipe& r : *recipes) {
        if (ResourcePath(r) == path) return r;
    }
    return std::nullopt;
}

// Each expected sound is rendered again from its recipe, apart from the bake, and then compared
// with what the file on disk decodes to.
TEST(BakeSoundFiles, WritesEveryFolderAndTheFilesDecodeToWhatWasRendered) {
    for (Format format : {Format::Ogg, Format::Wav}) {
        SCOPED_TRACE(FormatExtension(format));
        Fixture f;
        auto baked = f.Bake(format);
        ASSERT_TRUE(baked);
        ASSERT_EQ(baked->size(), std::size(kFiles));
        for (const char* path : kFiles) {
            SCOPED_TRACE(path);
            const auto bytes = ReadFile(f.out / (std::string(path) + FormatExtension(format)));
            ASSERT_FALSE(bytes.empty());
            auto recipe = FindRecipe(f.assets.string(), path);
            ASSERT_TRUE(recipe);
            const Pcm rendered = Render(*recipe);
            std::string error;
            auto decoded = format == Format::Ogg ? DecodeOgg(bytes, &error)
                                                 : DecodeWav(bytes, &error);
            ASSERT_TRUE(decoded) << error;
            EXPECT_EQ(decoded->channels, rendered.channels);
            // Vorbis codes sound in blocks, so an Ogg file matches to the frame only if the
            // padding of its last block is cut off. Extra frames would leave a gap in a loop.
            EXPECT_EQ(decoded->Frames(), rendered.Frames()) << "exactly the rendered length";
            if (format == Format::Ogg) {
                EXPECT_EQ(decoded->loop, recipe->loop) << "loops carry their loop comment";
            }
            // Lossy or not, the decoded sound is the rendered one (same loudness over time).
            const double tolerance = format == Format::Wav ? 1e-4 : 0.02;
            // Levels are compared in windows of 50 ms because a lossy codec does not keep the
            // samples themselves. Only whole windows count: the 0.25 s pop has at most five, and a
            // shorter remainder at the end of a sound is not compared.
            for (double t = 0.0; t + 0.05 <= rendered.Seconds(); t += 0.05) {
                EXPECT_NEAR(Rms(*decoded, 0, t, t + 0.05), Rms(rendered, 0, t, t + 0.05), tolerance)
                    << "at " << t << " s";
            }
            EXPECT_LE(decoded->Peak(), 1.0f);
        }
    }
}

TEST(BakeSoundFiles, SdlReadsTheStampedWav) {
    Fixture f;
    ASSERT_TRUE(f.Bake(Format::Wav));
    const fs::path path = f.out / "Sound/Effect/pop.wav";
    SDL_AudioSpec desc;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.string().c_str(), &desc, &buffer, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(desc.freq, 44100);
    EXPECT_EQ(desc.channels, 1);
    // 0.25 s at 44100 Hz is 11025 frames, and at two bytes for each mono sample that makes 22050
    // bytes. A stamp taken for audio would make the length larger.
    EXPECT_EQ(length, static_cast<Uint32>(0.25 * 44100) * 2) << "the stamp is not read as sound";
    // SDL allocated the buffer, so SDL must free it. The checks after loading are EXPECTs, so this
    // line is reached even when one of them fails.
    SDL_FreeWAV(buffer);
}

TEST(BakeSoundFiles, TheSameRecipesGiveTheSameBytes) {
    // Two fixtures have separate output folders, so the second bake cannot skip its work by
    // finding the first one's files. Equal bytes also show that the folder's path does not leak
    // into the output.
    Fixture a, b;
    ASSERT_TRUE(a.Bake());
    ASSERT_TRUE(b.Bake());
    for (const char* path : kFiles) {
        const std::string file = std::string(path) + ".ogg";
        EXPECT_EQ(ReadFile(a.out / file), ReadFile(b.out / file)) << file;
    }
    // And the recipe alone, without the bake around it.
    auto recipe = FindRecipe(a.assets.string(), "Sound/Voice/Chinese/hi");
    ASSERT_TRUE(recipe);
    EXPECT_EQ(BakeRecipe(*recipe, {}), BakeRecipe(*recipe, {}));
}

// Three bakes share one output folder: the first makes everything, the second must skip
// everything, and the third follows two deliberate changes.
TEST(BakeSoundFiles, ASecondBakeRedoesOnlyWhatChanged) {
    Fixture f;
    ASSERT_TRUE(f.Bake());
    const auto firstPop = ReadFile(f.out / "Sound/Effect/pop.ogg");

    auto again = f.Bake();
    ASSERT_TRUE(again);
    for (const BakedSound& s : *again) {
        EXPECT_TRUE(s.skipped) << s.path;
        EXPECT_GT(s.seconds, 0.0) << "lengths survive in the stamps";
        EXPECT_GT(s.peak, 0.0f);
    }
    EXPECT_EQ(ReadFile(f.out / "Sound/Effect/pop.ogg"), firstPop);

    // One recipe changed, one file damaged by hand: exactly those two are made again.
    std::string effects = kEffects;
    // The 14 is the length of the text being replaced, quotes, colon and space included. If
    // kEffects no longer held that text, find would give npos and replace would throw.
    effects.replace(effects.find("\"length\": 0.25"), 14, "\"length\": 0.3");
    WriteText(f.assets / "effects" / "fx.json", effects);
    WriteText(f.out / "Sound/Voice/English/hi.ogg", "not a sound");
    auto third = f.Bake();
    ASSERT_TRUE(third);
    for (const BakedSound& s : *third) {
        const bool redone = s.path == "Sound/Effect/pop.ogg" || s.path == "Sound/Voice/English/hi.ogg";
        // Checks both directions: the two changed sounds must not be skipped, and the other three
        // must be.
        EXPECT_EQ(s.skipped, !redone) << s.path;
    }
    auto pop = DecodeOgg(ReadFile(f.out / "Sound/Effect/pop.ogg"), nullptr);
    ASSERT_TRUE(pop);
    // The new length shows that the edited recipe was used, not just that the file was rewritten.
    // The tolerance is about four frames at 44100 Hz.
    EXPECT_NEAR(pop->Seconds(), 0.3, 1e-4);
    EXPECT_TRUE(DecodeOgg(ReadFile(f.out / "Sound/Voice/English/hi.ogg"), nullptr));
}

TEST(BakeSoundFiles, SwitchingFormatRemovesTheOldFilesButNothingElse) {
    Fixture f;
    ASSERT_TRUE(f.Bake(Format::Ogg));
    // Placed among the baked files with the same extension, so a clean-up that went by folder or
    // extension alone would delete it and fail the test.
    WriteText(f.out / "Sound/Effect/handmade.ogg", "kept: the bake did not make it");
    ASSERT_TRUE(f.Bake(Format::Wav));
    for (const char* path : kFiles) {
        EXPECT_FALSE(fs::exists(f.out / (std::string(path) + ".ogg"))) << path;
        EXPECT_TRUE(fs::exists(f.out / (std::string(path) + ".wav"))) << path;
    }
    EXPECT_TRUE(fs::exists(f.out / "Sound/Effect/handmade.ogg"));
}

TEST(BakeSoundFiles, TheRecordFileListsEverySound) {
    Fixture f;
    BakeOptions options;
    // Fixture::Bake has no way to set this option, so the test calls BakeSounds itself.
    options.stampFile = (f.dir.Path() / "record.json").string();
    std::string error;
    ASSERT_TRUE(BakeSounds(f.assets.string(), f.out.string(), options, &error)) << error;
    const auto bytes = ReadFile(options.stampFile);
    const std::string text(bytes.begin(), bytes.end());
    // Searched as plain text, so the test does not depend on how the record is laid out.
    for (const char* path : kFiles) EXPECT_NE(text.find(path), std::string::npos) << path;
}

TEST(BakeSoundFiles, StampsSurviveInBothFormatsAndOtherFilesHaveNone) {
    const std::vector<float> samples(441, 0.25f);
    Pcm pcm{1, samples, false};
    EXPECT_EQ(ReadStamp(EncodeWav(pcm, "abc 1 2")), "abc 1 2");
    // RIFF chunks are padded to an even size, so a three-letter stamp is followed by a filler
    // byte, which must not come back as part of the text.
    EXPECT_EQ(ReadStamp(EncodeWav(pcm, "odd")), "odd") << "padded to an even size";
    EXPECT_EQ(ReadStamp(*EncodeOgg(pcm, 0.4, 7, "t", nullptr, "abc 1 2")), "abc 1 2");
    EXPECT_EQ(ReadStamp(EncodeWav(pcm)), std::nullopt);
    EXPECT_EQ(ReadStamp(*EncodeOgg(pcm, 0.4, 7, "t", nullptr)), std::nullopt);
    EXPECT_EQ(ReadStamp({'R', 'I', 'F', 'F'}), std::nullopt);
    EXPECT_EQ(ReadStamp({}), std::nullopt);

    // A WAV whose chunk sizes point past its end is refused, not read out of bounds.
    auto wav = EncodeWav(pcm, "abc");
    wav.resize(wav.size() - 6);
    EXPECT_EQ(ReadStamp(wav), std::nullopt);
    auto truncated = EncodeWav(pcm);
    // The 441 samples take 882 bytes at 16 bits each, so 100 bytes cannot hold them all.
    truncated.resize(100);
    std::string error;
    EXPECT_FALSE(DecodeWav(truncated, &error));
    EXPECT_EQ(error, "truncated WAVE data");
}

}  // namespace
}  // namespace bake::sound::test
