// The baby maker opened from the home and played through the real hit tests: making a baby, its
// first meal won, the prize, a dress wish on the demand page, the dress page's saved look, and
// home again; then what the scene does with stored values it cannot use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/advert_mode.h"
#include "game/babies/baby_data.h"
#include "game/babies/baby_dress.h"
#include "game/babies/baby_dress_ui.h"
#include "game/babies/babygame_ui.h"
#include "game/babies/food_game.h"
#include "game/lists/scroll_item.h"
#include "game/lists/scroll_view.h"
#include "game/records/game_data.h"
#include "game/records/pref_stamps.h"
#include "game/records/prefs_array.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/babies/babies_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

using babies::Screen;

// Reads the stored array rather than BabyData's list in memory, so a match shows that the baby was
// really saved.
std::vector<int> StoredOwned(const SceneHarness& h) {
    return records::PrefsArray::GetIntArray("haveBabyData");
}

// Steps 1 to 6: the princes flash, the stop draws a baby, the wait is skipped by its advert, a
// zodiac sign, a personality, the advert that reveals the baby. The baby made, or 0.
int MakeABaby(SceneHarness& h) {
    // The helper returns a value, so it can't use gtest's ASSERT macros; a failed check lets it
    // run on, and the caller tests the returned number instead.
    EXPECT_TRUE(h.Active(Maker("step1")));
    EXPECT_TRUE(h.Tap(Maker("step1/beginBtn")));
    // The picture changes every 0.25 s. Counted from the tap, the samples fall at about 0.3 s and
    // 0.55 s, on either side of the change at 0.5 s.
    h.Step(0.3);
    const std::string shown = h.SpriteOf(Maker("step2/main"));
    h.Step(0.25);
    EXPECT_NE(h.SpriteOf(Maker("step2/main")), shown) << "the princes flash in the machine";
    EXPECT_TRUE(h.Tap(Maker("step2/stopBtn")));
    h.Step(0.2);
    const std::string stopped = h.SpriteOf(Maker("step2/main"));
    // Long enough for four more pictures if the flashing were still running.
    h.Step(1.0);
    EXPECT_EQ(h.SpriteOf(Maker("step2/main")), stopped) << "the stop ends the flashing";
    EXPECT_TRUE(h.Tap(Maker("step2/goBtn")));
    h.Step(1.1);
    EXPECT_TRUE(h.Active(Maker("step3")));
    EXPECT_EQ(h.SpriteOf(Maker("step3/main")), stopped + "_1") << "the prince on show is the chosen one";
    EXPECT_EQ(h.PrefInt("BabyStep"), 3);
    EXPECT_TRUE(records::ParseStamp(h.PrefString("BabyGameWaitTime")).has_value()) << "the wait's start is stored";
    // The wait is ten minutes and 1.1 s have been stepped, so one tick has taken 10:00 down to
    // 9:59.
    EXPECT_EQ(h.TextOf(Maker("step3/timebg/txt")).value_or(""), "9:59");
    // Has to be read here: revealing the baby at step 6 sets this key back to 0.
    const int baby = h.PrefInt("BabyChooseNum");
    EXPECT_TRUE(babies::IsBabyNumber(baby));
    // This mode stays set after the helper returns. The meal that follows depends on it, since its
    // fourth pair wishes for an advert food.
    h.SetAdvertMode(app::AdvertMode::Grant);
    EXPECT_TRUE(h.Tap(Maker("step3/ADBtn")));
    EXPECT_TRUE(h.StepUntil([&] { return h.Active(Maker("step4")) && !h.AdvertShowing(); }, 20).has_value()) << "the advert skips the wait";
    EXPECT_EQ(h.PrefInt("BabyStep"), 4);
    EXPECT_TRUE(h.Tap(Maker("step4/alltoggle/7")));
    h.Step(0.3);
    EXPECT_TRUE(h.Active(Maker("step5")));
    // The button that reveals the baby stays hidden until a personality is picked, so the toggle
    // has to be tapped before it.
    EXPECT_FALSE(h.Active(Maker("step5/ADBtn")));
    EXPECT_EQ(h.PrefInt("BabyStep"), 5);
    EXPECT_TRUE(h.Tap(Maker("step5/alltoggle/2")));
    h.Step(0.3);
    EXPECT_TRUE(h.Tap(Maker("step5/ADBtn")));
    EXPECT_TRUE(h.StepUntil([&] { return h.Active(Maker("step6")) && !h.AdvertShowing(); }, 20).has_value()) << "the advert reveals the baby";
    EXPECT_EQ(StoredOwned(h), std::vector<int>{baby});
    // The fallback of -1 tells a stored 0 from a key that does not exist.
    EXPECT_EQ(h.PrefInt("BabyStep", -1), 0);
    EXPECT_EQ(h.PrefInt("BabyChooseNum", -1), 0);
    EXPECT_EQ(h.PrefString("BabyGameWaitTime"), "");
    EXPECT_GE(h.CountSound("success"), 1);
    return baby;
}

