// The fish shop and the decor shop, bought from the real home through the hub's buttons and the
// real hit tests: gold, owned counts, the "full" tag, the not-enough-gold page, the fish under
// the light, decor placed in decor mode and kept, backgrounds bought and then applied, and the
// tank as it was once the fish shop closes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/advert_mode.h"
#include "game/home/decor_data.h"
#include "game/home/fish.h"
#include "game/home/fish_data.h"
#include "game/home/main_game.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Buys things by tapping shop cells and checks a purchase from several sides: the gold, the stored
// preferences, the sound log, the cell's labels and the nodes in the tank. A test seeds its save
// through a BootSetup, enters the home, opens a shop with one of the two open helpers and then
// taps cells by the paths built here. The shop has to be open and at rest before a cell is tapped,
// because taps go through the real hit tests. A harness has its own data folder, so gold and owned
// counts do not pass from test to test.
std::string FishCell(const std::string& tab, const std::string& name) {
    return Hub("shop/allchoose/" + tab + "/Viewport/Content/" + name);
}
// The coral list is up when the shop opens, so coral cells can be tapped at once. Cells of
// "tankbg" and "tankdi" need their toggle under "alltoggle" tapped first.
std::string DecorCell(const std::string& tab, const std::string& name) {
    return Hub("decorshop/allchoose/" + tab + "/Viewport/Content/" + name);
}

// The hub's shop button, its interstitial, and the page slid in.
void OpenFishShop(SceneHarness& h) {
    // ASSERT_* works here because the helper returns void; a failure leaves the helper but not the
    // test that called it.
    ASSERT_TRUE(h.Tap(Button("shopBtn")));
    h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
    h.Step(0.5);
    ASSERT_TRUE(h.Active(Hub("shop"))) << "the fish shop is open";
}

// Opening this shop also enters decor mode, which the tests below build on: the fish are hidden,
// the scroll arrows can be tapped and placed items can be dragged.
void OpenDecorShop(SceneHarness& h) {
    ASSERT_TRUE(h.Tap(Button("decorBtn")));
    h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
    h.Step(0.5);
    ASSERT_TRUE(h.Active(Hub("decorshop"))) << "the decor shop is open";
}

// The amount goes into the store before the first frame, so the game starts with it as a saved
// balance. It need not be large: the limit test passes 60 to fall short of a price.
BootSetup RichPlayer(int gold) {
    BootSetup setup = ReturningPlayer();
    setup.ints.emplace_back("GoldNum", gold);
    return setup;
}

TEST(FishShop, AFishBoughtWithTheStartingGoldLandsUnderTheLightAndAsksForFood) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_EQ(Gold(), 120);
    ASSERT_TRUE(h.ChildrenNamed(kAllFish, "fish3").empty());
    OpenFishShop(h);
    EXPECT_FALSE(h.Active(kButtons)) << "the hub's buttons step aside";
    // A cell without a text element gives "" here, which fails against the expected number.
    EXPECT_EQ(h.TextOf(FishCell("fish", "fish3") + "/price/txt").value_or(""),
              std::to_string(FishPrice(3)));
    EXPECT_EQ(h.TextOf(FishCell("fish", "fish3") + "/count/txt").value_or(""), "0/5");
    // This label shows the GetFishGold value; the cost of the fish is the price label above.
    EXPECT_EQ(h.TextOf(FishCell("fish", "fish3") + "/gold/txt").value_or(""),
              std::to_string(home::FishData::Instance().GetFishGold(3)));

    // Drops the sounds made while the shop opened, so the counts below belong to the purchase.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(FishCell("fish", "fish3")));
    // With the fish at 70 gold, 120 falls to 50. No extra time is stepped after the tap, so the
    // payment, the saved values and the labels must all be done within the tap's own two frames.
    EXPECT_EQ(Gold(), 120 - FishPrice(3));
    EXPECT_EQ(h.PrefInt("fish3"), 1);
    EXPECT_EQ(h.PrefInt("GoldNum"), 120 - FishPrice(3));
    EXPECT_EQ(h.CountSound("pay"), 1) << "one purchase, one pay";
    EXPECT_EQ(h.CountSound("getfish"), 1);
    EXPECT_EQ(h.TextOf(kGoldText).value_or(""), std::to_string(120 - FishPrice(3)));
    EXPECT_EQ(h.TextOf(FishCell("fish", "fish3") + "/count/txt").value_or(""), "1/5");

    const std::vector<engine::Node*> bought = h.ChildrenNamed(kAllFish, "fish3");
    ASSERT_EQ(bought.size(), 1u);
    const engine::Vec3 landed = bought[0]->GetPosition();
    // Accepts a landing about half a unit to either side of the middle, not one fixed spot.
    EXPECT_NEAR(landed.x, 0, 0.51);
    EXPECT_GE(landed.y, 2.49f) << "under the light beam at the top of the tank";
    EXPECT_TRUE(h.Active(Tank("Prefab/light")));
    // The two waits bracket the 1.5 s rest: 1.3 s is still short of it, and 0.4 s more makes 1.7
    // s, just past it.
    h.Step(1.3);
    EXPECT_NE(FishOf(bought[0])->cDemand, "food") << "it rests under the light first";
    h.Step(0.4);
    EXPECT_EQ(FishOf(bought[0])->cDemand, "food") << "1.5 s after landing it asks for food";
}

