// Selling: a fish offered by a quick double tap, a decor item dropped on the delete button in
// decor mode; "Yes" pays a fifth of the price once and takes the item away, "No" keeps it (and
// puts a dropped decor item back where it was picked up).
#include <gtest/gtest.h>

#include <string>

#include "game/home/decor_data.h"
#include "game/home/fish.h"
#include "game/home/main_ui.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Quick taps at one spot of the node, two frames each (well inside the 0.3 s window). A
// swimming fish can slip from under a finger between the taps; the child taps again.
void QuickTaps(SceneHarness& h, const engine::Node* node, int taps = 2) {
    std::string tries;
    for (int attempt = 0; attempt < 3 && !h.Active(Hub("sellPage")); ++attempt) {
        const std::optional<engine::Vec2> at = WaitForReach(h, node);
        ASSERT_TRUE(at.has_value()) << "some of " << node->GetPath() << " is in reach of a finger";
        const std::string hits = h.HitsAt(*at);
        for (int tap = 0; tap < taps; ++tap) {
            h.PointerDown(*at);
            h.PointerUp(*at);
        }
        tries += " [" + hits + ": " + std::to_string(FishOf(node) ? FishOf(node)->clickNums : -1) + " taps]";
        h.Step(0.4);
    }
    EXPECT_TRUE(h.Active(Hub("sellPage"))) << taps << " taps on" << tries;
}

TEST(Selling, AFishOfferedByADoubleTapIsSoldOnceForAFifthOfItsPrice) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    std::vector<engine::Node*> kind1 = h.ChildrenNamed(kAllFish, "fish1");
    ASSERT_EQ(kind1.size(), 2u);
    engine::Node* fish = kind1[0];
    const engine::Handle<engine::Node> fishHandle = fish->GetHandle();
    const std::string wishBefore = FishOf(fish)->cDemand;
    const int price = FishPrice(1);
    const int gold = Gold();

    h.ClearSounds();
    QuickTaps(h, fish, 3);
    ASSERT_TRUE(h.Active(Hub("sellPage"))) << "three quick taps count as a double tap and offer the fish";
    EXPECT_EQ(h.CountSound("sell"), 1);
    EXPECT_EQ(h.TextOf(Hub("sellPage/gold/txt")).value_or("<none>"), "x" + std::to_string(price / 5));
    EXPECT_EQ(FishOf(fish)->cDemand, wishBefore) << "the wish is untouched";
    EXPECT_EQ(Gold(), gold) << "nothing paid before \"Yes\"";

    ASSERT_TRUE(h.Tap(Hub("sellPage/yesBtn")));
    home::MainUI* hub = HubOf(h);
    ASSERT_NE(hub, nullptr);
    hub->YesSellbtnClick();  // a second "Yes" in the same breath sells nothing more
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Hub("sellPage")));
    EXPECT_EQ(h.PrefInt("fish1"), 1);
    EXPECT_EQ(Gold(), gold + price / 5);
    EXPECT_EQ(fishHandle.Get(), nullptr) << "the sold fish is gone";
    EXPECT_EQ(h.ChildrenNamed(kAllFish, "fish1").size(), 1u);
    EXPECT_GE(h.CountSound("coin2"), 1);

    // "No" keeps the other one.
    engine::Node* other = h.ChildrenNamed(kAllFish, "fish1").at(0);
    QuickTaps(h, other);
    ASSERT_TRUE(h.Active(Hub("sellPage")));
    ASSERT_TRUE(h.Tap(Hub("sellPage/noBtn")));
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Hub("sellPage")));
    EXPECT_EQ(h.PrefInt("fish1"), 1);
    EXPECT_EQ(h.ChildrenNamed(kAllFish, "fish1").size(), 1u);
}

