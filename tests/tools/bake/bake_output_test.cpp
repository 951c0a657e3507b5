// A clean fixture bakes into a tree the game can read: bundles that read back to the drawn
// sprites and the written templates, the prefix of the right length, scene records that
// decipher to their bundle paths, the language document, fonts; a second run redoes nothing and
// the same inputs give the same bytes.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_prefix.h"
#include "engine/assets/bundle_reader.h"
#include "engine/render/texture.h"
#include "tests/tools/bake/bake_fixture.h"
#include "tools/bake/art/draw.h"
#include "tools/bake/art/recipe.h"
#include "tools/bake/main/bake.h"
#include "tools/bake/main/text_cipher.h"

namespace bake::test {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Fills in only the two folders, so the other options keep their defaults. Taking the output
// folder separately lets a test bake the same assets into a second tree.
BakeReport BakeInto(const BakeFixture& f, const fs::path& out) {
    BakeOptions options;
    options.assets = f.Assets();
    options.out = out;
    return Bake(options);
}

fs::path Bundles(const fs::path& out) { return out / "StreamingAssets" / "AssetBundle"; }

// Keys are paths relative to the root, so maps of two trees in different places compare equal when
// their files match. Folders themselves are not recorded.
std::map<std::string, std::string> AllFiles(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).string()] = ReadFileText(e.path());
    return files;
}

// Bakes, decodes the packed page out of the bundle and compares each sprite's area with a fresh
// drawing of its recipe, so packing, record and image encoding are checked together.
TEST(BakeOutput, AtlasBundleReadsBackToTheDrawnSprites) {
    BakeFixture f;
    const BakeReport report = BakeInto(f, f.Out());
    ASSERT_TRUE(report.Ok()) << Joined(report.errors);

    const fs::path file = Bundles(f.Out()) / "Atlas" / "mainatlas.ab";
    // Another test opens this same bundle with the bare name "mainatlas.ab", so the folder part
    // must not change the computed length.
    auto bundle = engine::ReadBundleFile(file, engine::BundlePrefixLengthOf("Atlas/mainatlas.ab"));
    ASSERT_TRUE(bundle) << bundle.Error();
    EXPECT_EQ(bundle.Value().Name(), "mainatlas.ab");
    const auto page = bundle.Value().Find(engine::AssetKind::TexturePage, "mainatlas_0");
    ASSERT_NE(page, nullptr);
    const auto payload = bundle.Value().Payload(*page);
    auto texture = engine::Texture::LoadMemory(payload.data(), payload.size(), "page");
    ASSERT_NE(texture, nullptr);

    // The texture recipe goes to Resources, not into the atlas.
    EXPECT_EQ(bundle.Value().Find(engine::AssetKind::Sprite, "bg_1"), nullptr);
    auto recipes = art::LoadRecipes((f.Assets() / "art" / "main.json").string());
    ASSERT_TRUE(recipes);
    for (const art::Recipe& recipe : *recipes) {
        if (recipe.name == "bg_1") continue;
        SCOPED_TRACE(recipe.name);
        const auto* entry = bundle.Value().Find(engine::AssetKind::Sprite, recipe.name);
        ASSERT_NE(entry, nullptr);
        // kindIndex counts within the entry's own kind, so it indexes Sprites() and not the list
        // of all entries.
        const engine::SpriteRecord& rec = bundle.Value().Sprites()[entry->kindIndex];
        ASSERT_EQ(rec.rect.w, recipe.width);
        ASSERT_EQ(rec.rect.h, recipe.height);
        // Records count from the page's bottom; pixels from its top.
        const int left = int(rec.rect.x);
        // Converts the bottom-up record to a top-down row. On a page 256 high, a sprite 16 high
        // with rect.y 2 starts at row 256 - 2 - 16 = 238.
        const int top = texture->Height() - int(rec.rect.y) - recipe.height;
        const art::Image drawn = art::Draw(recipe);
        // Counting first gives one failure per sprite; checking each pixel could print up to 900
        // for the 30 by 30 one.
        int differing = 0;
        for (int y = 0; y < recipe.height; ++y)
            for (int x = 0; x < recipe.width; ++x) {
                const engine::Rgba8 p = texture->GetPixel(left + x, top + y);
                const uint8_t* d = drawn.At(x, y);
                if (p.r != d[0] || p.g != d[1] || p.b != d[2] || p.a != d[3]) ++differing;
            }
        EXPECT_EQ(differing, 0);
        // The padding ring repeats the edge: the pixel left of the sprite equals its first column.
        const engine::Rgba8 outside = texture->GetPixel(left - 1, top);
        // Only alpha is compared, and only on the top row. Reading left - 1 needs a padding of at
        // least 1; the fixture's bake.json sets 2.
        EXPECT_EQ(outside.a, drawn.At(0, 0)[3]);
    }
}