TEST(FishShop, AKindAtItsLimitShowsFullAndTooLittleGoldOpensTheGoldPage) {
    SceneHarness h;
    BootSetup setup = RichPlayer(60);
    setup.ints.emplace_back("fish4", 5);  // at the limit of 5
    setup.ints.emplace_back("fish5", 9);  // over it: an older record
    ASSERT_TRUE(h.BootIntoMain(setup));
    OpenFishShop(h);
    for (const char* full : {"fish4"}) {
        SCOPED_TRACE(full);
        EXPECT_TRUE(h.Active(FishCell("fish", full) + "/have"));
        EXPECT_FALSE(h.Active(FishCell("fish", full) + "/price"));
        EXPECT_EQ(h.TextOf(FishCell("fish", full) + "/have/txt").value_or(""), "Sold Out");
    }
    engine::Node* over = h.Find(FishCell("fish", "fish5"));
    ASSERT_NE(over, nullptr);
    // A stored 9 against a limit of 5 shows why full has to mean "at or above" the limit: a test
    // for equality would offer this kind for sale again.
    EXPECT_TRUE(over->Find("have")->IsActiveSelf()) << "over the limit is full too";
    EXPECT_FALSE(over->Find("price")->IsActiveSelf());

    h.ClearSounds();
    ASSERT_TRUE(h.Tap(FishCell("fish", "fish4")));
    h.Step(0.2);
    EXPECT_EQ(Gold(), 60);
    EXPECT_EQ(h.PrefInt("fish4"), 5) << "nothing more of a full kind";
    EXPECT_EQ(h.CountSound("pay"), 0);
    // Being full must be decided before the gold is looked at, or a full kind dearer than the 60
    // held would bring up the page here.
    EXPECT_EQ(h.Find("Canvas/ADPage"), nullptr) << "no gold page for what cannot be had";

    ASSERT_TRUE(h.Tap(FishCell("fish", "fish3")));  // 70 gold, 60 held
    h.Step(0.2);
    EXPECT_EQ(h.PrefInt("fish3"), 0);
    EXPECT_EQ(Gold(), 60);
    ASSERT_TRUE(h.Active("Canvas/ADPage")) << "too little gold opens the not-enough-gold page";
    // Set before the tap on the page's button, since that tap starts the advert whose outcome this
    // mode decides.
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap("Canvas/ADPage/ADBtn"));
    // An empty result would mean the advert was still up after 10 game seconds.
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 10).has_value());
    h.Step(0.2);
    EXPECT_EQ(Gold(), 60 + 30) << "the page's advert pays its gold with the coin fly";
    // The closed page is gone from the scene, not merely hidden, so the lookup itself finds
    // nothing.
    EXPECT_EQ(h.Find("Canvas/ADPage"), nullptr);
    // The 90 gold now held covers the 70 asked, so the same tap that opened the gold page before
    // goes through as a purchase.
    ASSERT_TRUE(h.Tap(FishCell("fish", "fish3")));
    EXPECT_EQ(h.PrefInt("fish3"), 1) << "now the gold covers it";
}

