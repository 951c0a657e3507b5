// Reading the scene records file's lines into scene records.
#include <gtest/gtest.h>

#include <functional>

#include "game/resources/resources_manager.h"
#include "game/util/txt_encryption.h"
#include "tests/game/support/scene_bundles.h"

namespace shell {
namespace {

using Paths = std::vector<std::string>;

// Checks how lines of scene records become entries of sceneMap, and what happens when the records
// file is damaged, useless or absent. The first two tests hand lines straight to Init, without a
// file; the others go through the manager's own reading and wait for RecordsRead. A line is a
// scene name followed by enciphered bundle paths, separated by single spaces, and the paths are
// sorted into atlases and node-template bundles. Any fault in the file itself must end in the
// logical scene "damaged", told once.
TEST(SceneRecordsTest, LinesGiveRecords) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    const TxtEncryption& cipher = TxtEncryption::Instance();
    auto E = [&](const std::string& s) { return cipher.Encrypt(s); };

    struct Case {
        std::string line;
        std::string scene;  // "" when no record is expected
        Paths resName;
        Paths prefabsName;
    };
    const Case cases[] = {
        {"main " + E("Atlas/mainatlas.ab") + " " + E("Prefabs/mainprefabs.ab"), "main",
         {"Atlas/mainatlas.ab"}, {"Prefabs/mainprefabs.ab"}},
        // Order in the file is kept; a path already listed is skipped.
        {"dress " + E("Prefabs/dressprefabs.ab") + " " + E("Atlas/dressatlas.ab") + " " +
             E("Atlas/commonatlas2.ab") + " " + E("Atlas/dressatlas.ab"),
         "dress", {"Atlas/dressatlas.ab", "Atlas/commonatlas2.ab"}, {"Prefabs/dressprefabs.ab"}},
        // Only a name: two empty lists.
        {"start", "start", {}, {}},
        // Two spaces make an empty field, which names nothing.
        {"egg  " + E("Prefabs/eggprefabs.ab"), "egg", {}, {"Prefabs/eggprefabs.ab"}},
        // A field that does not decipher is used as it is.
        {"fishing Atlas/fishingatlas.ab " + E("Prefabs/fishingprefabs.ab"), "fishing",
         {"Atlas/fishingatlas.ab"}, {"Prefabs/fishingprefabs.ab"}},
        // A path naming neither kind is ignored.
        {"jumpgame " + E("Sounds/jump.ab") + " garbage", "jumpgame", {}, {}},
        // A path with both words is a node-template bundle in the records.
        {"photogame " + E("Prefabs/atlasprefabs.ab"), "photogame", {}, {"Prefabs/atlasprefabs.ab"}},
        // An empty name: the line is skipped.
        {" " + E("Atlas/mainatlas.ab"), "", {}, {}},
        {"", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // One manager serves all the cases, so the map is emptied for the size and emptiness
        // checks to speak of the current line alone.
        rm->sceneMap.clear();
        rm->Init({c.line});
        if (c.scene.empty()) {
            EXPECT_TRUE(rm->sceneMap.empty());
            continue;
        }
        // Stops the test before at(), which throws when the scene is not in the map.
        ASSERT_EQ(rm->sceneMap.size(), 1u);
        const SceneInfor& info = rm->sceneMap.at(c.scene);
        EXPECT_EQ(info.resName, c.resName);
        EXPECT_EQ(info.prefabsName, c.prefabsName);
    }
}

TEST(SceneRecordsTest, RepeatedSceneKeepsTheFirstAndSaysSo) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    const TxtEncryption& cipher = TxtEncryption::Instance();
    engine::LogCapture log;
    rm->Init({"main " + cipher.Encrypt("Prefabs/mainprefabs.ab"),
              "main " + cipher.Encrypt("Prefabs/otherprefabs.ab")});
    // The two records differ in their path, which shows that the second is dropped whole and not
    // merged into the first.
    EXPECT_EQ(rm->sceneMap.at("main").prefabsName, Paths{"Prefabs/mainprefabs.ab"});
    EXPECT_TRUE(log.Contains("main has two records"));
}

TEST(SceneRecordsTest, DamagedFileGivesLogLinesNotACrash) {
    test::BundleFolder folder;
    std::string junk = "\x01\xff\xfe main \x00\x00 Common ";
    // Adds zero bytes, doubled spaces, blank lines with both kinds of line ending, a 500-character
    // field and a byte pair that is not valid UTF-8.
    junk += std::string(3, '\0') + "Common  \n\n\r\n" + std::string(500, 'A') + " \xc3\x28";
    folder.WriteRecordsText(junk);
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    // RecordsRead tells that the reading is over, not that it succeeded; it becomes true for a
    // damaged or missing file as well.
    ASSERT_TRUE(f.RunUntil([&] { return rm->RecordsRead(); }));
    f.Frames(3);
    EXPECT_EQ(rm->DamagedFile(), ResourcesManager::TxtPath());
    // The capture starts after the damage has been logged, so the zero counts below concern only
    // what ChangeScene adds.
    engine::LogCapture log;
    rm->ChangeScene("start", false, false);
    EXPECT_EQ(log.Count("未找到对应场景"), 0) << "after the damage is told no change goes on";
    EXPECT_EQ(log.Count("damaged"), 0) << "the damage is told once";
    EXPECT_EQ(ResourcesManager::CurrentSceneName(), "damaged");
}

// Records that read but do not hold what the game needs are damaged files too, each told in
// one line naming the records file.
TEST(SceneRecordsTest, RecordsThatCannotServeTheGameAreDamage) {
    struct Case {
        const char* what;
        // A function and not a finished string, because the text must be enciphered inside the
        // loop, after the shared cipher has been given its test key.
        std::function<std::string()> text;
        const char* why;
    };
    const auto line = [](const std::string& name, const std::vector<std::string>& paths) {
        std::string text = name;
        for (const std::string& p : paths) text += " " + TxtEncryption::Instance().Encrypt(p);
        return text + "\n";
    };
    const Case cases[] = {
        {"cut in the middle of a path",
         [&] {
             const std::string whole =
                 line("Common", {"Atlas/commonatlas.ab", "Prefabs/commonprefabs.ab"});
             // The ten characters cut off are the newline and the last nine of the second
             // enciphered path; the name and the first path stay whole.
             return whole.substr(0, whole.size() - 10);
         },
         "a path of the record Common does not decipher"},
        {"enciphered with another key",
         [&] {
             // A separate cipher object, so its key does not disturb the shared instance that the
             // manager deciphers with.
             TxtEncryption other;
             other.SetEncryptKey("Zz99");
             return "Common " + other.Encrypt("Prefabs/commonprefabs.ab") + "\n";
         },
         "a path of the record Common does not decipher"},
        {"not Base64", [] { return std::string("Common %%%%\n"); },
         "a path of the record Common does not decipher"},
        {"no common node-template bundle", [&] { return line("Common", {"Atlas/commonatlas.ab"}); },
         "it names no common node-template bundle"},
        {"empty", [] { return std::string(); }, "it names no common node-template bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::BundleFolder folder;
        test::SceneFixture f;
        // Has to come before c.text(), which enciphers with this instance; a different key there
        // would make even the well-formed cases fail to decipher.
        TxtEncryption::Instance().SetEncryptKey(test::kTestCipherKey);  // the run's cipher
        folder.WriteRecordsText(c.text());
        engine::LogCapture log;
        ResourcesManager* rm = f.AddManager();
        ASSERT_TRUE(f.RunUntil([&] { return rm->RecordsRead(); }));
        EXPECT_EQ(rm->DamagedFile(), ResourcesManager::TxtPath());
        // The closing bracket is part of the match, so the whole reason is compared and not just
        // its beginning.
        EXPECT_EQ(log.Count("the game's files are damaged: " + ResourcesManager::TxtPath() + " (" +
                            c.why + ")"),
                  1);
        EXPECT_EQ(ResourcesManager::CurrentSceneName(), "damaged");
    }
}

TEST(SceneRecordsTest, MissingFileLeavesNoRecords) {
    test::BundleFolder folder;
    test::SceneFixture f;
    // Capturing begins before the manager is added, so the line count below covers its whole run,
    // from start to the failed read.
    engine::LogCapture log;
    ResourcesManager* rm = f.AddManager();
    ASSERT_TRUE(f.RunUntil([&] { return rm->RecordsRead(); }));
    EXPECT_TRUE(rm->sceneMap.empty());
    // Counts every captured line, so the missing file may cause no second message of any kind.
    EXPECT_EQ(log.Lines().size(), 1u);
    // The match ends at the colon because the detail after it is left open.
    EXPECT_EQ(log.Count("the game's files are damaged: " + ResourcesManager::TxtPath() +
                        " (the scene records could not be read: "),
              1);
    EXPECT_EQ(ResourcesManager::CurrentSceneName(), "damaged");
}

}  // namespace
}  // namespace shell
