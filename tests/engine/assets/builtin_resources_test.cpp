// The built-in resources folder: lookups by path without extension, and
// paths from data that must stay inside the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/builtin_resources.h"
#include "engine/assets/resource_path.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "tests/engine/assets/temp_folder.h"

namespace engine::test {
namespace {

// Checks the resource lookup in two layers. A table first runs the path check alone, on plain
// strings and without files; the fixture then writes real files under a temporary root and looks
// them up, reads them and checks what is logged on failure. Most of those files hold their own
// relative path as content, so a read shows which file was picked. The last two tests cover the
// default root, and the final one changes a program-wide folder that it has to put back for the
// tests after it.
struct PathCase {
    std::string path;
    const char* refusal;  // nullptr: accepted
};

// The reasons are compared word for word, so a reworded message needs its row changed too. The NUL
// case gives its length, 7, because the bare literal would end at the NUL and be tested as plain
// "Sound". The last row is one byte over the limit its message names.
const PathCase kPaths[] = {
    {"Sound/Effect/button", nullptr},
    {"Texture/bg/bg_1", nullptr},
    {"Language/UI_Language", nullptr},
    {"Font/English", nullptr},
    {"a", nullptr},
    {"...", nullptr},  // a name, not a step up
    {"a..b/c", nullptr},
    {"with space/名字", nullptr},
    {"", "empty path"},
    {"/etc/passwd", "absolute path"},
    {"..", "'..' segment"},
    {"../Resources/x", "'..' segment"},
    {"Sound/../../x", "'..' segment"},
    {"Sound/..", "'..' segment"},
    {"./Sound", "'.' segment"},
    {"Sound//x", "empty segment"},
    {"Sound/", "empty segment"},
    {"Sound\\..\\x", "backslash"},
    {"C:/Windows", "colon"},
    {std::string("Sound\0x", 7), "NUL byte"},
    {"Sound/\x01x", "control character"},
    {std::string(1025, 'a'), "path longer than 1024 bytes"},
};

TEST(ResourcePath, OnlyPathsThatStayInsideAreAccepted) {
    for (const PathCase& c : kPaths) {
        const std::string why = CheckResourcePath(c.path);
        if (!c.refusal) {
            EXPECT_TRUE(why.empty()) << '"' << c.path << "\": " << why;
        } else {
            EXPECT_EQ(why, c.refusal) << '"' << c.path << '"';
            // The yes-or-no form has to agree with the reasoned one; it is tried on the refused
            // rows only.
            EXPECT_FALSE(IsSafeResourcePath(c.path));
        }
    }
}

class BuiltinResourcesTest : public testing::Test {
  protected:
    void SetUp() override {
        // The root sits one level down for two reasons: "../secret.txt" then lands inside this
        // test's own temporary folder, and its parent can serve as a program folder whose
        // "Resources" is this root.
        root_ = TempFolder("program") / "Resources";
        // "both" exists with two extensions to show which one wins, and the last entry makes
        // bg.png a folder as a side effect of writing a file in it.
        for (const char* file :
             {"Sound/Effect/button.wav", "Sound/Effect/both.ogg", "Sound/Effect/both.wav",
              "Texture/bg/bg_1.png", "Language/UI_Language.json", "Language/FishInfo.txt",
              "Font/English.ttf", "Font/Chinese.ttc", "Texture/bg.png/inner.png"})
            Write(file, file);
        // The hex escape ends at the "h" because that is no hex digit; a text starting with a
        // letter from a to f would be swallowed into the escape.
        Write("Language/Bom.txt", "\xEF\xBB\xBFhello");
        std::filesystem::create_directories(root_ / "Texture/dir.png");  // a folder, not a file
        // Outside the root, where an escaping path would land.
        Write("../secret.txt", "secret");
    }