TEST(BabyMaker, FromTheHomeABabyIsMadeFedDressedAndTheWayLeadsHome) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    // Cleared after the boot so that the log check below sees just what opening the maker writes.
    h.Logs().Clear();
    ASSERT_TRUE(OpenMakerFromHome(h));
    EXPECT_FALSE(h.Logs().Contains("not in the game yet"));
    EXPECT_GE(h.CountSound("bgm_baby"), 1);
    const int baby = MakeABaby(h);
    ASSERT_TRUE(babies::IsBabyNumber(baby));
    const std::string tail = "btail_" + std::to_string(baby);
    EXPECT_EQ(h.SpriteOf(Maker("step6/main/slots/tail/tail")), tail) << "the new baby wears its own look";

    // The first meal: counts 2, 4, 6, 8, with a food not wished for after the first pair.
    ASSERT_TRUE(h.Tap(Maker("step6/foodBtn")));
    h.Step(0.2);
    babies::FoodGame* food = FoodPanel(h);
    ASSERT_NE(food, nullptr);
    ASSERT_TRUE(h.Active(Maker("foodgame")));
    // Each pass feeds one pair, so the count goes 2, 4, 6, 8. Wish 1's tick is checked between the
    // two foods, before the second one completes the pair and brings the next deal.
    for (int pair = 1; pair <= 4; ++pair) {
        SCOPED_TRACE(pair);
        ASSERT_TRUE(FeedWish(h, 1));
        EXPECT_TRUE(h.Active(Maker("foodgame/demand/1/right")));
        ASSERT_TRUE(FeedWish(h, 2));
        EXPECT_EQ(food->totalsucceed, 2 * pair);
        // Pairs 1 to 3 clear the grey cover of their own progress mark, so 6 foods clear
        // progress/3; the eighth food clears the one on the gift.
        EXPECT_FALSE(h.Active(Maker(pair < 4 ? "foodgame/progress/" + std::to_string(pair) + "/gray"
                                             : std::string("foodgame/progress/gift/gray"))));
        if (pair == 1) {
            // A food nobody wished for is eaten, counts nothing and (right after a deal) deals anew.
            const babies::FoodDeal before = food->deal;
            // Tray positions start at 1 while the foods array starts at 0, hence the minus one.
            // With wishes at 1 and 2 the search begins its real test at 3. Advert foods are passed
            // over because the tap below has to feed at once, without an advert in between.
            int other = 1;
            while (other == before.demandNum1 || other == before.demandNum2 ||
                   babies::IsAdvertFood(before.foods[static_cast<size_t>(other - 1)]))
                ++other;
            ASSERT_TRUE(h.Tap(Maker("foodgame/allfood/" + std::to_string(other))));
            // FeedWish taps wished positions, so this food gets its own wait: the flight, the step
            // delay and a margin.
            h.Step(0.6 + babies::kStepDelay + 0.6);
            EXPECT_EQ(food->totalsucceed, 2);
            // An eaten food is hidden, so seeing this position filled again shows that a new deal
            // was laid out.
            EXPECT_TRUE(h.Active(Maker("foodgame/allfood/" + std::to_string(other)))) << "dealt again";
        }
        if (pair == 3) {
            // The deal has already moved on to the fourth pair here, so this looks at the next
            // wish 2 and not at the food just eaten.
            EXPECT_TRUE(babies::IsAdvertFood(food->deal.foods[static_cast<size_t>(food->deal.demandNum2 - 1)]));
        }
    }
    EXPECT_TRUE(h.Active(Maker("foodgame/giftPage")));
    // Eight wished foods and the one nobody wished for make nine.
    EXPECT_GE(h.CountSound("eat"), 9);
    // The shower: a second start does nothing, a food tapped now feeds nothing.
    food->FoodBtnClick(h.Find(Maker("foodgame/allfood/1")));
    EXPECT_EQ(food->totalsucceed, 8);
    h.Step(babies::kShowerSeconds);
    EXPECT_FALSE(h.Active(Maker("foodgame/giftPage")));
    ASSERT_TRUE(h.Active(Maker("foodgame/GetPage")));
    // Part and number are copied before the prize is taken; together they form the key of the
    // lock, as btoushi and 5 would give btoushiLock5.
    const std::string part = food->RewardStr;
    const int number = food->rewardNum;
    ASSERT_FALSE(part.empty());
    ASSERT_TRUE(h.Tap(Maker("foodgame/GetPage/GetBtn")));
    h.Step(0.3);
    EXPECT_FALSE(h.Active(Maker("foodgame")));
    EXPECT_EQ(h.PrefInt(part + "Lock" + std::to_string(number)), 1) << "the prize opens its accessory";
    EXPECT_TRUE(h.Active(Maker("demandPage/1")));
    EXPECT_FALSE(h.Active(Maker("demandPage/2")));

    // A dress wish on the demand page opens the dress page for that baby.
    ASSERT_TRUE(h.StepUntil(
                    [&] { return h.Active(Maker("demandPage/1/demand")) && h.SpriteOf(Maker("demandPage/1/demand")) == "ui_paopao4"; },
                    30)
                    .has_value());
    ASSERT_TRUE(h.Tap(Maker("demandPage/1/demand")));
    h.Step(0.3);
    ASSERT_TRUE(h.Active(Maker("dressgame")));
    EXPECT_EQ(MakerPage(h)->gameBaby, baby);
    // Item 3 of the head wear (free) puts on value 2; item 1 takes it off again, item 2 puts 1 on.
    ui::ScrollView* list = MakerPage(h)->ListOf("btoushi");
    ASSERT_NE(list, nullptr);
    // Drops the earlier sounds so that the count below covers two taps, one putting an item on and
    // one taking it off. The two names are added up, which leaves open which of them a tap plays.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(list->GetItem(3)->GetNode()));
    h.Step(0.2);
    EXPECT_EQ(h.SpriteOf(Maker("dressgame/main/slots/toushi/toushi")), "btoushi_2");
    ASSERT_TRUE(h.Tap(list->GetItem(1)->GetNode()));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(Maker("dressgame/main/slots/toushi/toushi"))) << "item 1 takes it off";
    EXPECT_EQ(h.CountSound("change3") + h.CountSound("change1"), 2);
    // Item 1 has just cleared the head, so the head wear goes on again to give the save something
    // that differs from the default look.
    ASSERT_TRUE(h.Tap(list->GetItem(3)->GetNode()));
    h.Step(0.2);
    ASSERT_TRUE(h.Tap(Maker("dressgame/SaveBtn")));
    // A single frame is enough because the look is written at the tap, not when the celebration
    // ends.
    h.Frame();
    std::vector<int> look = babies::DefaultLook(baby);
    // Entry 0 of a look is the head wear. The value is the item number less one, as item 1 stands
    // for wearing nothing, so item 3 is stored as 2.
    look[0] = 2;
    EXPECT_EQ(records::PrefsArray::GetIntArray("BabyDressData" + std::to_string(baby)), look) << "saved at once";
    // The dress page stays up for its celebration, so its closing and the new look on the demand
    // page are checked after that time has passed.
    h.Step(0.5 + 4.3);
    EXPECT_FALSE(h.Active(Maker("dressgame")));
    EXPECT_EQ(h.SpriteOf(Maker("demandPage/1/slots/toushi/toushi")), "btoushi_2") << "the demand page shows the new look";

    ASSERT_TRUE(h.Tap(Maker("demandPage/QuitBtn")));
    ASSERT_TRUE(WaitForMakerScene(h, "main"));
    EXPECT_NE(h.Find(Button("babycBtn")), nullptr) << "back in the aquarium";

    // The look and the baby are kept across a restart.
    ASSERT_TRUE(h.Relaunch(ReturningPlayer()));
    ASSERT_TRUE(h.OpenMain());
    ASSERT_TRUE(OpenMakerFromHome(h));
    EXPECT_TRUE(h.Active(Maker("demandPage/1")));
    EXPECT_FALSE(h.Active(Maker("step1"))) << "a baby owned opens the demand page";
    EXPECT_EQ(h.SpriteOf(Maker("demandPage/1/slots/toushi/toushi")), "btoushi_2");
}