// The four border widths 3, 4, 5 and 2 all differ, so two swapped sides cannot pass unnoticed.
TEST(BakeOutput, SliceBordersAndTexturesByPath) {
    BakeFixture f;
    ASSERT_TRUE(BakeInto(f, f.Out()).Ok());
    auto common = engine::ReadBundleFile(Bundles(f.Out()) / "Atlas" / "commonatlas.ab",
                                         engine::BundlePrefixLengthOf("commonatlas.ab"));
    ASSERT_TRUE(common) << common.Error();
    const auto* veil = common.Value().Find(engine::AssetKind::Sprite, "veil");
    ASSERT_NE(veil, nullptr);
    const engine::SpriteRecord& rec = common.Value().Sprites()[veil->kindIndex];
    // The recipe writes left, top, right, bottom.
    EXPECT_EQ(rec.borderLeft, 3);
    EXPECT_EQ(rec.borderTop, 4);
    EXPECT_EQ(rec.borderRight, 5);
    EXPECT_EQ(rec.borderBottom, 2);

    // The path is the "folder" of the texture selection in bake.json plus the recipe's name. The
    // size is not square, so swapped width and height would show.
    auto bg = engine::Texture::LoadFile((f.Out() / "Resources" / "Texture" / "bg" / "bg_1.png").string());
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Width(), 24);
    EXPECT_EQ(bg->Height(), 32);
}

TEST(BakeOutput, TemplateBundleHoldsEveryLayoutOfItsGroup) {
    BakeFixture f;
    ASSERT_TRUE(BakeInto(f, f.Out()).Ok());
    auto bundle = engine::ReadBundleFile(Bundles(f.Out()) / "Prefabs" / "mainprefabs.ab",
                                         engine::BundlePrefixLengthOf("mainprefabs.ab"));
    ASSERT_TRUE(bundle) << bundle.Error();
    std::vector<std::string> names;
    for (const auto& e : bundle.Value().Entries()) names.push_back(e.name);
    // The order counts too: Game comes before UI although the fixture writes UI first.
    EXPECT_EQ(names, (std::vector<std::string>{"Game", "UI"}));
    const auto* ui = bundle.Value().Find(engine::AssetKind::NodeTemplate, "UI");
    const auto bytes = bundle.Value().Payload(*ui);
    // The payload is the layout file byte for byte, so "cell{n}" with its repeat of 2 is stored as
    // written and not expanded into two nodes.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), f.Read("layouts/main/UI.json"));
}

TEST(BakeOutput, BundleFilesStartAfterAPrefixOfTheirNamesLength) {
    BakeFixture f;
    ASSERT_TRUE(BakeInto(f, f.Out()).Ok());
    // "mainatlas.ab": 12 characters, enciphered 44: the bundle's magic starts at byte 56.
    const std::string bytes = ReadFileText(Bundles(f.Out()) / "Atlas" / "mainatlas.ab");
    // The reads below end at byte 56 + 4 = 60; this check stops the test first if the file is too
    // short for them.
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(bytes.substr(56, 4), "CCAB");
    // Finding the magic four bytes earlier would mean a prefix of 52, shorter than the 12 + 44 =
    // 56 the name calls for.
    EXPECT_NE(bytes.substr(52, 4), "CCAB");
    const std::string prefabs = ReadFileText(Bundles(f.Out()) / "Prefabs" / "mainprefabs.ab");
    // A second name of another length, 14 characters, this time with the offset taken from the
    // shared function instead of a written number.
    EXPECT_EQ(prefabs.substr(engine::BundlePrefixLengthOf("mainprefabs.ab"), 4), "CCAB");
}

