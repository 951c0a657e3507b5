// A broken recipe stops the bake with one sentence that names the file and the item.
#include <gtest/gtest.h>

#include <string>

#include "sound_test_support.h"
#include "tools/bake/sound/bake.h"

namespace bake::sound::test {
namespace {

// Checks how recipe failures surface at three stages: parsing one text, loading a folder of files,
// and baking. Two tables drive parameterised tests in which every row runs as its own test:
// kBroken rows go through ParseRecipes in memory, while kCoverage rows are written to a temporary
// folder and go through BakeSounds, which holds the recipes against the lists in names.json. A
// failing call has to return a false result and leave its message in the caller's error string.
// Plain tests cover what a single recipe object cannot show, such as cut-off JSON or two files
// making the same resource.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* label;
    const char* recipe;    // one recipe object, put into {"recipes": [ ... ]}
    const char* expected;  // follows "fx.json: " in the message
};

// Rows are built so that the wanted complaint is the one reported. "misspelt_field" carries a
// correct 'length' beside 'lenght', so a missing length cannot be the error. Layers, tracks and
// bars count from 1 in the messages: "1 - - - - - - - | 2 - - - - - -" has 8 steps, then 7, so bar
// 2 is blamed. "unknown_key" also has no 'bars' and a single note, so it passes only if the key is
// reported before anything about those.
const BrokenCase kBroken[] = {
    {"misspelt_field",
     R"({"name": "pop", "about": "a", "lenght": 0.2, "length": 0.2,
         "layers": [{"freq": 440}]})",
     "recipe 'pop': unknown field 'lenght'"},
    {"unknown_wave",
     R"({"name": "pop", "about": "a", "length": 0.2, "layers": [{"wave": "sqare", "freq": 440}]})",
     "recipe 'pop': layer 1: unknown wave 'sqare'"},
    {"number_out_of_range",
     R"({"name": "pop", "about": "a", "length": 0.2, "layers": [{"freq": 440, "sustain": 2}]})",
     "recipe 'pop': layer 1: 'sustain' must be between 0 and 1 (got 2)"},
    {"unknown_note_name",
     R"({"name": "pop", "about": "a", "length": 0.2, "layers": [{"freq": "H4"}]})",
     "recipe 'pop': layer 1: 'freq' has an unknown note name \"H4\""},
    {"layer_after_the_end",
     R"({"name": "pop", "about": "a", "length": 0.2, "layers": [{"freq": 440, "start": 0.5}]})",
     "recipe 'pop': layer 1: starts at 0.5 s, after the sound's end (0.2 s)"},
    {"bad_name",
     R"({"name": "Pop!", "about": "a", "length": 0.2, "layers": [{"freq": 440}]})",
     "recipe 'Pop!': the name may hold only a-z, 0-9 and _"},
    {"unknown_instrument",
     R"({"name": "tune", "kind": "music", "about": "a", "tempo": 100, "bars": 1, "key": "C",
         "instruments": {"bell": {}}, "tracks": [{"instrument": "harp", "notes": "1 - - - - - - -"}]})",
     "recipe 'tune': track 1: unknown instrument 'harp'"},
    {"unknown_note",
     R"({"name": "tune", "kind": "music", "about": "a", "tempo": 100, "bars": 1, "key": "C",
         "instruments": {"bell": {}}, "tracks": [{"instrument": "bell", "notes": "1 9 - - - - - -"}]})",
     "recipe 'tune': track 1: 'notes': unknown note '9' in bar 1"},
    {"bar_of_the_wrong_length",
     R"({"name": "tune", "kind": "music", "about": "a", "tempo": 100, "bars": 2, "key": "C",
         "instruments": {"bell": {}},
         "tracks": [{"instrument": "bell", "notes": "1 - - - - - - - | 2 - - - - - -"}]})",
     "recipe 'tune': track 1: 'notes': bar 2 has 7 steps, a bar has 8"},
    {"unknown_key",
     R"({"name": "tune", "kind": "music", "about": "a", "tempo": 100, "key": "H",
         "instruments": {"bell": {}}, "tracks": [{"instrument": "bell", "notes": "1"}]})",
     "recipe 'tune': unknown key 'H'"},
    {"voice_without_folder",
     R"({"name": "hello", "kind": "voice", "about": "a", "say": "Hello!"})",
     "recipe 'hello': a voice needs its 'folder'"},
    {"voice_in_an_effect_folder",
     R"({"name": "hello", "kind": "voice", "folder": "Effect", "about": "a", "say": "Hello!"})",
     "recipe 'hello': unknown folder 'Effect' for a voice"},
    {"voice_with_nothing_to_say",
     R"({"name": "hello", "kind": "voice", "folder": "Voice/English", "about": "a"})",
     "recipe 'hello': 'say' is missing"},
    {"voice_saying_only_spaces",
     R"({"name": "hello", "kind": "voice", "folder": "Voice/English", "about": "a", "say": "  "})",
     "recipe 'hello': 'say' is empty"},
    {"voice_pitch_beyond_the_engine",
     R"({"name": "hello", "kind": "voice", "folder": "Voice/Chinese", "about": "a",
         "say": "ni3 hao3", "pitch": 120})",
     "recipe 'hello': 'pitch' must be between 0 and 100 (got 120)"},
    {"voice_with_syllables_of_its_own",
     R"({"name": "hello", "kind": "voice", "folder": "Voice/English", "about": "a", "say": "Hi!",
         "syllables": [{"say": "hai"}]})",
     "recipe 'hello': unknown field 'syllables'"},
    {"looping_voice",
     R"({"name": "hello", "kind": "voice", "folder": "Voice/English", "about": "a", "loop": true,
         "say": "Hello!"})",
     "recipe 'hello': a voice cannot loop"},
};