TEST(BabyMaker, AQuitWithoutABabyGoesHomeAndLeavingInStepTwoStartsAgainAtStepOne) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenMakerFromHome(h));
    ASSERT_TRUE(h.Tap(Maker("step1/beginBtn")));
    h.Step(0.3);
    ASSERT_TRUE(h.Tap(Maker("step2/QuitBtn")));
    ASSERT_TRUE(WaitForMakerScene(h, "main"));
    // Step 2 leaves no trace in the stored step, which becomes 3 once the stopped prince is
    // accepted. That is why the next visit begins at step 1.
    EXPECT_EQ(h.PrefInt("BabyStep"), 0);
    ASSERT_TRUE(OpenMakerFromHome(h));
    EXPECT_TRUE(h.Active(Maker("step1")));
}

TEST(BabyMaker, AWaitStampThatCannotBeReadStartsTheWaitAgainAndAPassedWaitEndsAtTheFirstTick) {
    SceneHarness h;
    BootSetup setup = ReturningPlayer();
    // Puts the player straight into the wait. Parent 2 is what makes the expected picture 2_1
    // below, and the unreadable stamp forces a new start time.
    setup.ints.emplace_back("BabyStep", 3);
    setup.ints.emplace_back("ParentNum", 2);
    setup.ints.emplace_back("BabyChooseNum", 5);
    setup.strings.emplace_back("BabyGameWaitTime", "not a time");
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_TRUE(OpenMakerFromHome(h));
    ASSERT_TRUE(h.Active(Maker("step3")));
    EXPECT_EQ(h.SpriteOf(Maker("step3/main")), "2_1");
    EXPECT_TRUE(records::ParseStamp(h.PrefString("BabyGameWaitTime")).has_value()) << "a fresh start is stored";
    // Opening the maker has stepped 0.3 s since the new stamp, which is short of the first
    // one-second tick.
    EXPECT_EQ(h.TextOf(Maker("step3/timebg/txt")).value_or(""), "10:00");
    // With the 0.3 s from opening this reaches about 600.8 s. The tick at 600 s finds exactly ten
    // minutes, and the wait ends just when more than that has passed. The following 1.2 s carry
    // the clock over the tick at 601 s.
    h.Step(600.5);
    EXPECT_TRUE(h.Active(Maker("step3"))) << "600 s are not more than ten minutes";
    h.Step(1.2);
    EXPECT_TRUE(h.Active(Maker("step4")));
    EXPECT_EQ(h.PrefInt("BabyStep"), 4);

    // A wait that passed while the game was closed ends at the first tick.
    BootSetup later = ReturningPlayer();
    later.ints.emplace_back("BabyStep", 3);
    // The stamp has to lie more than ten minutes before the simulated time of the relaunch, or the
    // countdown would still be running.
    later.strings.emplace_back("BabyGameWaitTime", "2025/06/01 09:40:00");
    ASSERT_TRUE(h.Relaunch(later));
    ASSERT_TRUE(h.OpenMain());
    ASSERT_TRUE(OpenMakerFromHome(h));
    // About 0.5 s in all since the scene came up, less than one tick interval, so the check must
    // also run at the start and not first after a full second.
    h.Step(0.2);
    EXPECT_TRUE(h.Active(Maker("step4")));
}

