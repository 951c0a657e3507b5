/*
 * Writes a small assets tree to disk for one test and deletes it when the fixture goes away. The
 * constructor picks a new folder, writes config, recipes, layouts, scene records and texts through
 * Write, and copies two info files from the source tree. The out folder is only named here, not
 * created, so a test can see whether a bake wrote to it. Write and Read take paths relative to the
 * assets folder.
 */
#include "tests/tools/bake/bake_fixture.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/type_registry.h"
#include "tools/bake/main/language_texts.h"

namespace bake::test {

// The UI layout written below refers to "BakeTestButton", "onClick" and "BakeTestButton.Press" as
// text, so these strings and that layout must change together.
REGISTER_COMPONENT(BakeTestButton) {
    t.Field("onClick", &BakeTestButton::onClick);
    t.Handler("Press", &BakeTestButton::Press);
}

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* dir = std::getenv("CORAL_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(CORAL_SOURCE_FALLBACK);
}

// The process id keeps test programs running at once apart, and the counter keeps fixtures within
// one process apart. A reused process id could meet an old folder, hence the removal before
// creating.
fs::path FreshFolder() {
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("coral_bake_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// assets_ and out_ are built from root_, which works because root_ is declared first in the class.
BakeFixture::BakeFixture() : root_(FreshFolder()), assets_(root_ / "assets"), out_(root_ / "out") {
    std::string fonts;
    for (const char* name : {"English", "Russian", "ChineseSimplified", "Japanese", "Korean"})
        fonts += std::string(fonts.empty() ? "" : ",\n    ") + "\"" + name + "\": {\"file\": \"" +
                 kDejaVu + "\"}";
    Write("bake.json", R"({
  "cipherKey": "Kvyt",
  "atlasPage": {"maxSize": 256, "padding": 2},
  "atlases": {"common": ["art/common.json"], "main": ["art/main.json"]},
  "textures": [{"folder": "Texture/bg", "file": "art/main.json", "names": ["bg_*"]}],
  "fonts": {
    )" + fonts + R"(
  },
  "hyphenation": {"German": "/usr/share/hyphen/hyph_de_DE.dic"}
})");
    Write("art/common.json", R"({"recipes": [
  {"name": "coin", "family": "coin", "size": [24, 24]},
  {"name": "veil", "family": "dimmer", "size": [12, 12], "slice": [3, 4, 5, 2]}
]})");
    Write("art/main.json", R"({"recipes": [
  {"name": "btn", "family": "bubble", "size": [20, 16]},
  {"name": "pearl", "family": "bubble", "size": [30, 30]},
  {"name": "bg_1", "family": "background", "size": [24, 32], "params": {"top": "#8ee6f7", "bottom": "#2a86d6"}}
]})");
    Write("layouts/common/Coin.json",
          R"({"name": "Coin", "components": [{"type": "SpriteRenderer", "sprite": "Common/coin"}]})");
    Write("layouts/main/UI.json", R"({"name": "UI", "children": [
  {"name": "buy", "components": [{"type": "SpriteRenderer", "sprite": "btn"},
                                 {"type": "BakeTestButton", "onClick": ["BakeTestButton.Press"]}]},
  {"name": "cell{n}", "repeat": 2, "components": [{"type": "SpriteRenderer", "sprite": "main/pearl"}]}
]})");
    Write("layouts/main/Game.json", R"({"name": "Game", "children": [
  {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "Texture/bg/bg_1"}]},
  {"name": "coin", "components": [{"type": "SpriteRenderer", "sprite": "coin"}]}
]})");
    Write("scenes.json", R"({"records": [
  {"scene": "Common", "atlases": ["common"], "templates": ["common"]},
  {"scene": "main", "atlases": ["main"], "templates": ["main"]}
]})");
    // "OK" differs by language ("OK Korean"), so a test can tell which table it got.
    for (const LanguageInfo& lang : kLanguages)
        Write(std::string("texts/") + lang.name + ".json",
              std::string(R"({"OK": "OK )") + lang.name + R"(", "Claim": "Claim"})");
    for (const char* info : {"FishInfo.json", "DecorInfo.json"})
        Write(std::string("info/") + info, ReadFileText(SourceDir() / "assets" / "info" / info));
}

BakeFixture::~BakeFixture() {
    // The error_code overload does not throw on a failed delete; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void BakeFixture::Write(const std::string& relative, const std::string& text) const {
    const fs::path file = assets_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string BakeFixture::Read(const std::string& relative) const {
    return ReadFileText(assets_ / relative);
}

}  // namespace bake::test