TEST(FishShop, ClosingBringsBackTheDollThePetOrGiftAndTheDirt) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    // The dirt is made directly instead of being waited for, and before the shop opens, so that
    // there is something to hide and bring back.
    TankOf(h)->GenerateClean();
    h.Step(0.1);
    // All three have to be showing first; otherwise the "hidden" checks below would pass without
    // the shop doing anything.
    ASSERT_TRUE(h.Active(Tank("BG/clean")));
    ASSERT_TRUE(h.Active(Tank("BG/model")));
    ASSERT_TRUE(h.Active(Tank("BG/gift")));
    OpenFishShop(h);
    EXPECT_FALSE(h.Active(Tank("BG/model"))) << "the shop hides the doll";
    EXPECT_FALSE(h.Active(Tank("BG/gift")));
    EXPECT_FALSE(h.Active(Tank("BG/clean")));

    ASSERT_TRUE(h.Tap(Hub("shop/closeBtn")));
    h.Step(0.5);
    EXPECT_FALSE(h.Active(Hub("shop"))) << "slid out and hidden";
    EXPECT_TRUE(h.Active(kButtons));
    EXPECT_TRUE(h.Active(Tank("BG/model")));
    EXPECT_TRUE(h.Active(Tank("BG/gift")));
    EXPECT_TRUE(h.Active(Tank("BG/clean"))) << "the dirt waits for the sponge again";
    // The tank's own flag has to agree with the node being visible again.
    EXPECT_TRUE(TankOf(h)->isshowClean);
}

TEST(DecorShop, ADecorItemBoughtIsPlacedMovedAndKeptAcrossARelaunch) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(RichPlayer(500)));
    OpenDecorShop(h);
    EXPECT_FALSE(h.Active(kAllFish)) << "decor mode: the fish swim away";
    EXPECT_FALSE(h.Active(Hub("DeleteBtn"))) << "the chooser is up, the bin waits below it";
    const int price = home::DecorData::Instance().GetDecorPrice("coral", 2);

    h.ClearSounds();
    ASSERT_TRUE(h.Tap(DecorCell("coral", "coral_2")));
    EXPECT_EQ(Gold(), 500 - price);
    EXPECT_EQ(h.PrefInt("coral_2"), 1);
    EXPECT_EQ(h.CountSound("pay"), 1);
    const std::vector<engine::Node*> placed = h.ChildrenNamed(kAllDress, "coral_2");
    ASSERT_EQ(placed.size(), 1u);
    engine::Node* coral = placed[0];

    // Picked up, the chooser drops out of the way; set down higher up the glass.
    const std::optional<engine::Vec2> from = h.WindowPointOf(coral);
    ASSERT_TRUE(from.has_value());
    ASSERT_TRUE(
        h.DragAlong(coral, {{from->x - 150, from->y + 60}, {from->x - 200, from->y + 100}}));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(Hub("DeleteBtn"))) << "the bin shows while the chooser is down";
    const engine::Vec3 moved = coral->GetLocalPosition();
    // A clear distance from x 0 gives the check after the relaunch its meaning: a coral put back
    // near the middle could not pass for a kept one.
    EXPECT_GT(std::abs(moved.x), 1.0f) << "the drag moved the coral";

    ASSERT_TRUE(h.Tap(Hub("decorshop/closeBtn")));
    h.Step(0.5);
    EXPECT_FALSE(h.Active(Hub("decorshop")));
    EXPECT_FALSE(h.Active(Hub("DeleteBtn"))) << "decor mode is over";
    EXPECT_TRUE(h.Active(kAllFish));

    // The relaunch destroys the old program and its nodes, so "coral" must not be used after this.
    // The position in "moved" is a copied value and stays good.
    ASSERT_TRUE(h.Relaunch(ReturningPlayer()));
    // Relaunch stops at the start page, so the home has to be entered again before the tank can be
    // searched.
    ASSERT_TRUE(h.OpenMain());
    const std::vector<engine::Node*> kept = h.ChildrenNamed(kAllDress, "coral_2");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NEAR(kept[0]->GetLocalPosition().x, moved.x, 1e-3);
    EXPECT_NEAR(kept[0]->GetLocalPosition().y, moved.y, 1e-3);
}

