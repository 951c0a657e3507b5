// Scene changes end to end over real bundle files: the launch chain, the
// loading screen, lookups, and the repairs for missing and damaged bundles.
#include "game/resources/resources_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/scenes/game_container.h"
#include "game/scenes/ui_container.h"
#include "tests/game/support/scene_bundles.h"

namespace shell {
namespace {

// Writes a small game of real bundle files and a records file, then runs a ResourcesManager over
// it frame by frame. WriteGame fills the folder before a manager exists; Launch brings the game to
// "start", and WaitFor waits for a later scene. The tests judge a change by the scene nodes it
// leaves, the manager's sprite, texture and object lookups, and the captured log. The damage cases
// spoil the folder between SetUp and Launch, so the manager meets the fault in the middle of a
// scene change.
const char* const kLoadingPage =
    R"({"name": "TransitionScene", "components": [{"type": "TransitionSceneExt"}],
        "children": [{"name": "loading"}]})";

// Common bundles, "start" and "main" (two atlases sharing the sprite "bg").
void WriteGame(test::BundleFolder& folder) {
    folder.WriteAtlas("Atlas/commonatlas.ab", {"btn", "coin"});
    folder.WritePrefabs("Prefabs/commonprefabs.ab", {{"TransitionScene", kLoadingPage}});
    folder.WriteAtlas("Atlas/startatlas.ab", {"bg", "logo_English"});
    folder.WritePrefabs("Prefabs/startprefabs.ab",
                        {{"UI", test::RootLayout("UI", "UIContainer", "page")},
                         {"Game", test::RootLayout("Game", "GameContainer")}});
    // "btn" repeats a common sprite and "bg" repeats one in the start and tank atlases, so lookups
    // have to choose between bundles. "fish1" is in this atlas alone and has a single answer.
    folder.WriteAtlas("Atlas/mainatlas.ab", {"bg", "btn", "fish1"});
    folder.WriteAtlas("Atlas/tankatlas.ab", {"bg", "tank"});
    folder.WritePrefabs("Prefabs/mainprefabs.ab",
                        {{"UI", test::RootLayout("UI", "UIContainer", "hub")},
                         {"Game", test::RootLayout("Game", "GameContainer", "allfish")}});
    // The order inside a row matters: mainatlas.ab stands before tankatlas.ab, and the lookup test
    // relies on that for the bare name "bg".
    folder.WriteRecords({{"Common", "Atlas/commonatlas.ab", "Prefabs/commonprefabs.ab"},
                         {"start", "Atlas/startatlas.ab", "Prefabs/startprefabs.ab"},
                         {"main", "Atlas/mainatlas.ab", "Atlas/tankatlas.ab", "Prefabs/mainprefabs.ab"}});
}

// Index of the first captured line containing `fragment`, or -1.
int LineOf(const engine::LogCapture& log, const std::string& fragment) {
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
}

class ResourcesManagerTest : public ::testing::Test {
protected:
    void SetUp() override { WriteGame(folder); }
    // Opens the launch scene and waits for the logical scene `name`.
    ResourcesManager* Launch() {
        // AddManager is not called on this route: one frame after "launch" is loaded, Instance()
        // is expected to give a manager.
        f.engine->Scenes().LoadScene("launch");
        f.Frames(1);
        ResourcesManager* rm = ResourcesManager::Instance();
        // ASSERT_NE needs a function returning void, so a null manager is only recorded here and
        // callers check the returned pointer themselves before using it.
        EXPECT_NE(rm, nullptr);
        EXPECT_TRUE(f.RunUntil([] { return ResourcesManager::CurrentSceneName() == "start"; }));
        return rm;
    }
    // Both conditions are needed: the logical name says which game scene is in force, while the
    // engine's active scene tells that the loading screen, TransitionScene, has been left.
    bool WaitFor(const std::string& scene) {
        return f.RunUntil([&] {
            return ResourcesManager::CurrentSceneName() == scene && f.ActiveSceneName() == "GameScene";
        });
    }

    // Declared before the fixture, the folder is built first and destroyed last, so it outlives
    // the engine that reads from it.
    test::BundleFolder folder;
    test::SceneFixture f;
};

TEST_F(ResourcesManagerTest, ChangeBeforeTheRecordsAreReadIsCarriedOutOnceTheyAre) {
    engine::LogCapture log;
    ResourcesManager* rm = f.AddManager();
    rm->ChangeScene("start", false, false);  // Start has not run: nothing is read yet
    EXPECT_FALSE(rm->RecordsRead());
    // The request alone must not move the logical name; it stays at "launch" until the change is
    // really carried out.
    EXPECT_EQ(ResourcesManager::CurrentSceneName(), "launch");
    ASSERT_TRUE(WaitFor("start"));

    EXPECT_NE(f.engine->Scenes().Find("Canvas/UI/page"), nullptr);
    EXPECT_NE(f.engine->Scenes().Find("Game"), nullptr);
    EXPECT_EQ(rm->allCount, 0);
    EXPECT_FLOAT_EQ(rm->loadData->progress, 1.0f);
    // Atlases before templates, then the end, then the bundles are closed.
    const int atlas = LineOf(log, "LoadRes startatlas.ab 完成");
    const int prefabs = LineOf(log, "LoadPrafeb startprefabs.ab 完成");
    const int all = LineOf(log, "Load All 完成");
    const int closed = LineOf(log, "释放 startatlas.ab 镜像内存");
    // Testing only the first index against 0 is enough. A missing later line gives -1, and the
    // strict comparison with the index before it then fails.
    EXPECT_GE(atlas, 0);
    EXPECT_LT(atlas, prefabs);
    EXPECT_LT(prefabs, all);
    EXPECT_LT(all, closed);
    EXPECT_TRUE(log.Contains("释放 startprefabs.ab 镜像内存"));
    EXPECT_TRUE(log.Contains("释放内存和资源"));
}

