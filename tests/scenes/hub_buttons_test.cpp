// The hub's scene buttons: every scene they open is in the game, the makeup and camera buttons
// lead out and back. (The capsule machine: tests/scenes/capsule_machine_test.cpp; the mini-game
// chooser: tests/scenes/chooser_test.cpp; the shops, rewards and nursery: their own tests.)
#include <gtest/gtest.h>

#include <string>

#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Every scene a hub button opens has its record in the baked game, so no button of the hub
// falls back to the "not in the game yet" line (the handlers' table of scene names is in
// tests/game/home/hub/hub_buttons_test.cpp, which runs without records).
TEST(HubButtons, EverySceneTheHubOpensIsInTheGame) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    ASSERT_NE(resources, nullptr);
    for (const char* scene : {"egg", "makeup", "dress", "petgame", "petcollect", "babygame", "photoscene"})
        EXPECT_TRUE(resources->sceneMap.contains(scene)) << scene;
}

// The camera's tap leaves the aquarium for the photo scene with the shot, and says nothing is
// missing.
TEST(HubButtons, TheCameraOpensThePhotoSceneWithoutAMissingLine) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    h.Logs().Clear();
    ASSERT_TRUE(h.Tap(Button("photoBtn")));
    EXPECT_TRUE(h.StepUntil([&] { return shell::ResourcesManager::CurrentSceneName() == "photoscene" && !h.AdvertShowing(); }, 30));
    for (const engine::LogLine& line : h.Logs().Lines())
        EXPECT_EQ(line.text.find("not in the game yet"), std::string::npos) << line.text;
}

TEST(HubButtons, TheMakeupButtonOpensTheStudioWhoseHomeButtonLeadsBack) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(h.Tap(Button("makeBtn")));
    EXPECT_EQ(h.PrefInt("makeBtnTip"), 1);
    EXPECT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "loading"; }, 2));
    ASSERT_TRUE(h.StepUntil([&] { return shell::ResourcesManager::CurrentSceneName() == "makeup" && !h.AdvertShowing(); }, 30));
    h.Step(1.0);
    ASSERT_TRUE(h.Tap("Canvas/UI/QuitBtn"));
    EXPECT_TRUE(h.StepUntil([&] { return shell::ResourcesManager::CurrentSceneName() == "main" && !h.AdvertShowing(); }, 30));
}

}  // namespace
}  // namespace scenes::test
