// The gold the fish produce collects in the hub's coin button, capped at 100; a visit's first
// three collections pay at once, the fourth opens the reward page (its advert pays three times).
#include <gtest/gtest.h>

#include "app/advert_mode.h"
#include "game/records/game_data.h"
#include "engine/ui/image.h"
#include "game/home/main_ui.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Checks the hub's coin button by following two balances: FishGold is what waits in the button,
// Gold is what the player owns, and a collection moves the first into the second. One test lets
// the fish produce by themselves over stepped time to reach the cap. The other feeds
// GenerateFishGold by hand, so that the amounts are exact, and walks through the immediate
// payments, the reward page and a fresh visit.
int FishGold() { return records::GameData::Instance().FishGetGold; }

TEST(CoinButton, FishProduceIntoTheButtonUpToOneHundredAndNoCoinsFlyOnceItIsFull) {
    SceneHarness h;
    BootSetup setup = ReturningPlayer();
    // Three below the cap, so a single round of production is enough to fill the button.
    setup.ints.emplace_back("FishGetGold", 97);
    ASSERT_TRUE(h.BootIntoMain(setup));
    home::MainUI* hub = HubOf(h);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(h.TextOf(Button("goldBtn/txt")).value_or("<none>"), "97");

    // Every fish produces its kind's gold once within its first 30 to 49 s.
    ASSERT_TRUE(h.StepUntil([] { return FishGold() == 100; }, 50).has_value());
    // Fish that have not produced yet may do so now, and the total must still hold at 100.
    h.Step(3);
    EXPECT_EQ(FishGold(), 100);
    EXPECT_EQ(h.PrefInt("FishGetGold"), 100);
    EXPECT_EQ(h.TextOf(Button("goldBtn/txt")).value_or("<none>"), "100");
    ASSERT_NE(hub->fillGold.Get(), nullptr);
    EXPECT_FLOAT_EQ(hub->fillGold.Get()->GetFillAmount(), 1.0f);
    EXPECT_TRUE(h.Active(Button("goldBtn/tip"))) << "a full button calls for a tap";

    // The next round of production (another 30 to 49 s) adds nothing and flies nothing.
    int coinsSeen = 0;
    // Sampled after each frame with the maximum kept, since a coin that flew and vanished would
    // escape a single look at the end.
    h.afterFrame = [&] { coinsSeen = std::max(coinsSeen, FlyingCoins(h)); };
    h.Step(50);
    // The hook refers to coinsSeen, which is destroyed before the harness, so it is taken off
    // here.
    h.afterFrame = nullptr;
    EXPECT_EQ(FishGold(), 100);
    EXPECT_EQ(coinsSeen, 0);
}

TEST(CoinButton, ThreeCollectionsPayAtOnceTheFourthOpensTheRewardPageWhichPaysOnceOrThreefold) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    home::MainUI* hub = HubOf(h);
    ASSERT_NE(hub, nullptr);
    // The fish only lends its position to GenerateFishGold.
    engine::Node* fishNode = TankFish(h).at(0);

    int gold = Gold();
    for (int collection = 1; collection <= 3; ++collection) {
        hub->GenerateFishGold(40, fishNode->GetPosition());
        ASSERT_EQ(FishGold(), 40);
        ASSERT_TRUE(h.Tap(Button("goldBtn")));
        h.Step(0.1);
        EXPECT_EQ(Gold(), gold + 40) << "collection " << collection << " pays at once";
        EXPECT_EQ(FishGold(), 0);
        EXPECT_EQ(h.TextOf(Button("goldBtn/txt")).value_or("<none>"), "0");
        EXPECT_FALSE(h.Active(Hub("RewardPage")));
        gold = Gold();
        // Three rounds of about 2.6 s stay far below the 30 s of the earliest production, so the
        // button holds only what was put in by hand.
        h.Step(2.5);
    }

    // An empty button only clicks.
    ASSERT_TRUE(h.Tap(Button("goldBtn")));
    h.Step(0.1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(h.Active(Hub("RewardPage")));

    hub->GenerateFishGold(40, fishNode->GetPosition());
    ASSERT_TRUE(h.Tap(Button("goldBtn")));
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Hub("RewardPage"))) << "the fourth collection asks first";
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(h.TextOf(Hub("RewardPage/Text")).value_or("<none>"), "+40");
    ASSERT_TRUE(h.Tap(Hub("RewardPage/getBtn")));
    h.Step(0.1);
    EXPECT_EQ(Gold(), gold + 40);
    EXPECT_EQ(FishGold(), 0);
    EXPECT_FALSE(h.Active(Hub("RewardPage"))) << "paid once, the page closes";
    gold = Gold();

    // The fifth collection of the visit asks as well: the page is not a single interruption at the
    // fourth.
    hub->GenerateFishGold(30, fishNode->GetPosition());
    ASSERT_TRUE(h.Tap(Button("goldBtn")));
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Hub("RewardPage")));
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Hub("RewardPage/ADBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 10).has_value());
    h.Step(0.1);
    EXPECT_EQ(Gold(), gold + 90) << "\"GetGoldAD\" pays three times the 30";
    EXPECT_EQ(FishGold(), 0);
    EXPECT_FALSE(h.Active(Hub("RewardPage")));

    // A new visit counts its collections afresh.
    ASSERT_TRUE(h.ChangeScene("start"));
    ASSERT_TRUE(h.OpenMain());
    // The hub belonged to the scene that was left, so the old pointer is replaced before use.
    hub = HubOf(h);
    ASSERT_NE(hub, nullptr);
    gold = Gold();
    hub->GenerateFishGold(20, TankFish(h).at(0)->GetPosition());
    ASSERT_TRUE(h.Tap(Button("goldBtn")));
    h.Step(0.1);
    EXPECT_EQ(Gold(), gold + 20);
    EXPECT_FALSE(h.Active(Hub("RewardPage")));
}

}  // namespace
}  // namespace scenes::test