TEST(BabyMaker, AStoredOwnedListOfEightEntriesWithAZeroFillsTheSixSlotsOnly) {
    SceneHarness h;
    // Dropping the 0 leaves seven entries, the last a second 2. Slot n has to show baby n, which
    // proves that the zero leaves no gap, that the order is kept and that the last 2 gets no slot.
    ASSERT_TRUE(h.BootIntoMain(PlayerWithBabies({1, 2, 0, 3, 4, 5, 6, 2})));
    ASSERT_TRUE(OpenMakerFromHome(h));
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_TRUE(h.Active(Maker("demandPage/" + std::to_string(slot)))) << slot;
        EXPECT_EQ(h.SpriteOf(Maker("demandPage/" + std::to_string(slot) + "/slots/tail/tail")),
                  "btail_" + std::to_string(slot));
    }
    EXPECT_EQ(babies::BabyData::Instance().haveBabyNum, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A baby number that slipped through, such as the 0, would ask for pictures that do not exist
    // and be listed here.
    EXPECT_TRUE(h.MissingAssetLines().empty());
}

// How often the prince on show changes in `seconds`.
int FlashesIn(SceneHarness& h, double seconds) {
    // Needs the baby maker to be up for the whole time, as the page is looked up again after each
    // frame. It compares the picture number and not the sprite, so flashing that goes on behind a
    // hidden step is counted too.
    int flashes = 0;
    int shown = MakerPage(h)->step2TexNum;
    h.afterFrame = [&] {
        if (MakerPage(h)->step2TexNum != shown) ++flashes;
        shown = MakerPage(h)->step2TexNum;
    };
    h.Step(seconds);
    // The hook refers to the two local counters, so it has to be removed before they go out of
    // scope; a later frame would otherwise write to dead variables.
    h.afterFrame = nullptr;
    return flashes;
}

