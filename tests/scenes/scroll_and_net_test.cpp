// The tank's sideways scroll through the hub's arrow buttons, and the fishing net pulled from
// its button onto a fish, which offers that fish for sale.
#include <gtest/gtest.h>

#include <string>

#include "game/home/fish.h"
#include "game/home/main_ui.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Runs the game twice in process, steering it mostly by taps and drags, and reads the outcome back
// from the scene nodes. The scroll test walks a table of taps in which a row starts from the place
// the row before left the tank, so the rows depend on their order. The net test follows one fish
// through a drag and then compares the sale page with the fish the hub holds.
struct ScrollStep {
    const char* button;  // under "changeBtn"
    float x;             // "BG" local x afterwards
    bool leftShown, rightShown;
};

TEST(TankScroll, TheArrowsScrollToEachSideAndBackWithTheFarArrowPutAway) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    // Passes the 2 s limit with 0.2 s to spare.
    h.Step(2.2);
    EXPECT_FALSE(h.Active(Button("leftBtn"))) << "the hub's arrows step aside after 2 s";
    EXPECT_FALSE(h.Active(Button("rightBtn")));
    ASSERT_TRUE(EnterDecorMode(h));
    engine::Node* bg = h.Find(Tank("BG"));
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->GetLocalPosition().x, 0.0f);

    // From 0 the right arrow leads to 7.68, two left taps lead back through 0 to -7.68, and a
    // right tap returns to 0. A row has to use an arrow that the row before left shown.
    const ScrollStep steps[] = {
        {"rightBtn", 7.68f, true, false},
        {"leftBtn", 0.0f, true, true},
        {"leftBtn", -7.68f, false, true},
        {"rightBtn", 0.0f, true, true},
    };
    for (const ScrollStep& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(h.Tap(Hub(std::string("changeBtn/") + step.button)));
        h.Step(0.1);
        EXPECT_NEAR(bg->GetLocalPosition().x, step.x, 1e-4);
        EXPECT_FLOAT_EQ(bg->GetLocalPosition().y, 0.0f);
        EXPECT_EQ(h.Active(Hub("changeBtn/leftBtn")), step.leftShown);
        EXPECT_EQ(h.Active(Hub("changeBtn/rightBtn")), step.rightShown);
    }

    // Whatever moves the tank, it stays level and within its two sides.
    bg->SetLocalPosition({20.0f, 3.0f, 0.0f});
    // One frame must be enough to correct it: x 20 comes in to 7.68 and y 3 drops to 0.
    h.Frame();
    EXPECT_NEAR(bg->GetLocalPosition().x, 7.68f, 1e-4);
    EXPECT_FLOAT_EQ(bg->GetLocalPosition().y, 0.0f);
}

TEST(FishingNet, TheNetDroppedOnAFishOffersThatFishForAFifthOfItsPrice) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    engine::Node* fish = TankFish(h).at(0);
    ASSERT_TRUE(WaitForReach(h, fish).has_value());
    // The drag asks for its target anew in each frame, so it goes through a handle, which gives
    // null once the node is destroyed, where a raw pointer would dangle.
    const engine::Handle<engine::Node> target = fish->GetHandle();
    ASSERT_TRUE(h.DragOnto(h.Find(Button("fishnet")), [&] { return target.Get(); }, 0.5, 0.1));
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Hub("sellPage"))) << "the net brings up a fish to sell";
    EXPECT_FALSE(h.Active(Tank("allfun/fishnet"))) << "and is put away";
    home::MainUI* hub = HubOf(h);
    ASSERT_NE(hub, nullptr);
    home::Fish* offered = FishOf(hub->sellTrans.Get());
    ASSERT_NE(offered, nullptr) << "the offer is a fish";
    // Worked out from the kind actually on offer; a price of 70 would read "x14".
    EXPECT_EQ(h.TextOf(Hub("sellPage/gold/txt")).value_or("<none>"),
              "x" + std::to_string(FishPrice(offered->fishNum) / 5));
    ASSERT_TRUE(h.Tap(Hub("sellPage/noBtn")));
    h.Step(0.1);
    EXPECT_EQ(TankFish(h).size(), 3u) << "\"No\" keeps it";
}

}  // namespace
}  // namespace scenes::test
