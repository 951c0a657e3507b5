// The "[PluginManager]" node: one for the run, made on first use, surviving
// scene changes; device objects, quitting and the audio hook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/prefs/prefs.h"
#include "game/platform/android_helper.h"
#include "tests/game/platform/platform_test_support.h"

namespace platform::test {
namespace {

TEST(PluginManagerNode, FirstAccessMakesOneSurvivingNode) {
    PlatformFixture f;
    PluginManager* manager = PluginManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetNode()->GetName(), "[PluginManager]");
    // Nodes of the persistent scene survive a scene change, which is what makes one manager last
    // for the run.
    EXPECT_EQ(manager->GetNode()->GetScene(), &f.engine.Scenes().Persistent());
    EXPECT_EQ(PluginManager::Instance(), manager);

    // A second node with the component (a scene's layout, say) removes
    // itself and leaves the first in place.
    engine::Node* other = f.scene->CreateRoot("[PluginManager]");
    // The duplicate goes away within AddComponent itself, so its node is already dead on the next
    // line; the returned pointer must not be kept.
    other->AddComponent<PluginManager>();
    EXPECT_FALSE(other->IsAlive());
    EXPECT_EQ(PluginManager::Instance(), manager);

    // The answers reach the surviving node, not the destroyed copy.
    bool granted = false;
    manager->OnPermissionAction = [&](bool g) { granted = g; };
    // Messages are addressed by node name, and the destroyed copy had the same one, so this proves
    // that the name still leads to the first node.
    f.bridge().SendMessage("[PluginManager]", "onPermissionGranted", "100");
    f.Frame();
    EXPECT_TRUE(granted);
}

TEST(PluginManagerNode, ANodeFromALayoutBecomesTheInstance) {
    PlatformFixture f;
    engine::Node* node = f.scene->CreateRoot("[PluginManager]");
    auto* placed = node->AddComponent<PluginManager>();
    // Instance() takes the placed component and makes no second node, and the node has moved from
    // its scene to the persistent one.
    EXPECT_EQ(PluginManager::Instance(), placed);
    EXPECT_EQ(node->GetScene(), &f.engine.Scenes().Persistent());
}

TEST(PluginManagerNode, QuitGameAsksTheActivityToQuit) {
    PlatformFixture f;
    // Quitting saves the preferences, so a store limited to this scope is put in place first to
    // keep the test's writes away from the real one.
    engine::ScopedPrefsStore store;
    engine::LogCapture log;
    PluginManager::Instance()->QuitGame();
    EXPECT_TRUE(f.engine.QuitRequested());
    EXPECT_EQ(log.Count("quitGame: preferences saved"), 1);
}

TEST(PluginManagerNode, SpecialSoundPlayerIsOneChild) {
    PlatformFixture f;
    PluginManager* manager = PluginManager::Instance();
    engine::Node* player = manager->SpecialSoundPlayerNode();
    ASSERT_NE(player, nullptr);
    // The node's name is spelled this way in the code, and a lookup by name has to match it
    // exactly.
    EXPECT_EQ(player->GetName(), "SpecilSoundPlayer");
    EXPECT_EQ(player->GetParent(), manager->GetNode());
    EXPECT_EQ(manager->SpecialSoundPlayerNode(), player);
    // Asking twice must not add a second child.
    EXPECT_EQ(manager->GetNode()->GetChildCount(), 1u);
}

TEST(AndroidHelperObjects, FoundByClassNameAndKeptPerRun) {
    // The helper keeps its objects in static state, which outlives an engine. The second pass
    // shows that objects from the first are not reused with a new bridge.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        PlatformFixture f;  // a new platform side: kept objects are looked up again
        const std::string pictures = (std::filesystem::temp_directory_path() /
                                      ("coral-platform-" + std::to_string(getpid()))).string();
        // Set before any call, because getSdCardPath answers with this directory below.
        engine::Paths::SetPictures(pictures);
        engine::LogCapture log;
        engine::JavaObject internal = AndroidHelper::getInternalAndroidObject();
        ASSERT_FALSE(internal.IsNull());
        EXPECT_EQ(AndroidHelper::getInternalAndroidObject(), internal);
        // Two calls of the getter and one lookup line: the second returns the kept object.
        EXPECT_EQ(log.Count("getInternalAndroidObject1: com.common.android.ext.InternalInterfaceManager"), 1);
        EXPECT_EQ(internal.Call<std::string>("getSdCardPath"), pictures);
        EXPECT_FALSE(AndroidHelper::getAdsManagerAndroidObject().IsNull());
        EXPECT_FALSE(AndroidHelper::getAnalyticsManagerAndroidObject().IsNull());
        EXPECT_FALSE(AndroidHelper::getMoregamesManagerAndroidObject().IsNull());
        EXPECT_FALSE(AndroidHelper::getPermissionManagerAndroidObject().IsNull());
        EXPECT_EQ(AndroidHelper::Instance().getAndroidJavaObject(), AndroidHelper::getObj());
        EXPECT_FALSE(AndroidHelper::getObj().IsNull());
        std::error_code ignored;
        // With an error code remove_all does not throw, so a directory that was never created does
        // no harm here.
        std::filesystem::remove_all(pictures, ignored);
        // The pictures path is a global setting and is cleared so that later tests do not inherit
        // it.
        engine::Paths::SetPictures({});
    }
}

}  // namespace
}  // namespace platform::test