TEST(BabyMaker, LeavingStepTwoForTheDemandPageStopsTheFlashingAndANewBeginFlashesOnce) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(PlayerWithBabies({2})));
    ASSERT_TRUE(OpenMakerFromHome(h));
    ASSERT_TRUE(h.Active(Maker("demandPage/1")));
    ASSERT_TRUE(h.Tap(Maker("demandPage/beginBtn")));
    h.Step(0.2);
    ASSERT_TRUE(h.Tap(Maker("step1/beginBtn")));
    // This is the baseline for the last check: a second flashing left running beside the first
    // would push the count above 4.
    EXPECT_EQ(FlashesIn(h, 1.0), 4) << "one picture every 0.25 s";
    ASSERT_TRUE(h.Tap(Maker("step2/QuitBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(Maker("step2")));
    // With no baby owned the same button loads the main scene; here the scene stays, so nothing
    // but the quit itself can end the flashing.
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "babygame") << "with a baby the quit only hides the step";
    EXPECT_EQ(FlashesIn(h, 1.0), 0);
    ASSERT_TRUE(h.Tap(Maker("demandPage/beginBtn")));
    h.Step(0.2);
    ASSERT_TRUE(h.Tap(Maker("step1/beginBtn")));
    EXPECT_EQ(FlashesIn(h, 1.0), 4) << "still one flashing";
}

TEST(BabyMaker, ALockedAccessoryOpensByItsAdvertAndStaysOpen) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(PlayerWithBabies({6})));
    ASSERT_TRUE(OpenMakerFromHome(h));
    // Called directly to skip the wait for a dress wish to appear on the demand page.
    MakerPage(h)->ShowDressGame(6);
    h.Step(0.3);
    ui::ScrollView* list = MakerPage(h)->ListOf("btoushi");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetItem(5)->isLocked);
    h.SetAdvertMode(app::AdvertMode::Close);
    ASSERT_TRUE(h.Tap(list->GetItem(5)->GetNode()));
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 15).has_value());
    // Gives a reward that arrives after the advert page has closed time to show itself before the
    // lock is checked.
    h.Step(0.5);
    EXPECT_TRUE(list->GetItem(5)->isLocked) << "an advert closed early opens nothing";
    // The lock key carries the item number itself, whereas the worn value is one less: item 5 has
    // the key btoushiLock5 but would be worn as 4.
    EXPECT_EQ(h.PrefInt("btoushiLock5"), 0);
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(list->GetItem(5)->GetNode()));
    ASSERT_TRUE(h.StepUntil([&] { return h.PrefInt("btoushiLock5") == 1 && !h.AdvertShowing(); }, 15).has_value());
    EXPECT_FALSE(list->GetItem(5)->isLocked);
    // The setup stores the owned baby but no lock, so an open item 5 has to come from the earlier
    // run. Item 6 still being locked shows that the advert opened one item and not the whole list.
    ASSERT_TRUE(h.Relaunch(PlayerWithBabies({6})));
    ASSERT_TRUE(h.OpenMain());
    ASSERT_TRUE(OpenMakerFromHome(h));
    EXPECT_FALSE(MakerPage(h)->ListOf("btoushi")->GetItem(5)->isLocked);
    EXPECT_TRUE(MakerPage(h)->ListOf("btoushi")->GetItem(6)->isLocked);
}

