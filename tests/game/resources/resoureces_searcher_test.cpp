// Lookups by name over the bundles of a loaded logical scene.
#include "game/resources/resoureces_searcher.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/resources/resources_manager.h"
#include "tests/game/support/scene_bundles.h"

namespace shell::test {
namespace {

// Loads one logical scene from real bundle files and checks that the searcher finds sprites,
// templates and textures by name in it. The searcher is handed no manager: it works on the one
// that is running, so each fixture test calls LoadMain first and compares the answers with entries
// taken straight from that manager's maps. Misses must give null and leave a log line naming what
// was sought. The last test runs without a manager.
class ResourecesSearcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // "btn" is both a common and a scene sprite; "bg" is in both scene
        // atlases, mainatlas queued first.
        folder.WriteAtlas("Atlas/commonatlas.ab", {"btn", "coin"});
        folder.WritePrefabs("Prefabs/commonprefabs.ab", {{"Tip", RootLayout("Tip", "UIContainer")}});
        folder.WriteAtlas("Atlas/mainatlas.ab", {"bg", "btn", "fish1"});
        folder.WriteAtlas("Atlas/tankatlas.ab", {"bg", "tank"});
        folder.WritePrefabs("Prefabs/mainprefabs.ab",
                            {{"UI", RootLayout("UI", "UIContainer", "hub")},
                             {"Game", RootLayout("Game", "GameContainer")}});
        folder.WriteRecords({{"Common", "Atlas/commonatlas.ab", "Prefabs/commonprefabs.ab"},
                             {"main", "Atlas/mainatlas.ab", "Atlas/tankatlas.ab", "Prefabs/mainprefabs.ab"}});
    }
    ResourcesManager* LoadMain() {
        ResourcesManager* rm = f.AddManager();
        rm->ChangeScene("main", false, false);
        // The scene name alone is not enough to wait for: the common lookups also need the common
        // bundle, so the wait goes on until both are there.
        EXPECT_TRUE(f.RunUntil([rm] {
            return ResourcesManager::CurrentSceneName() == "main" && rm->commonAssetBundle != nullptr;
        }));
        return rm;
    }
    const engine::SpritePtr& Sprite(const OrderedMap<engine::SpritePtr>& map, const std::string& key) {
        const engine::SpritePtr* s = map.Find(key);
        EXPECT_NE(s, nullptr) << key;
        // The function returns a reference, so a missing key needs an object that outlives the
        // call. The static null serves for that, and the test carries on after the recorded
        // failure.
        static const engine::SpritePtr kNone;
        return s ? *s : kNone;
    }

    BundleFolder folder;
    SceneFixture f;
};

TEST_F(ResourecesSearcherTest, SpritesByBareNameGroupAndCommonFirst) {
    ResourcesManager* rm = LoadMain();
    const ResourecesSearcher& search = ResourecesSearcher::Instance();
    const engine::SpritePtr& commonBtn = Sprite(rm->commonSpritesMap, "Common/btn");
    const engine::SpritePtr& mainBtn = Sprite(rm->spritesMap, "main/btn");
    const engine::SpritePtr& mainBg = Sprite(rm->spritesMap, "main/bg");
    const engine::SpritePtr& tankBg = Sprite(rm->spritesMap, "tank/bg");
    ASSERT_NE(mainBg, tankBg);

    struct Case {
        const char* name;
        // A reference into the manager's maps, valid here because no scene change touches them
        // while the cases run.
        const engine::SpritePtr& expected;
    };
    const Case cases[] = {
        {"fish1", Sprite(rm->spritesMap, "main/fish1")},
        {"main/fish1", Sprite(rm->spritesMap, "main/fish1")},
        {"Main/fish1", Sprite(rm->spritesMap, "main/fish1")},  // the group in any case
        {"btn", commonBtn},                                     // common before scene
        {"Common/btn", commonBtn},
        {"common/btn", commonBtn},
        {"main/btn", mainBtn},
        {"bg", mainBg},  // the bundle queued first wins
        {"tank/bg", tankBg},
        {"main/fish1/extra", Sprite(rm->spritesMap, "main/fish1")},  // only two segments count
    };
    for (const Case& c : cases) EXPECT_EQ(search.GetSprite(c.name), c.expected) << c.name;

    engine::LogCapture log;
    EXPECT_EQ(search.GetSprite("shark"), nullptr);
    // "fish1" exists, but in the main atlas: a group that lacks the sprite gives null and does not
    // fall back to other bundles.
    EXPECT_EQ(search.GetSprite("tank/fish1"), nullptr);
    EXPECT_TRUE(log.Contains("未找到shark资源"));
}

TEST_F(ResourecesSearcherTest, TemplatesTexturesAndTheCommonBundle) {
    ResourcesManager* rm = LoadMain();
    const ResourecesSearcher& search = ResourecesSearcher::Instance();
    ObjectPtr ui = search.GetObject("UI", true);
    ASSERT_TRUE(ui);
    ASSERT_TRUE(ui->IsTemplate());
    EXPECT_EQ(ui->nodeTemplate->GetName(), "UI");
    // Compared as pointers: the bare name, the grouped name and either flag have to lead to one
    // shared object.
    EXPECT_EQ(search.GetObject("main/UI", false), ui);  // the flag changes nothing
    EXPECT_EQ(search.GetObject("Main/UI"), ui);

    ObjectPtr tip = search.GetCommonObject("Tip");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->IsTemplate());

    // The next line dereferences begin(), which is undefined on an empty map, so the test has to
    // stop here if there are no textures.
    ASSERT_FALSE(rm->textureMap.empty());
    // Taking whichever entry comes first keeps the test free of assumptions about how textures are
    // named.
    const auto& [textureName, texture] = *rm->textureMap.begin();
    EXPECT_EQ(search.GetTexture2D(textureName), texture);

    engine::LogCapture log;
    EXPECT_EQ(search.GetObject("Shop"), nullptr);
    EXPECT_TRUE(log.Contains("找不到Shop"));
    EXPECT_EQ(search.GetCommonObject("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("找不到Common中Nope"));
    EXPECT_EQ(search.GetTexture2D("nope"), nullptr);
}

TEST(ResourecesSearcher, WithoutAResourcesManagerEveryLookupIsNone) {
    SceneFixture f;
    engine::LogCapture log;
    const ResourecesSearcher& search = ResourecesSearcher::Instance();
    EXPECT_EQ(search.GetSprite("btn"), nullptr);
    EXPECT_EQ(search.GetObject("UI"), nullptr);
    EXPECT_EQ(search.GetCommonObject("Tip"), nullptr);
    EXPECT_EQ(search.GetTexture2D("bg"), nullptr);
    // Four lookups, four lines: each kind reports the absent manager itself, and none stays silent
    // or reports twice.
    EXPECT_EQ(log.Count("no ResourcesManager is running"), 4);
}

}  // namespace
}  // namespace shell::test
