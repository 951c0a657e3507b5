// The swim page of the collected fish, opened from the hatchery's handbook button: feeding for
// gold, the hour-long meal on the wall clock across a restart, the fish's gold, two feedings in a
// row, the gold-short page and the collection's milestone gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/hatchery/swim_page_ui.h"
#include "game/records/prefs_array.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/dress/dress_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

std::string Swim(const std::string& path) { return "Canvas/UI/swimPage/" + path; }
// The slot is the fish's own number and not its place in the collection: for a collection of {3,
// 7} the slots 3 and 7 are shown, not 1 and 2.
std::string FishAt(int n, const std::string& path) { return Swim("allfish/" + std::to_string(n) + "/" + path); }

// A negative `gold` leaves GoldNum out of the setup, so a relaunch goes on with the gold the store
// already holds. `clock` is the wall clock the game boots with, which is how a test lets time pass
// while the game is closed.
BootSetup Collector(std::vector<int> collected, int gold, const std::string& clock = "2025/06/01 10:00:00") {
    BootSetup setup = ReturningPlayer();
    setup.clock = clock;
    setup.ints.emplace_back("PetCollectTip", 1);
    if (gold >= 0) setup.ints.emplace_back("GoldNum", gold);
    setup.strings.emplace_back("TotalEggFishCount", records::PrefsArray::EncodeIntArray(collected));
    return setup;
}

// Starts from the aquarium and goes through the hatchery, about a second of steps on top of the
// scene change. The relaunch test has to fit that into its time budget.
bool OpenSwimPage(SceneHarness& h) {
    if (!h.Tap(Button("petcollectBtn")) || !WaitForScene(h, "petcollect")) return false;
    h.Step(0.5);
    if (!h.Tap("Canvas/UI/handbookBtn")) return false;
    h.Step(0.3);
    return h.Active("Canvas/UI/swimPage");
}

// Two taps: the fish's wish opens the demand page, and the food button there pays for the meal.
// True only says that both taps landed, so a player short of gold gets true as well. The last step
// is kept short so that the food is still on screen when the caller looks.
bool Feed(SceneHarness& h, int fish) {
    if (!h.Tap(FishAt(fish, "fish/demand"))) return false;
    h.Step(0.1);
    if (!h.Tap(Swim("demandPage/foodBtn"))) return false;
    h.Step(0.05);
    return true;
}

TEST(SwimPage, AFedFishHasAnHourLongMealThatRunsOnWhileTheGameIsClosedThenPaysItsGold) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(Collector({3, 7}, 10)));
    ASSERT_TRUE(OpenSwimPage(h));
    EXPECT_TRUE(h.Active(Swim("allfish/3")));
    EXPECT_TRUE(h.Active(Swim("allfish/7")));
    EXPECT_FALSE(h.Active(Swim("allfish/1"))) << "only collected fish swim";
    EXPECT_EQ(h.TextOf(Swim("progress/fish/txt")), "2");
    EXPECT_TRUE(h.Active(FishAt(3, "fish/demand")));

    ASSERT_TRUE(Feed(h, 3));
    // A meal costs 10, all the gold this player had.
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(h.Active(Swim("food")));
    h.Step(2.1);  // the food bobs four times half a second
    EXPECT_FALSE(h.Active(Swim("food")));
    // The meal's start is stored when the food has finished bobbing, not at the tap, so it can be
    // read only after the step above.
    const std::string fed = h.PrefString("EGGFishTime3");
    ASSERT_FALSE(fed.empty());
    EXPECT_FALSE(h.Active(FishAt(3, "fish/demand")));
    EXPECT_TRUE(h.Active(FishAt(3, "time/time")));
    h.Step(1.0);
    // An hour is 3600 seconds; with one whole second gone the label shows 3599, which is 59:59.
    EXPECT_EQ(h.TextOf(FishAt(3, "time/time/txt")), "59:59");

    // Closed for an hour less a second: still eating; at the hour: gold.
    const engine::DateTime start = *engine::DateTime::Parse(fed);
    // The boot is set 3588 seconds into the meal, which leaves 12 seconds to launch, open the
    // aquarium and reach the swim page before the hour is up. The -1 keeps the saved gold at 0; a
    // seeded amount would hide what the fish pays.
    ASSERT_TRUE(h.Relaunch(Collector({3, 7}, -1, start.AddSeconds(3599 - 11).Format())));
    ASSERT_TRUE(h.OpenMain());
    ASSERT_TRUE(OpenSwimPage(h));
    const engine::DateTime now = h.Engine().GetWallClock().Now();
    // Had the way in used up those 12 seconds, the two checks below would fail for a reason that
    // has nothing to do with the meal.
    ASSERT_LT(now.CivilSeconds() - start.CivilSeconds(), 3600) << "the way back in took too long for this test";
    EXPECT_TRUE(h.Active(FishAt(3, "time/time")));
    EXPECT_FALSE(h.Active(FishAt(3, "gold")));
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(FishAt(3, "gold")); }, 5).has_value());
    EXPECT_GE(h.Engine().GetWallClock().Now().CivilSeconds() - start.CivilSeconds(), 3600);
    // The finished meal turns into a stored flag and the start time is cleared, so the waiting
    // gold no longer depends on the clock.
    EXPECT_EQ(h.PrefInt("EggFishGetGold3"), 1);
    EXPECT_EQ(h.PrefString("EGGFishTime3"), "");

    ASSERT_TRUE(h.Tap(FishAt(3, "gold")));
    h.Step(0.2);
    EXPECT_EQ(Gold(), 5) << "fish 3's gold";
    EXPECT_EQ(h.PrefInt("EggFishGetGold3"), 0);
    // Taking the gold clears the flag and the fish asks for food again, ready for the next round.
    EXPECT_TRUE(h.Active(FishAt(3, "fish/demand")));
    EXPECT_TRUE(h.MissingAssetLines().empty());

    ASSERT_TRUE(h.Tap(Swim("quitBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active("Canvas/UI/swimPage"));
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "petcollect") << "the page's quit only closes it";
}

TEST(SwimPage, TwoFeedingsInARowFeedBothFishOnceEach) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(Collector({1, 2}, 20)));
    ASSERT_TRUE(OpenSwimPage(h));
    ASSERT_TRUE(Feed(h, 1));
    // The second feeding arrives while the single food node is still in use for fish 1. The page
    // then has to start fish 1's meal early, or it would be lost along with its 10 gold.
    h.Step(1.1);  // past the input lock, while the food still bobs for fish 1
    ASSERT_TRUE(Feed(h, 2));
    EXPECT_FALSE(h.PrefString("EGGFishTime1").empty()) << "fish 1's meal started when fish 2 was fed";
    // Long enough for the food to bob to its end a second time, which starts fish 2's meal.
    h.Step(2.2);
    EXPECT_FALSE(h.PrefString("EGGFishTime2").empty());
    EXPECT_EQ(Gold(), 0) << "twenty gold for two meals";
    EXPECT_TRUE(h.Active(FishAt(1, "time/time")));
    EXPECT_TRUE(h.Active(FishAt(2, "time/time")));
    EXPECT_FALSE(h.Active(Swim("food")));
}