TEST(BabyMaker, LeavingDuringAMealOrTheCelebrationKeepsTheSavedLookAndRunsNothingAfter) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(PlayerWithBabies({4})));
    ASSERT_TRUE(OpenMakerFromHome(h));
    // A food on its way to the mouth when the scene goes: its step never comes.
    MakerPage(h)->ShowFoodGame(4);
    h.Step(0.2);
    babies::FoodGame* food = FoodPanel(h);
    ASSERT_TRUE(h.Tap(Maker("foodgame/allfood/" + std::to_string(food->deal.demandNum1))));
    // Stops between the tap and the step that follows the meal, so that step is still pending when
    // the scene is replaced.
    h.Step(0.7);
    ASSERT_TRUE(h.ChangeScene("main"));
    // Outlasts the pending step, so a callback that survived the scene would run now, with its
    // panel gone.
    h.Step(3);
    ASSERT_TRUE(h.ChangeScene("babygame"));
    h.Step(0.3);
    // The dress page saved, the scene left in the middle of its celebration.
    MakerPage(h)->ShowDressGame(4);
    h.Step(0.3);
    // The necklaces have their own tab, which has to be chosen before one of their items can be
    // tapped.
    ASSERT_TRUE(h.Tap(Maker("allToggle/bnecklace")));
    h.Step(0.3);
    ASSERT_TRUE(h.Tap(MakerPage(h)->ListOf("bnecklace")->GetItem(3)->GetNode()));
    h.Step(0.2);
    ASSERT_TRUE(h.Tap(Maker("dressgame/SaveBtn")));
    // Leaves the scene well inside the celebration, which lasts more than four seconds; the 5 s
    // stepped afterwards cover all that remained of it.
    h.Step(1.0);
    ASSERT_TRUE(h.ChangeScene("main"));
    h.Step(5);
    // The expected look is the default one with a single entry changed, so a save that touched
    // another part would fail as well.
    std::vector<int> look = babies::DefaultLook(4);
    look[4] = 2;  // item 3 of the necklaces
    EXPECT_EQ(records::PrefsArray::GetIntArray("BabyDressData4"), look);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "main");
}

