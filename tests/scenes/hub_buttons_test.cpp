// The hub's buttons for parts of the game that are not built yet: each plays the button sound,
// logs one line, opens no loading screen and leaves the player in the aquarium; the studio
// buttons put their tip marker away for the day. (The capsule machine's button opens its scene:
// tests/scenes/capsule_machine_test.cpp; the game button opens the mini-game chooser:
// tests/scenes/chooser_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

struct LaterButton {
    const char* button;  // under "BtnContainer"
    const char* tipKey;  // the day's tip flag it stores, or nullptr
};

TEST(HubButtons, ButtonsOfPartsStillToComeSayThatOnceAndStayInTheAquarium) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    const LaterButton buttons[] = {
        {"photoBtn", nullptr},
    };
    for (const LaterButton& row : buttons) {
        SCOPED_TRACE(row.button);
        h.Logs().Clear();
        h.ClearSounds();
        ASSERT_TRUE(h.Tap(Button(row.button)));
        h.Step(0.5);
        EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "main") << "no loading screen";
        EXPECT_GE(h.CountSound("button"), 1);
        int said = 0;
        for (const engine::LogLine& line : h.Logs().Lines())
            if (line.text.rfind("MainUI:", 0) == 0) ++said;
        EXPECT_EQ(said, 1) << "one line about the missing part";
        if (row.tipKey) {
            EXPECT_EQ(h.PrefInt(row.tipKey), 1);
            EXPECT_FALSE(h.Active(Button(std::string(row.button) + "/tip")));
        }
    }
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
