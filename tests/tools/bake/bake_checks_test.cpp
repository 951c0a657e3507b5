// Every check of the bake fails it on a small broken fixture, with a message naming the file
// and the item; nothing is written then.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/bake/bake_fixture.h"
#include "tools/bake/main/bake.h"

namespace bake::test {
namespace {

// Damages a working set of bake inputs in one place at a time and looks for the complaint this
// must cause. A table row pairs an edit with a fragment of the expected error; the parameterized
// test builds a fixture, applies the row's edit, bakes it and searches the report's errors for
// that fragment. The edits are mostly plain text replacements, so rows depend on the exact
// spelling and spacing of the fixture's files. A separate test bakes the untouched fixture, which
// ties a row's error to its edit.
struct BrokenCase {
    const char* what;
    std::function<void(const BakeFixture&)> breakIt;
    const char* expected;  // a part of one error line
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in BrokenCase's
// namespace. Without it a failing row would be shown as raw bytes instead of its description.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

// Returns void because ASSERT_NE needs that. A failed assertion leaves this helper but not the
// test calling it: the file stays as it was and the bake still runs, with the failure already
// recorded.
void Replace(const BakeFixture& f, const std::string& file, const std::string& from,
             const std::string& to) {
    std::string text = f.Read(file);
    // The first match is the one changed, so the searched text must carry enough of its
    // surroundings to land on the intended item.
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    // The replaced length comes from the searched text, so the new text may be longer, shorter or
    // empty; the cipher key row deletes its entry by passing "".
    f.Write(file, text.replace(at, from.size(), to));
}

// The expected text is matched as a substring, so a row may give just the telling part, as "recipe
// 'btn'" does. Values are chosen to trip one rule: the decor limit 11 lies just above the range 1
// to 10, and putting x before fish7's price turns column 1 into 'x150'. In the Japanese row,
// U+306F is the first character of the new text for 'OK'.
const BrokenCase kCases[] = {
    {"unknown component",
     [](const BakeFixture& f) { Replace(f, "layouts/main/UI.json", "\"BakeTestButton\"", "\"BakeTestButon\""); },
     "layouts/main/UI.json: UI/buy: unknown component type 'BakeTestButon'"},
    {"unknown field",
     [](const BakeFixture& f) { Replace(f, "layouts/main/Game.json", "\"sprite\": \"coin\"", "\"sprit\": \"coin\""); },
     "layouts/main/Game.json: Game/coin: unknown field 'sprit' of SpriteRenderer"},
    {"unknown handler",
     [](const BakeFixture& f) { Replace(f, "layouts/main/UI.json", "BakeTestButton.Press", "BakeTestButton.Pres"); },
     "layouts/main/UI.json: UI/buy: field 'onClick' of BakeTestButton: handler 0: "
     "BakeTestButton.Pres: BakeTestButton has no handler 'Pres'"},
    {"a sprite no recipe draws",
     [](const BakeFixture& f) { Replace(f, "layouts/main/Game.json", "\"coin\"}", "\"shell\"}"); },
     "layouts/main/Game.json: Game/coin: sprite 'shell' is drawn by no recipe"},
    {"a sprite of an atlas the scene does not load",
     [](const BakeFixture& f) { Replace(f, "layouts/common/Coin.json", "Common/coin", "btn"); },
     "layouts/common/Coin.json: Coin: sprite 'btn' is not in the atlases loaded with it"},
    {"a group the scene does not load",
     [](const BakeFixture& f) { Replace(f, "layouts/main/UI.json", "main/pearl", "shop/pearl"); },
     "layouts/main/UI.json: UI/cell1: sprite 'shop/pearl' is not in the atlases loaded with it"},
    {"a text id missing in one language",
     [](const BakeFixture& f) { f.Write("texts/German.json", R"({"OK": "OK"})"); },
     "texts/German.json: text id 'Claim' is missing"},
    {"an empty text",
     [](const BakeFixture& f) { f.Write("texts/Dutch.json", R"({"OK": "", "Claim": "Pak"})"); },
     "texts/Dutch.json: text id 'OK': the text must be a non-empty string"},
    {"a glyph missing from the language's font",
     [](const BakeFixture& f) { f.Write("texts/Japanese.json", R"({"OK": "はい", "Claim": "Claim"})"); },
     "texts/Japanese.json: text id 'OK': the font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "
     "(face 0) has no glyph for U+306F"},
    {"two atlases loaded together share a bare sprite name",
     [](const BakeFixture& f) { Replace(f, "art/main.json", "\"name\": \"pearl\"", "\"name\": \"coin\""); },
     "scenes.json: scene 'main': sprite 'coin' is in atlas groups 'common' and 'main' (art/main.json)"},
    {"a scene record without a node-template bundle",
     [](const BakeFixture& f) {
         // Matches the end of the scene list and puts one more record there. The replacement
         // closes the list and the object again, so the file still parses and the missing
         // templates entry is what gets reported.
         Replace(f, "scenes.json", "\n]}", R"(, {"scene": "shop", "atlases": ["main"]}]})");
     },
     "scenes.json: scene 'shop': the record names no node-template bundle"},
    {"a record naming a template group without a folder",
     [](const BakeFixture& f) {
         // The atlas list is left empty so that the template bundle is the one name in this record
         // that can be wrong.
         Replace(f, "scenes.json", "\n]}", R"(, {"scene": "shop", "atlases": [], "templates": ["shop"]}]})");
     },
     "scenes.json: scene 'shop': node-template bundle 'shop' has no folder layouts/shop"},
    {"a record naming an unknown atlas group",
     [](const BakeFixture& f) { Replace(f, "scenes.json", "[\"main\"], \"templates\"", "[\"mian\"], \"templates\""); },
     "scenes.json: scene 'main': atlas group 'mian' is not an atlas of bake.json"},
    {"a scene listed twice",
     [](const BakeFixture& f) {
         // The added record names a template bundle, which keeps the missing-bundle error out of
         // the way of the duplicate one.
         Replace(f, "scenes.json", "\n]}", R"(, {"scene": "main", "templates": ["main"]}]})");
     },
     "scenes.json: scene 'main' is listed twice"},
    {"a bad recipe",
     [](const BakeFixture& f) { Replace(f, "art/main.json", "\"bubble\", \"size\": [20, 16]", "\"bubbel\", \"size\": [20, 16]"); },
     "recipe 'btn'"},
    {"a texture rule matching nothing",
     [](const BakeFixture& f) { Replace(f, "bake.json", "\"bg_*\"", "\"back_*\""); },
     "bake.json: texture rule 'Texture/bg': \"back_*\" matches no recipe of art/main.json"},
    {"the cipher key missing",
     [](const BakeFixture& f) { Replace(f, "bake.json", "\"cipherKey\": \"Kvyt\",", ""); },
     "bake.json: needs the \"cipherKey\" of the scene records"},
    {"a hyphenation file that is not there",
     [](const BakeFixture& f) { Replace(f, "bake.json", "hyph_de_DE.dic", "hyph_xx_XX.dic"); },
     "bake.json: hyphenation 'German': /usr/share/hyphen/hyph_xx_XX.dic is not a libhyphen pattern file (.dic)"},
    {"a hyphenation name that is a path",
     [](const BakeFixture& f) { Replace(f, "bake.json", "{\"German\":", "{\"de/German\":"); },
     "bake.json: hyphenation 'de/German': a dictionary name is one path segment"},
    {"a decor limit above ten",
     [](const BakeFixture& f) { Replace(f, "info/DecorInfo.json", "\"coral1\": \"40,5\"", "\"coral1\": \"40,11\""); },
     "info/DecorInfo.json: entry 'coral1': the limit 11 must be 1 to 10"},
    // Info-file rows: the error names the file, the row and the column.
    {"a fish price that is not a number",
     [](const BakeFixture& f) { Replace(f, "info/FishInfo.json", "\"fish7\": \"", "\"fish7\": \"x"); },
     "info/FishInfo.json: entry 'fish7' column 1 (price): 'x150' is not a whole number of at least 0"},
    {"a negative fish reward",
     [](const BakeFixture& f) { Replace(f, "info/FishInfo.json", "\"fish7\": \"150,2,6,", "\"fish7\": \"150,2,-6,"); },
     "info/FishInfo.json: entry 'fish7' column 3 (reward): '-6' is not a whole number of at least 0"},
    {"a fish entry without its limit",
     [](const BakeFixture& f) { Replace(f, "info/FishInfo.json", "\"fish7\": \"150,2,6,5\"", "\"fish7\": \"150,2,6\""); },
     "info/FishInfo.json: entry 'fish7' needs 4 numbers, has 3: column 4 (limit) is missing"},
    {"a decor limit written as a word",
     [](const BakeFixture& f) { Replace(f, "info/DecorInfo.json", "\"coral1\": \"40,5\"", "\"coral1\": \"40,five\""); },
     "info/DecorInfo.json: entry 'coral1' column 2 (limit): 'five' is not a whole number of at least 0"},
    {"a negative decor price",
     [](const BakeFixture& f) { Replace(f, "info/DecorInfo.json", "\"coral1\": \"40,5\"", "\"coral1\": \"-40,5\""); },
     "info/DecorInfo.json: entry 'coral1' column 1 (price): '-40' is not a whole number of at least 0"},
};

class BakeChecks : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BakeChecks, FailTheBakeNamingFileAndItem) {
    const BrokenCase& c = GetParam();
    // Built inside the test so that a row starts from unbroken files; the edit must come before
    // Bake reads them.
    BakeFixture f;
    c.breakIt(f);
    BakeOptions options;
    options.assets = f.Assets();
    // The same path is looked for at the end of the test, to see that the failed bake left nothing
    // there.
    options.out = f.Out();
    const BakeReport report = Bake(options);
    // Stops here if the bake passed, since there would be no errors to search.
    ASSERT_FALSE(report.Ok()) << c.what;
    std::string all;
    bool found = false;
    // Runs through the whole list even after a match: one edit may cause several errors, and a
    // failure message should show them all.
    for (const auto& e : report.errors) {
        all += e + "\n";
        found = found || e.find(c.expected) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.what << "\nexpected: " << c.expected << "\ngot:\n" << all;
    // An EXPECT above lets this be checked even when the wording did not match.
    EXPECT_FALSE(std::filesystem::exists(f.Out())) << "nothing is written when a check fails";
}

// ValuesIn takes the array's length from its type, so a new row in the table becomes a test
// without further registration.
INSTANTIATE_TEST_SUITE_P(Broken, BakeChecks, ::testing::ValuesIn(kCases));

// The baseline for the table: if the fixture had an error of its own, the rows could fail the bake
// without their edits.
TEST(BakeChecksFixture, TheUnbrokenFixtureBakes) {
    BakeFixture f;
    BakeOptions options;
    options.assets = f.Assets();
    // The report alone matters here, so no output path is set.
    options.checkOnly = true;
    const BakeReport report = Bake(options);
    std::string all;
    for (const auto& e : report.errors) all += e + "\n";
    EXPECT_TRUE(report.Ok()) << all;
}

}  // namespace
}  // namespace bake::test