// Parses the file by hand: each line holds a scene name in plain text, then its bundle paths, each
// enciphered and set apart by one space.
TEST(BakeOutput, SceneRecordOfMainDeciphersToItsBundles) {
    BakeFixture f;
    ASSERT_TRUE(BakeInto(f, f.Out()).Ok());
    const std::string text = ReadFileText(Bundles(f.Out()) / "SceneInfor" / "SceneInfor.txt");
    // Must equal the "cipherKey" of the fixture's bake.json, or the paths will not read back.
    auto cipher = TextCipher::FromKey("Kvyt");
    ASSERT_TRUE(cipher);
    std::map<std::string, std::vector<std::string>> records;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "every line ends in a line feed";
        std::vector<std::string> fields;
        std::string line = text.substr(start, end - start);
        // Splits at every single space and keeps empty fields. For "main A B" the fields start at
        // 0, 5 and 7. The <= lets a trailing space yield one last empty field, which Decrypt then
        // refuses, so stray spaces fail the test.
        for (size_t at = 0; at <= line.size();) {
            const size_t space = line.find(' ', at);
            fields.push_back(line.substr(at, space == std::string::npos ? std::string::npos : space - at));
            if (space == std::string::npos) break;
            at = space + 1;
        }
        std::vector<std::string> paths;
        // Field 0 is the scene name, which is not enciphered, so decryption starts at 1.
        for (size_t i = 1; i < fields.size(); ++i) {
            auto plain = cipher->Decrypt(fields[i]);
            ASSERT_TRUE(plain) << fields[i];
            paths.push_back(*plain);
        }
        records[fields[0]] = paths;
        start = end + 1;
    }
    // A missing scene gets an empty list from operator[] and so fails the comparison. The atlas
    // path is expected before the prefab path.
    EXPECT_EQ(records["main"],
              (std::vector<std::string>{"Atlas/mainatlas.ab", "Prefabs/mainprefabs.ab"}));
    EXPECT_EQ(records["Common"],
              (std::vector<std::string>{"Atlas/commonatlas.ab", "Prefabs/commonprefabs.ab"}));
}

TEST(BakeOutput, ResourcesHoldTextsInfoFontsAndHyphenationDictionaries) {
    BakeFixture f;
    ASSERT_TRUE(BakeInto(f, f.Out()).Ok());
    const fs::path res = f.Out() / "Resources";
    const auto doc = nlohmann::json::parse(ReadFileText(res / "Language" / "UI_Language.json"));
    // The document nests each level in a one-element array, hence the [0] after "Language" and
    // again after the language name.
    EXPECT_EQ(doc["Language"][0]["Korean"][0]["OK"], "OK Korean");
    EXPECT_EQ(doc["Language"][0].size(), 12u);
    const auto fish = nlohmann::json::parse(ReadFileText(res / "Language" / "FishInfo.json"));
    EXPECT_TRUE(fish["FishInfo"]["fish40"].is_string());
    EXPECT_TRUE(fs::exists(res / "Language" / "DecorInfo.json"));
    // The game's cipher reads its key from this setting.
    const auto key = nlohmann::json::parse(ReadFileText(res / "Config" / "TxtEncryption.json"));
    // The key is copied from the bake's own config, so the game deciphers with the key the scene
    // records were written with.
    EXPECT_EQ(key["encryptKey"], "Kvyt");
    for (const char* font : {"English", "Russian", "ChineseSimplified", "Japanese", "Korean"})
        EXPECT_GT(fs::file_size(res / "Font" / (std::string(font) + ".ttf")), 1000u) << font;
    // The output file is named after the language key in bake.json, not after the source file, and
    // its content is an unchanged copy.
    EXPECT_EQ(ReadFileText(res / "Hyphen" / "German.dic"), ReadFileText("/usr/share/hyphen/hyph_de_DE.dic"));
}

// Three bakes of one assets tree: a full one, a repeat into the same folder, and a full one into a
// new folder.
TEST(BakeOutput, SecondRunRedoesNothingAndBytesRepeat) {
    BakeFixture f;
    const BakeReport first = BakeInto(f, f.Out());
    ASSERT_TRUE(first.Ok()) << Joined(first.errors);
    // Without this, a bake that made nothing would satisfy the skip count below with 0 equal to 0.
    EXPECT_GT(first.unitsMade, 0);
    const auto before = AllFiles(f.Out());

    const BakeReport second = BakeInto(f, f.Out());
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.unitsMade, 0);
    EXPECT_EQ(second.unitsSkipped, first.unitsMade);
    // Comparing whole maps also catches files added or removed by the second run.
    EXPECT_EQ(AllFiles(f.Out()), before);

    // Another tree from the same inputs has the same bytes.
    const BakeReport elsewhere = BakeInto(f, f.Root() / "again");
    ASSERT_TRUE(elsewhere.Ok());
    EXPECT_EQ(AllFiles(f.Root() / "again"), before);
}