TEST(DecorShop, ABackgroundIsBoughtByTheFirstTapAndAppliedByTheSecond) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(RichPlayer(2000)));
    OpenDecorShop(h);
    ASSERT_TRUE(h.Tap(Hub("decorshop/alltoggle/tankbg")));
    h.Step(0.1);
    EXPECT_TRUE(h.Active(Hub("decorshop/allchoose/tankbg")));
    EXPECT_FALSE(h.Active(Hub("decorshop/allchoose/coral"))) << "one list at a time";
    EXPECT_FALSE(h.Active(DecorCell("tankbg", "tankbg1") + "/price")) << "number 1 is free";
    const int price = home::DecorData::Instance().GetDecorPrice("tankbg", 2);

    h.ClearSounds();
    ASSERT_TRUE(h.Tap(DecorCell("tankbg", "tankbg2")));
    EXPECT_EQ(Gold(), 2000 - price);
    EXPECT_EQ(h.PrefInt("tankbg2"), 1);
    // The fallback of 1 lets this pass both when the key was never written and when it holds 1.
    EXPECT_EQ(h.PrefInt("MainBGNum", 1), 1) << "bought, not yet shown";
    EXPECT_FALSE(h.Active(DecorCell("tankbg", "tankbg2") + "/price"));
    EXPECT_EQ(h.CountSound("pay"), 1);

    // The same cell acts differently once the background is owned: the first tap paid and stored
    // "tankbg2" as 1, this one sets the number in use.
    ASSERT_TRUE(h.Tap(DecorCell("tankbg", "tankbg2")));
    EXPECT_EQ(h.PrefInt("MainBGNum"), 2) << "the second tap applies it";
    EXPECT_EQ(Gold(), 2000 - price) << "and costs nothing";

    // The same for a ground, from its own tab.
    ASSERT_TRUE(h.Tap(Hub("decorshop/alltoggle/tankdi")));
    h.Step(0.1);
    const int ground = home::DecorData::Instance().GetDecorPrice("tankdi", 3);
    ASSERT_TRUE(h.Tap(DecorCell("tankdi", "tankdi3")));
    ASSERT_TRUE(h.Tap(DecorCell("tankdi", "tankdi3")));
    EXPECT_EQ(h.PrefInt("MainGroundNum"), 3);
    // The ground's price is taken off once for two taps, which shows that the second one was free.
    EXPECT_EQ(Gold(), 2000 - price - ground);
}

TEST(DecorShop, EndingDecorModeOnASidePageScrollsTheTankBackToTheFish) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    OpenDecorShop(h);
    ASSERT_TRUE(h.Tap(Hub("changeBtn/leftBtn")));
    h.Step(0.1);
    engine::Node* bg = h.Find(Tank("BG"));
    ASSERT_NE(bg, nullptr);
    // Either side will do, so the sign is dropped. Without this check the final 0 could simply
    // mean that the tank had never moved.
    ASSERT_NEAR(std::abs(bg->GetLocalPosition().x), 7.68f, 1e-4) << "on a side page";
    ASSERT_TRUE(h.Tap(Hub("decorshop/closeBtn")));
    h.Step(0.5);
    EXPECT_FLOAT_EQ(bg->GetLocalPosition().x, 0.0f) << "back in the middle, where the fish swim";
    EXPECT_TRUE(h.Active(kAllFish));
}

TEST(DecorShop, SellingADecorItemGivesItsPriceBackToTheShop) {
    SceneHarness h;
    BootSetup setup = WithPlacedDecor();
    ASSERT_TRUE(h.BootIntoMain(setup));
    OpenDecorShop(h);
    // The count reads owned over limit, so the two corals of the seeded save give "2/5".
    EXPECT_EQ(h.TextOf(DecorCell("coral", "coral_3") + "/count/txt").value_or(""), "2/5");
    // Folding the chooser comes first because the bin is hidden while the chooser is up, and the
    // drag needs the bin on screen.
    ASSERT_TRUE(h.Tap(Hub("decorshop/alltoggle/foldBtn")));
    h.Step(0.1);
    engine::Node* coral = h.ChildrenNamed(kAllDress, "coral_3").at(0);
    engine::Node* bin = h.Find(Hub("DeleteBtn"));
    // Half a second of travel, then 0.2 s (12 frames) held over the bin before the release.
    ASSERT_TRUE(h.DragOnto(
        coral, [&] { return bin; }, 0.5, 0.2));
    h.Step(0.1);
    ASSERT_TRUE(h.Tap(Hub("sellPage/yesBtn")));
    h.Step(0.1);
    EXPECT_EQ(h.PrefInt("coral_3"), 1);
    // Read without reopening the shop, so the sale itself has to refresh the label.
    EXPECT_EQ(h.TextOf(DecorCell("coral", "coral_3") + "/count/txt").value_or(""), "1/5")
        << "the shop's count follows the sale";
}

}  // namespace
}  // namespace scenes::test
