// Leaving the aquarium while its timers and tweens are still running: the fish's food payout,
// a fish and a creature arriving under the light beam, coins in flight, the tool tweens. Nothing
// may call into the freed tank afterwards (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include "game/home/main_game.h"
#include "game/home/main_ui.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

TEST(Teardown, LeavingTheTankWithTimersPendingCallsNothingThatIsGone) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        home::MainGame* tank = TankOf(h);
        ASSERT_NE(tank, nullptr);
        // Items arriving under the light wake up 1.5 s (fish) and 2 s (creature) later.
        tank->GenerateGood("fish3", true);
        tank->GenerateGood("creatures_2", true);
        engine::Node* fish = WaitForWish(h, "food", 41);
        ASSERT_NE(fish, nullptr);
        // A tap feeds it over one second; coins fly from the coin button too.
        ASSERT_TRUE(TapClear(h, fish));
        h.Step(0.35);
        HubOf(h)->GenerateFishGold(30, fish->GetPosition());
        tank->ShowTipClean();
        h.Step(0.2);
        // Mid-way through all of it, the scene goes.
        ASSERT_TRUE(h.ChangeScene("start"));
        h.Step(3);
        EXPECT_EQ(h.Find("Game/BG/allfish"), nullptr);
        ASSERT_TRUE(h.OpenMain());
    }
    // A restart straight from the busy tank.
    engine::Node* fish = TankFish(h).at(0);
    TapClear(h, fish);
    h.Shutdown();
    ASSERT_TRUE(h.Boot());
    h.Step(2);
}

}  // namespace
}  // namespace scenes::test