TEST(FoodGame, WithEveryBabyAccessoryOpenThePrizeIsThirtyGold) {
    SceneHarness h;
    BootSetup setup = PlayerWithBabies({1});
    for (const char* part : {"btoushi", "bearring", "beye", "bfacedecor", "bnecklace"})
        for (int n = 1; n <= 16; ++n) setup.ints.emplace_back(std::string(part) + "Lock" + std::to_string(n), 1);
    // Five parts with sixteen numbers each are marked open, 80 keys in all, which leaves the prize
    // draw no accessory to give.
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_TRUE(OpenMakerFromHome(h));
    // Taken before the prize so the check measures the gain and does not depend on the gold a
    // returning player starts with.
    const int gold = records::GameData::Instance().GetGoldNum();
    MakerPage(h)->ShowFoodGame(1);
    h.Step(0.2);
    babies::FoodGame* food = FoodPanel(h);
    // Goes straight to the prize, without the four pairs and the shower that lead to it in play.
    food->ShowGetPage();
    h.Frame();
    // The reward is named diamond in the code, yet what it pays is gold, as the page shown and the
    // balance below confirm.
    EXPECT_EQ(food->RewardStr, "diamond");
    EXPECT_TRUE(h.Active(Maker("foodgame/GetPage/gold")));
    EXPECT_FALSE(h.Active(Maker("foodgame/GetPage/main")));
    ASSERT_TRUE(h.Tap(Maker("foodgame/GetPage/GetBtn")));
    h.Step(0.5);
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), gold + 30);
    // Checked besides the value in memory, to show that the new balance was also stored.
    EXPECT_EQ(h.PrefInt("GoldNum"), gold + 30);
    EXPECT_GE(h.CountSound("coin2"), 1);
}

TEST(FoodGame, AnAdvertFoodDeliveredAfterTheGameEndedFeedsNothing) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(PlayerWithBabies({3})));
    ASSERT_TRUE(OpenMakerFromHome(h));
    MakerPage(h)->ShowFoodGame(3);
    h.Step(0.2);
    babies::FoodGame* food = FoodPanel(h);
    ASSERT_NE(food, nullptr);
    // Relies on the opening deal holding at least one advert food. The position found counts from
    // 1, so foods[0] belongs to tray position 1.
    int advert = 1;
    while (!babies::IsAdvertFood(food->deal.foods[static_cast<size_t>(advert - 1)])) ++advert;
    const std::string path = Maker("foodgame/allfood/" + std::to_string(advert));
    EXPECT_TRUE(h.Active(path + "/AD"));
    h.SetAdvertMode(app::AdvertMode::Close);
    ASSERT_TRUE(h.Tap(path));
    // Time for the advert to be closed early and for a food wrongly released by it to fly off and
    // vanish.
    h.Step(8);
    EXPECT_TRUE(h.Active(path)) << "an advert not watched to the end leaves the food on the tray";
    ASSERT_TRUE(h.Tap(Maker("foodgame/QuitBtn")));
    h.Step(0.3);
    EXPECT_FALSE(h.Active(Maker("foodgame")));
    // The reward comes late, after the panel closed and a new game began.
    MakerPage(h)->ShowFoodGame(3);
    h.Step(0.2);
    // Delivers the reward by hand. The food it was meant for was tapped in the game that has been
    // quit, so the new game must not take it as its own.
    food->ADReward("FoodAD");
    // Longer than a flight and the step after it, so a food fed by mistake would have been counted
    // and hidden by now.
    h.Step(2.5);
    EXPECT_EQ(food->totalsucceed, 0);
    for (int i = 1; i <= babies::kTraySize; ++i) EXPECT_TRUE(h.Active(Maker("foodgame/allfood/" + std::to_string(i)))) << i;
}

}  // namespace
}  // namespace scenes::test