class BakeSoundRecipeErrors : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BakeSoundRecipeErrors, FailsWithASentenceNamingFileAndItem) {
    const BrokenCase& c = GetParam();
    // The std::string has to come first: two plain character pointers cannot be joined with +.
    const std::string text = std::string(R"({"recipes": [)") + c.recipe + "]}";
    std::string error;
    EXPECT_FALSE(ParseRecipes(text, "fx.json", &error));
    // rfind with position 0 can match only at the very start, so this is a prefix test: the
    // message may go on after the expected words, but nothing may come before "fx.json: ".
    EXPECT_EQ(error.rfind(std::string("fx.json: ") + c.expected, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BakeSoundRecipeErrors, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.label); });

// Shares its suite name with the parameterised fixture without clashing, because those tests are
// registered under the prefix "Cases/".
TEST(BakeSoundRecipeErrors, FileLevelProblemsNameTheFile) {
    std::string error;
    EXPECT_FALSE(ParseRecipes("{\"recipes\": [", "fx.json", &error));
    EXPECT_EQ(error, "fx.json: not valid JSON");
    // Valid JSON this time, but with the key 'recipe'. The same error string is reused, and the
    // exact comparison below shows that a new failure replaces the old text instead of adding to
    // it.
    EXPECT_FALSE(ParseRecipes(R"({"recipe": []})", "fx.json", &error));
    EXPECT_EQ(error, "fx.json: 'recipes' must be a list");

    // The same resource path made by two files; the same name in two voice folders is fine.
    TempDir dir;
    // Gives no kind or folder, which makes it an effect: its resource path is Sound/Effect/pop.
    const std::string pop =
        R"({"name": "pop", "about": "a", "length": 0.2, "layers": [{"freq": 440}]})";
    WriteText(dir.Path() / "effects" / "a.json", std::string(R"({"recipes": [)") + pop + "]}");
    WriteText(dir.Path() / "effects" / "b.json", std::string(R"({"recipes": [)") + pop + "]}");
    EXPECT_FALSE(LoadRecipeFolder(dir.Path().string(), &error));
    // Expects b.json to be blamed and a.json to be named as the earlier maker, so the test relies
    // on a.json being taken first.
    EXPECT_NE(error.find("b.json: recipe 'pop': Sound/Effect/pop is also made in"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("a.json"), std::string::npos) << error;

    // Needs a folder of its own, since the first one still holds the clashing files and would fail
    // to load.
    TempDir voices;
    for (const char* language : {"English", "Chinese"}) {
        // Both files hold a recipe called "hi" and differ only in the language put into 'folder',
        // so the clash check must compare folder and name together.
        WriteText(voices.Path() / "voices" / (std::string(language) + ".json"),
                  std::string(R"({"recipes": [{"name": "hi", "kind": "voice", "folder": "Voice/)") +
                      language + R"(", "about": "a", "say": "hai"}]})");
    }
    auto both = LoadRecipeFolder(voices.Path().string(), &error);
    ASSERT_TRUE(both) << error;
    // Both must survive: a result keyed by name alone would hold 1.
    EXPECT_EQ(both->size(), 2u);
}