    // Folders are made first because a stream does not create them. The stream is a temporary, so
    // the file is flushed and closed when the statement ends, before a test reads it.
    void Write(const std::string& relative, const std::string& content) {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path root_;
};

TEST_F(BuiltinResourcesTest, ResolvesPathsWithoutExtensionByKind) {
    BuiltinResources res(root_);
    struct Case {
        const char* path;
        ResourceKind kinds;
        const char* expected;  // relative to the root; nullptr: none
    };
    // The rows that expect nothing mostly have something on disk that a looser lookup would
    // return: "../secret" names a file SetUp really wrote, and "Texture/bg" plus .png names a
    // folder that exists.
    const Case cases[] = {
        {"Sound/Effect/button", ResourceKind::Sound, "Sound/Effect/button.wav"},
        {"Sound/Effect/both", ResourceKind::Sound, "Sound/Effect/both.ogg"},  // .ogg before .wav
        {"Texture/bg/bg_1", ResourceKind::Texture, "Texture/bg/bg_1.png"},
        {"Language/UI_Language", ResourceKind::Text, "Language/UI_Language.json"},
        {"Language/FishInfo", ResourceKind::Text, "Language/FishInfo.txt"},
        {"Font/English", ResourceKind::Font, "Font/English.ttf"},
        {"Font/Chinese", ResourceKind::Font, "Font/Chinese.ttc"},
        {"Font/English", ResourceKind::Any, "Font/English.ttf"},
        {"Texture/bg/bg_1", ResourceKind::Sound | ResourceKind::Texture, "Texture/bg/bg_1.png"},
        {"Texture/bg/bg_1", ResourceKind::Sound, nullptr},  // wrong kind
        {"Texture/bg", ResourceKind::Texture, nullptr},     // a folder named bg.png
        {"Texture/dir", ResourceKind::Texture, nullptr},
        {"Texture/bg/bg_1.png", ResourceKind::Texture, nullptr},  // paths carry no extension
        {"Sound/Effect/Button", ResourceKind::Sound, nullptr},    // exact case
        {"../secret", ResourceKind::Text, nullptr},
    };
    for (const Case& c : cases) {
        const auto found = res.Resolve(c.path, c.kinds);
        if (!c.expected) {
            EXPECT_FALSE(found.has_value()) << c.path << " -> " << found.value_or("");
        } else {
            // ASSERT, not EXPECT, because the next line dereferences the optional. A miss
            // therefore also ends the test, leaving the later rows untried.
            ASSERT_TRUE(found.has_value()) << c.path;
            EXPECT_EQ(*found, root_ / c.expected) << c.path;
        }
    }
}

TEST_F(BuiltinResourcesTest, ReadsTextsAndBytes) {
    BuiltinResources res(root_);
    EXPECT_EQ(res.ReadText("Language/FishInfo"), "Language/FishInfo.txt");
    EXPECT_EQ(res.ReadText("Language/Bom"), "hello");  // the byte order mark is dropped
    const auto bytes = res.ReadBytes("Sound/Effect/button", ResourceKind::Sound);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "Sound/Effect/button.wav");

    // Capturing starts after the successful reads, so the two lines counted at the end are one for
    // each failed read.
    LogCapture log;
    EXPECT_EQ(res.ReadText("Sound/Effect/button"), std::nullopt);  // not a text
    EXPECT_TRUE(
        log.Contains("Resources: no text 'Sound/Effect/button' (.json .txt .xml .csv .bytes) in " +
                     root_.string()));
    // The refusal carries the same reason text as the path table, and no second line follows about
    // a text that was not found.
    EXPECT_EQ(res.ReadText("../secret"), std::nullopt);
    EXPECT_TRUE(log.Contains("Resources: refused path '../secret': '..' segment"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(BuiltinResourcesTest, RootIsSettableAndDefaultsBesideTheProgram) {
    BuiltinResources res;
    // This link is Linux's name for the running executable, so the expected folder does not depend
    // on the working directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(res.Root(), program.parent_path() / "Resources");
    EXPECT_EQ(BuiltinResources::ProgramFolder(), program.parent_path());
    EXPECT_FALSE(res.Resolve("Font/English", ResourceKind::Font).has_value());
    // The same object finds the font it missed a moment ago, so a miss must not be remembered
    // across a change of root.
    res.SetRoot(root_);
    EXPECT_TRUE(res.Resolve("Font/English", ResourceKind::Font).has_value());
}

// A program that moves its folders finds its files through every default-rooted reader made
// afterwards; one made before keeps the root it was given.
TEST_F(BuiltinResourcesTest, DefaultRootFollowsTheProgramFolderSetByTheProgram) {
    const BuiltinResources before;
    // The folder is shared by the whole process, so the results are gathered into locals and the
    // setting is undone before anything is checked. An ASSERT placed in between could return early
    // and leave later tests with this root.
    Paths::SetProgramDir(root_.parent_path().string());
    const BuiltinResources after;
    const std::filesystem::path root = BuiltinResources::DefaultRoot();
    const std::filesystem::path folder = BuiltinResources::ProgramFolder();
    const std::optional<std::string> text = after.ReadText("Language/Bom");
    // The earlier reader still looks beside the test program, where this font is not expected,
    // although the setting has changed by now.
    const bool beforeFinds = before.Resolve("Font/English", ResourceKind::Font).has_value();
    Paths::SetProgramDir("");

    EXPECT_EQ(root, root_);
    EXPECT_EQ(folder, root_.parent_path());
    EXPECT_EQ(after.Root(), root_);
    EXPECT_EQ(text, "hello");
    EXPECT_FALSE(beforeFinds);
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(BuiltinResources().Root(), program.parent_path() / "Resources")
        << "an unset program folder is the running program's again";
}

}  // namespace
}  // namespace engine::test