TEST(BakeOutput, AChangedRecipeRemakesOnlyItsAtlas) {
    BakeFixture f;
    ASSERT_TRUE(BakeInto(f, f.Out()).Ok());
    const std::string common = ReadFileText(Bundles(f.Out()) / "Atlas" / "commonatlas.ab");
    const std::string main = ReadFileText(Bundles(f.Out()) / "Atlas" / "mainatlas.ab");
    std::string recipes = f.Read("art/main.json");
    // The text "[30, 30]" is 8 characters long and occurs once in the file, as the size of pearl.
    // If the fixture's spelling changes, find returns npos and replace throws.
    recipes.replace(recipes.find("[30, 30]"), 8, "[28, 28]");
    f.Write("art/main.json", recipes);

    const BakeReport again = BakeInto(f, f.Out());
    ASSERT_TRUE(again.Ok()) << Joined(again.errors);
    // One unit, although bg_1 comes from the same recipe file: its own recipe is unchanged, so its
    // texture must not be made again.
    EXPECT_EQ(again.unitsMade, 1);
    EXPECT_EQ(ReadFileText(Bundles(f.Out()) / "Atlas" / "commonatlas.ab"), common);
    EXPECT_NE(ReadFileText(Bundles(f.Out()) / "Atlas" / "mainatlas.ab"), main);
}

// Fills the options itself because BakeInto leaves checkOnly alone. The last check works because
// the fixture never creates the output folder.
TEST(BakeOutput, CheckOnlyWritesNothing) {
    BakeFixture f;
    BakeOptions options;
    options.assets = f.Assets();
    options.out = f.Out();
    options.checkOnly = true;
    EXPECT_TRUE(Bake(options).Ok());
    EXPECT_FALSE(fs::exists(f.Out()));
}

}  // namespace
}  // namespace bake::test

namespace bake::test {
namespace {

// A selection with "ownPages" puts each recipe into the group's bundle as a whole texture named
// by the recipe (after the packed pages), not as a sprite; a sprite of the same recipe in
// another group is untouched, and naming a texture twice in one group fails the bake.
TEST(BakeOutput, OwnPageSelectionsBecomeWholeTexturesNamedByTheirRecipes) {
    BakeFixture f;
    const std::string original = f.Read("bake.json");
    // The match includes the brace that closes "atlases", so the new group can be put in before
    // it.
    const std::string from = R"("main": ["art/main.json"]})";
    ASSERT_NE(original.find(from), std::string::npos);
    const std::string pearlPage = R"({"file": "art/main.json", "names": ["pearl"], "ownPages": true})";
    // Adds a third group, "rub", made of the common recipes plus the given selections. It starts
    // from the original text on each call, so the second call replaces the first group and does
    // not stack on it.
    auto withRub = [&](const std::string& selections) {
        std::string config = original;
        config.replace(config.find(from), from.size(),
                       R"("main": ["art/main.json"], "rub": ["art/common.json", )" + selections + "]}");
        f.Write("bake.json", config);
    };
    withRub(pearlPage);
    const BakeReport report = BakeInto(f, f.Out());
    ASSERT_TRUE(report.Ok()) << Joined(report.errors);

    auto rub = engine::ReadBundleFile(Bundles(f.Out()) / "Atlas" / "rubatlas.ab", engine::BundlePrefixLengthOf("rubatlas.ab"));
    ASSERT_TRUE(rub) << rub.Error();
    EXPECT_EQ(rub.Value().Find(engine::AssetKind::Sprite, "pearl"), nullptr);
    const auto* coin = rub.Value().Find(engine::AssetKind::Sprite, "coin");
    ASSERT_NE(coin, nullptr) << "the packed sprites stay";
    EXPECT_EQ(rub.Value().Sprites()[coin->kindIndex].page, 0u) << "their page numbers still name the packed page";
    const auto* page = rub.Value().Find(engine::AssetKind::TexturePage, "pearl");
    ASSERT_NE(page, nullptr);
    const auto payload = rub.Value().Payload(*page);
    auto texture = engine::Texture::LoadMemory(payload.data(), payload.size(), "pearl");
    ASSERT_NE(texture, nullptr);
    // 30 by 30 is the recipe's exact size: the texture carries no padding and is not a packed
    // page.
    EXPECT_EQ(texture->Width(), 30);
    EXPECT_EQ(texture->Height(), 30);
    auto main = engine::ReadBundleFile(Bundles(f.Out()) / "Atlas" / "mainatlas.ab", engine::BundlePrefixLengthOf("mainatlas.ab"));
    ASSERT_TRUE(main);
    EXPECT_NE(main.Value().Find(engine::AssetKind::Sprite, "pearl"), nullptr);

    // The same selection twice asks for two textures called "pearl" in one group. This bakes into
    // its own folder, away from the good output.
    withRub(pearlPage + ", " + pearlPage);
    EXPECT_FALSE(BakeInto(f, f.Root() / "twice").Ok()) << "one texture name twice in a group";
}

}  // namespace
}  // namespace bake::test