// What only the speech engine can tell (a voice it lacks) stops the bake the same way.
TEST(BakeSoundRecipeErrors, AVoiceTheSpeechEngineLacksStopsTheBake) {
    // Parsing must succeed although the voice does not exist, because the voice name is not
    // checked until the bake.
    auto recipes = ParseRecipes(
        R"({"recipes": [{"name": "hi", "kind": "voice", "folder": "Voice/English", "about": "a",
                         "say": "Hi!", "voice": "xx-nowhere"}]})",
        "voices.json");
    ASSERT_TRUE(recipes);
    std::string error;
    // BakeRecipe is given no file name, so the "voices.json" in the message has to come from the
    // recipe itself, which keeps it from parsing.
    EXPECT_FALSE(BakeRecipe(recipes->front(), EncodeSettings{}, nullptr, &error));
    EXPECT_EQ(error, "voices.json: recipe 'hi': espeak-ng has no voice 'xx-nowhere'");
}

struct CoverageCase {
    const char* label;
    const char* names;     // names.json
    const char* expected;  // start of the bake's error
};

// The fixture's recipes: "pop" (an effect) and "hum" (a looping effect).
constexpr const char* kCoverageRecipes = R"({"recipes": [
    {"name": "pop", "about": "a", "length": 0.2, "layers": [{"freq": 440}]},
    {"name": "hum", "about": "a", "length": 0.5, "loop": true, "layers": [{"freq": 220}]}]})";

// The recipes stay the same and only names.json varies. In "recipe_in_the_wrong_folder", 'pop' is
// absent from Sound/Effect but listed under Sound/BgMusic, and the folder message must win over
// "never plays". The last two rows match the recipes fully, so only the shape of the names file
// can stop them.
const CoverageCase kCoverage[] = {
    {"name_without_recipe",
     R"({"Sound/Effect": ["pop", "hum", "ghost"], "Sound/BgMusic": [], "looping": ["hum"],
         "Sound/Voice/English": [], "Sound/Voice/Chinese": []})",
     "Sound/Effect/ghost has no recipe"},
    {"recipe_in_the_wrong_folder",
     R"({"Sound/Effect": ["hum"], "Sound/BgMusic": ["pop"], "looping": ["hum"],
         "Sound/Voice/English": [], "Sound/Voice/Chinese": []})",
     "fx.json: recipe 'pop': the game reads it from Sound/BgMusic, the recipe puts it in "
     "Sound/Effect"},
    {"looping_name_that_does_not_loop",
     R"({"Sound/Effect": ["pop", "hum"], "Sound/BgMusic": [], "looping": ["hum", "pop"],
         "Sound/Voice/English": [], "Sound/Voice/Chinese": []})",
     "fx.json: recipe 'pop': the game plays it looping, the recipe is not a loop"},
    {"recipe_nobody_plays",
     R"({"Sound/Effect": ["hum"], "Sound/BgMusic": [], "looping": ["hum"],
         "Sound/Voice/English": [], "Sound/Voice/Chinese": []})",
     "fx.json: recipe 'pop': the game never plays Sound/Effect/pop"},
    {"names_file_without_a_voice_list",
     R"({"Sound/Effect": ["pop", "hum"], "Sound/BgMusic": [], "looping": ["hum"],
         "Sound/Voice/English": []})",
     "names.json: 'Sound/Voice/Chinese' must be a list of names"},
    {"names_file_with_an_unknown_list",
     R"({"Sound/Effect": ["pop", "hum"], "Sound/BgMusic": [], "looping": ["hum"],
         "Sound/Voice/English": [], "Sound/Voice/Chinese": [], "Sound/Voice/French": []})",
     "names.json: unknown field 'Sound/Voice/French'"},
};

class BakeSoundCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(BakeSoundCoverage, TheBakeStopsAndWritesNothing) {
    const CoverageCase& c = GetParam();
    TempDir dir;
    // Puts the input in "sound", beside "out" and not around it, so the test itself never creates
    // the output folder.
    WriteAssets(dir.Path() / "sound", kCoverageRecipes, c.names);
    std::string error;
    EXPECT_FALSE(BakeSounds((dir.Path() / "sound").string(), (dir.Path() / "out").string(),
                            EncodeSettings{}, &error));
    // Messages name files by the path they were read from.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // Checks for the folder itself, not just for files in it: a bake that made "out" before
    // comparing names and recipes would fail here.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out"));
}

// The prefix "Cases" can be used again because the fixture's name differs.
INSTANTIATE_TEST_SUITE_P(Cases, BakeSoundCoverage, ::testing::ValuesIn(kCoverage),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace bake::sound::test