TEST_F(ResourcesManagerTest, LaunchThenLoadingScreenToMainWithLookups) {
    ResourcesManager* rm = Launch();
    ASSERT_NE(rm, nullptr);
    // In the persistent scene the manager outlives the replacement of the active scene, so `rm`
    // stays usable through the change below.
    EXPECT_EQ(f.engine->Scenes().Find("ResourcesManager")->GetScene(), &f.engine->Scenes().Persistent());

    rm->ChangeScene("main", true, false);
    // A single frame catches the state in between: the loading screen is up while "main" is still
    // to come.
    f.Frames(1);
    EXPECT_EQ(f.ActiveSceneName(), "TransitionScene");
    EXPECT_EQ(ResourcesManager::CurrentSceneName(), "loading");
    EXPECT_NE(f.engine->Scenes().Find("Canvas/TransitionScene/loading"), nullptr)
        << "the loading page comes from the common bundle";
    ASSERT_TRUE(WaitFor("main"));
    EXPECT_NE(f.engine->Scenes().Find("Canvas/UI/hub"), nullptr);
    EXPECT_NE(f.engine->Scenes().Find("Game/allfish"), nullptr);

    // A key is the bundle's file name without "atlas.ab", then the sprite: mainatlas.ab gives
    // "main/bg" and tankatlas.ab gives "tank/bg". The common map writes its group as "Common".
    const engine::SpritePtr mainBg = *rm->spritesMap.Find("main/bg");
    const engine::SpritePtr tankBg = *rm->spritesMap.Find("tank/bg");
    const engine::SpritePtr commonBtn = *rm->commonSpritesMap.Find("Common/btn");
    const engine::SpritePtr mainBtn = *rm->spritesMap.Find("main/btn");
    // If the two "bg" sprites were the same object, the cases below could not show which bundle a
    // lookup had chosen.
    ASSERT_NE(mainBg, tankBg);
    struct Case {
        const char* name;
        engine::SpritePtr expected;
    };
    const Case cases[] = {
        {"bg", mainBg},  // the bundle queued first wins a bare name
        {"tank/bg", tankBg},
        {"Tank/bg", tankBg},  // groups are compared in lower case
        {"btn", commonBtn},   // common sprites come first for a bare name
        {"Common/btn", commonBtn},
        {"common/btn", commonBtn},
        {"main/btn", mainBtn},
        {"Main/btn", mainBtn},
        {"main/btn/extra", mainBtn},  // only two segments count
        {"fish1", *rm->spritesMap.Find("main/fish1")},
        {"logo_English", nullptr},  // "start" was unloaded by this change
        {"start/bg", nullptr},
        {"main/coin", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps a message from an earlier lookup from counting for
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(rm->GetSprite(c.name), c.expected);
        // The comparison works both ways: a miss has to log its message, and a hit must not.
        EXPECT_EQ(log.Contains(std::string("未找到") + c.name + "资源"), c.expected == nullptr);
    }

    EXPECT_NE(rm->GetTexture2D("mainatlas.ab_0"), nullptr);
    EXPECT_EQ(rm->GetTexture2D("startatlas.ab_0"), nullptr);
    ObjectPtr ui = rm->GetObject("UI");
    ASSERT_NE(ui, nullptr);
    // The bare and the grouped name must give the very same object, not two wrappers of one
    // template.
    EXPECT_EQ(ui, rm->GetObject("Main/UI"));
    // Both "start" and "main" have a template called "UI", but only main's has the child "hub";
    // start's has "page".
    EXPECT_NE(ui->nodeTemplate->FindChild("hub"), nullptr);
    {
        engine::LogCapture log;
        EXPECT_EQ(rm->GetObject("Shop"), nullptr);
        EXPECT_TRUE(log.Contains("找不到Shop，请检查名字或查看ab原始资源"));
        EXPECT_NE(rm->GetCommonObject("TransitionScene"), nullptr);
        EXPECT_EQ(rm->GetCommonObject("Shop"), nullptr);
        EXPECT_TRUE(log.Contains("找不到Common中Shop，请检查名字或查看ab原始资源"));
    }
}

// A damaged installation stops the change where it is found and tells it once, naming the file:
// the records for a scene they do not list, or the bundle that cannot be opened. The logical
// scene is "damaged" from then on and no later load goes on (the page itself belongs to the
// pages' library, which these tests do not link).
struct DamageCase {
    const char* what;
    bool withLoadingScreen;
    std::function<void(test::BundleFolder&)> damage;
    const char* scene;  // the change asked for
    const char* file;   // the file named, under the bundle folder
    // Matched as the beginning of the reason, without the closing bracket, so an empty text
    // accepts whatever reason is logged for that file.
    const char* why;
};

class DamagedInstallationTest : public ResourcesManagerTest,
                                public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedInstallationTest, StopsTheChangeAndNamesTheFileOnce) {
    const DamageCase& c = GetParam();
    // The cases touch no file or only files of "main", so Launch can still reach "start" and the
    // damage is met by the change requested afterwards.
    c.damage(folder);
    ResourcesManager* rm = Launch();
    ASSERT_NE(rm, nullptr);
    engine::LogCapture log;
    rm->ChangeScene(c.scene, c.withLoadingScreen, false);
    ASSERT_TRUE(f.RunUntil([] { return ResourcesManager::CurrentSceneName() == "damaged"; }));
    // Sixty more frames give a load that wrongly went on the time to change the scene name, build
    // the hub or log the damage again.
    f.Frames(60);
    const std::string file = (folder.BundleDir() / c.file).string();
    EXPECT_EQ(rm->DamagedFile(), file);
    // The first count takes in every damage line and the second only the expected one. Both being
    // 1 means that a single line was logged and that it names this file.
    EXPECT_EQ(log.Count("the game's files are damaged"), 1);
    EXPECT_EQ(log.Count("the game's files are damaged: " + file + " (" + c.why), 1);
    EXPECT_EQ(ResourcesManager::CurrentSceneName(), "damaged") << "no later load moves on";
    EXPECT_EQ(f.engine->Scenes().Find("Canvas/UI/hub"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInstallationTest,
    ::testing::Values(
        DamageCase{"a scene the records do not list", false, [](test::BundleFolder&) {}, "nowhere",
                   "SceneInfor/SceneInfor.txt", "it has no record of the scene nowhere"},
        DamageCase{"the same behind the loading screen", true, [](test::BundleFolder&) {},
                   "nowhere", "SceneInfor/SceneInfor.txt",
                   "it has no record of the scene nowhere"},
        DamageCase{"a missing atlas bundle", false,
                   [](test::BundleFolder& b) {
                       // Only the second of main's two atlases is removed, so the first can still
                       // be opened before the change has to stop.
                       std::filesystem::remove(b.BundleDir() / "Atlas/tankatlas.ab");
                   },
                   "main", "Atlas/tankatlas.ab", "cannot be opened"},
        DamageCase{"a truncated atlas bundle", true,
                   [](test::BundleFolder& b) { b.Truncate("Atlas/mainatlas.ab", 70); }, "main",
                   "Atlas/mainatlas.ab", ""},
        DamageCase{"an empty node-template bundle", false,
                   [](test::BundleFolder& b) { b.Truncate("Prefabs/mainprefabs.ab", 0); }, "main",
                   "Prefabs/mainprefabs.ab", ""}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the index is
        // used instead of the descriptions, which contain spaces.
        return "Case" + std::to_string(info.index);
    });

// No frame runs after the manager is added, so the common bundle cannot have arrived. The message
// differs from the one for a name that a loaded common bundle lacks.
TEST_F(ResourcesManagerTest, CommonObjectBeforeTheCommonBundleArrives) {
    ResourcesManager* rm = f.AddManager();
    engine::LogCapture log;
    EXPECT_EQ(rm->GetCommonObject("TransitionScene"), nullptr);
    EXPECT_TRUE(log.Contains("未加载Common资源,进入Assetbundle模式查看"));
}

TEST_F(ResourcesManagerTest, WebLoadReadsTheWholeFileAndOpensItFromMemory) {
    ResourcesManager* rm = f.AddManager();
    std::string opened;
    bool answered = false;
    rm->WebLoad("Atlas/mainatlas.ab", [&](ResourcesManager::BundlePtr ab) {
        // Set even for a null bundle, so that such an answer ends the wait and fails on the
        // comparison below instead of running out of frames.
        answered = true;
        if (ab) opened = ab->GetName() + ":" + std::to_string(ab->AllAssetNames(engine::AssetKind::Sprite).size());
    });
    ASSERT_TRUE(f.RunUntil([&] { return answered; }));
    // The name is the file name without its folder, and 3 counts the sprites bg, btn and fish1.
    EXPECT_EQ(opened, "mainatlas.ab:3");

    engine::LogCapture log;
    bool called = false;
    rm->WebLoad("Atlas/goneatlas.ab", [&](ResourcesManager::BundlePtr) { called = true; });
    // A callback that must not come cannot be waited for, so a fixed number of frames runs; the
    // log line then proves that the read did fail within them.
    f.Frames(20);
    EXPECT_FALSE(called) << "a failed read hands nothing on";
    EXPECT_TRUE(log.Contains("goneatlas.ab"));
}

}  // namespace
}  // namespace shell