TEST(Selling, ADecorItemDroppedOnTheBinInDecorModeIsSoldAndNoPutsItBack) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(WithPlacedDecor()));
    ASSERT_EQ(h.ChildrenNamed(kAllDress, "coral_3").size(), 2u);
    ASSERT_EQ(h.ChildrenNamed(kAllDress, "weed_2").size(), 1u);
    const int price = home::DecorData::Instance().GetDecorPrice("coral", 3);
    ASSERT_GT(price, 0);

    ASSERT_TRUE(EnterDecorMode(h)) << "decor mode shows the bin";
    EXPECT_TRUE(h.Active(Hub("changeBtn")));
    EXPECT_FALSE(h.Active(kButtons)) << "the hub buttons step aside";
    EXPECT_FALSE(h.Active(kAllFish)) << "the fish swim away for the decorating";

    // "No": the coral goes back to where it was picked up.
    engine::Node* coral = h.ChildrenNamed(kAllDress, "coral_3").at(0);
    const engine::Handle<engine::Node> coralHandle = coral->GetHandle();
    const engine::Vec3 before = coral->GetLocalPosition();
    engine::Node* bin = h.Find(Hub("DeleteBtn"));
    ASSERT_TRUE(h.DragOnto(coral, [&] { return bin; }, 0.5, 0.2));
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Hub("sellPage"))) << "dropped on the bin, the coral is offered";
    EXPECT_EQ(h.TextOf(Hub("sellPage/gold/txt")).value_or("<none>"), "x" + std::to_string(price / 5));
    ASSERT_TRUE(h.Tap(Hub("sellPage/noBtn")));
    h.Step(0.1);
    ASSERT_NE(coralHandle.Get(), nullptr);
    const engine::Vec3 back = coralHandle.Get()->GetLocalPosition();
    EXPECT_NEAR(back.x, before.x, 1e-3);
    EXPECT_NEAR(back.y, before.y, 1e-3);

    // "Yes": sold once.
    const int gold = Gold();
    ASSERT_TRUE(h.DragOnto(coralHandle.Get(), [&] { return bin; }, 0.5, 0.2));
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Hub("sellPage")));
    ASSERT_TRUE(h.Tap(Hub("sellPage/yesBtn")));
    h.Step(0.1);
    EXPECT_EQ(coralHandle.Get(), nullptr);
    EXPECT_EQ(h.PrefInt("coral_3"), 1);
    EXPECT_EQ(Gold(), gold + price / 5);
    EXPECT_EQ(h.ChildrenNamed(kAllDress, "coral_3").size(), 1u);

    // Decor mode ends with the tick button: the tank comes back.
    ASSERT_TRUE(h.Tap(Hub("changeBtn/doneBtn")));
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Hub("DeleteBtn")));
    EXPECT_TRUE(h.Active(kAllFish));
}

TEST(Selling, NoOnAFishOfferLeavesADecorItemMovedEarlierWhereItWasPut) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(WithPlacedDecor()));
    ASSERT_TRUE(EnterDecorMode(h));
    engine::Node* weed = h.ChildrenNamed(kAllDress, "weed_2").at(0);
    const engine::Handle<engine::Node> weedHandle = weed->GetHandle();
    const std::optional<engine::Vec2> from = h.WindowPointOf(weed);
    ASSERT_TRUE(from.has_value());
    ASSERT_TRUE(h.DragAlong(weed, {{from->x + 120, from->y - 250}}));  // well clear of the bin
    h.Step(0.1);
    const engine::Vec3 placed = weedHandle.Get()->GetLocalPosition();
    ASSERT_TRUE(h.Tap(Hub("changeBtn/doneBtn")));
    h.Step(0.2);

    engine::Node* fish = TankFish(h).at(0);
    QuickTaps(h, fish);
    ASSERT_TRUE(h.Active(Hub("sellPage")));
    ASSERT_TRUE(h.Tap(Hub("sellPage/noBtn")));
    h.Step(0.1);
    ASSERT_NE(weedHandle.Get(), nullptr);
    EXPECT_NEAR(weedHandle.Get()->GetLocalPosition().x, placed.x, 1e-3) << "the weed stays where it was put";
    EXPECT_NEAR(weedHandle.Get()->GetLocalPosition().y, placed.y, 1e-3);
}

}  // namespace
}  // namespace scenes::test