TEST(SwimPage, FeedingWithTooLittleGoldOpensTheGoldShortPage) {
    SceneHarness h;
    // One gold less than a meal costs, the nearest amount that must be refused.
    ASSERT_TRUE(h.BootIntoMain(Collector({4}, 9)));
    ASSERT_TRUE(OpenSwimPage(h));
    ASSERT_TRUE(Feed(h, 4));
    h.Step(0.3);
    EXPECT_TRUE(h.Active("Canvas/UI/ADPage"));
    // The refusal takes no gold and starts no meal.
    EXPECT_EQ(Gold(), 9);
    EXPECT_EQ(h.PrefString("EGGFishTime4"), "");
}

TEST(SwimPage, MilestoneGiftsOpenPastSevenFifteenAndTwentyThreeFishAndPayOnce) {
    struct Row {
        int collected;
        bool first, second, third;  // which gifts can be taken
    };
    // Each gift needs more fish than its milestone: 7 collected still leaves the first one shut
    // and 8 opens it. The other rows sit one past 15 and one past 23.
    const Row rows[] = {{7, false, false, false}, {8, true, false, false}, {16, true, true, false},
                        {24, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.collected);
        // A new harness for each row, because a gift taken in one row must be there to take again
        // in the next.
        SceneHarness h;
        std::vector<int> fish;
        for (int n = 1; n <= row.collected; ++n) fish.push_back(n);
        ASSERT_TRUE(h.BootIntoMain(Collector(fish, 0)));
        ASSERT_TRUE(OpenSwimPage(h));
        const bool open[] = {row.first, row.second, row.third};
        for (int i = 0; i < 3; ++i) {
            engine::Node* gift = h.Find(Swim("progress/reward" + std::to_string(i + 1)));
            ASSERT_NE(gift, nullptr);
            // A gift that is out of reach is still on the page; only its button is switched off.
            EXPECT_EQ(gift->GetComponent<engine::Button>()->interactable, open[i]) << i + 1;
        }
        // With 7 fish there is no gift to take, so the row ends here.
        if (!row.first) continue;
        ASSERT_TRUE(h.Tap(Swim("progress/reward1")));
        h.Step(0.3);
        EXPECT_EQ(Gold(), 8);
        EXPECT_EQ(h.PrefInt("EGGGoldReward1"), 1);
        EXPECT_FALSE(h.Active(Swim("progress/reward1")));
        // Closes and reopens the page, so the last check covers the gifts as the page sets them up
        // on opening and not only the one just hidden by the tap.
        ASSERT_TRUE(h.Tap(Swim("quitBtn")));
        h.Step(0.2);
        ASSERT_TRUE(h.Tap("Canvas/UI/handbookBtn"));
        h.Step(0.2);
        EXPECT_FALSE(h.Active(Swim("progress/reward1"))) << "taken once, gone for good";
    }
}

}  // namespace
}  // namespace scenes::test
