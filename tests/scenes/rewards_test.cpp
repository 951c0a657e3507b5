// The home's timed rewards played from the real home: the daily cards (a turn, the advert, a
// relaunch between a turn and its payout, the period's end), the seven-day calendar, the online
// gifts on their clock, the suits put on the doll and the daily bonus page; and every advert of
// these pages paying once, only while its offer is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/ui/image.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween_preset.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"
#include "game/doll/suit_table.h"
#include "game/home/main_game.h"
#include "game/pages/ui_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "game/records/pet_data.h"
#include "game/records/prefs_array.h"
#include "game/rewards/online_gift_page_ui.h"
#include "game/rewards/suit_page_ui.h"
#include "game/rewards/ui_dailybonus.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Full scene paths of the pages under test; In() appends a child's path, so In(kCards, "2") is
// "Canvas/UI/dailyRewardPage/2".
constexpr const char* kCards = "Canvas/UI/dailyRewardPage";
constexpr const char* kSeven = "Canvas/UI/dailyRewardPageSeven";
constexpr const char* kOnline = "Canvas/UI/onlinegiftPage";
constexpr const char* kSuits = "Canvas/UI/suitPage";

std::string In(const char* page, const std::string& path) { return std::string(page) + "/" + path; }

// The platform hands a rewarded advert's tag to every listener, as it does on a reward.
void Deliver(const std::string& tag) {
    // This bypasses the advert page altogether, so a test can deliver a reward early, late or
    // twice. The listeners have to decide by the tag and their own state whether anything is owed.
    platform::PluginManagerAD::Instance()->OnRewardRewarded.Invoke(tag);
}

// A missing node or image gives -1, which cannot be mistaken for the 0 of a fully transparent one.
float AlphaOf(const SceneHarness& h, const std::string& path) {
    engine::Node* node = h.Find(path);
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image ? image->GetAlpha() : -1.0f;
}

// A returning player who has seen today's tips and calendar: the home opens no page by itself.
BootSetup QuietHome() {
    return ReturningPlayer();
}

// A returning player on a new day: nothing of today was seen yet.
BootSetup NewDay() {
    BootSetup setup;
    setup.ints.emplace_back("isShowFirstTip", 1);
    return setup;
}

// Harmless when the calendar is not open. A failed assertion in here leaves just this helper, not
// the test that called it.
void CloseCalendar(SceneHarness& h) {
    if (h.Active(kSeven)) {
        ASSERT_TRUE(h.Tap(In(kSeven, "closeBtn")));
    }
    h.Step(0.2);
}

TEST(RewardsScene, ANewDayOpensTheCardsAndTheCalendarAndACardTurnsOnce) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(NewDay()));
    h.Step(0.5);
    EXPECT_TRUE(h.Active(kSeven)) << "day 1 is offered to a new player";
    EXPECT_TRUE(h.Active(kCards)) << "a first visit opens the daily cards";
    // Tap presses a point on the screen rather than a node, so the calendar is taken away before
    // the cards are tapped. The gold is read after that, as the base for the sums below.
    CloseCalendar(h);
    const int gold = Gold();

    h.ClearSounds();
    ASSERT_TRUE(h.Tap(In(kCards, "2")));
    // Together with the step of 1.0 below this brackets the payout: the choice is stored but
    // unpaid 2 s after the tap, and paid by 3 s.
    h.Step(2.0);
    EXPECT_EQ(h.PrefInt("dailyClickNum"), 2) << "the turned card is stored at once";
    EXPECT_EQ(h.PrefInt("dailyGetBtnClick"), 0) << "paid when the light has filled";
    EXPECT_EQ(h.CountSound("turn"), 1);
    EXPECT_EQ(h.CountSound("open"), 1);
    h.Step(1.0);
    EXPECT_EQ(h.PrefInt("dailyGetBtnClick"), 1);
    EXPECT_EQ(h.PrefInt("topLock3"), 1) << "the starter deal's first prize is top 3";
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(h.SpriteOf(In(kCards, "2/main/main")), "ui_top_3");
    EXPECT_EQ(h.SpriteOf(In(kCards, "1/main/main")), "gold");
    EXPECT_EQ(h.TextOf(In(kCards, "1/main/txt")).value_or(""), "15");
    EXPECT_EQ(h.TextOf(In(kCards, "3/main/txt")).value_or(""), "20");
    EXPECT_TRUE(h.Active(In(kCards, "ADBtn")));

    // The other cards are off: a tap turns nothing and pays nothing.
    h.Tap(In(kCards, "1"));
    // As long as the whole turn and payout above, so a wrongly accepted tap would have had time to
    // show in the stored values.
    h.Step(3.0);
    EXPECT_EQ(h.PrefInt("dailyClickNum"), 2);
    EXPECT_EQ(Gold(), gold);

    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(In(kCards, "ADBtn")));
    // StepUntil gives the time waited, which may be 0, so has_value() is what tells that the
    // advert closed within 40 s. That the advert paid is checked by the gold below.
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 40).has_value());
    h.Step(0.2);
    // Card 1 shows 15 gold and card 3 shows 20, which makes the 35.
    EXPECT_EQ(Gold(), gold + 35) << "the advert pays the other two cards";
    EXPECT_EQ(h.PrefInt("dailyADClick"), 1);
    EXPECT_TRUE(h.Active(In(kCards, "1/main")) && h.Active(In(kCards, "3/main")));

    // Reopened in the same period: every card open, nothing more to take.
    ASSERT_TRUE(h.Tap(In(kCards, "closeBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(kCards));
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(In(kCards, "1/main/claim")) && h.Active(In(kCards, "2/main/claim")));
    EXPECT_FALSE(h.Active(In(kCards, "ADBtn")));
    EXPECT_FALSE(h.Active(In(kCards, "getBtn")));
}

TEST(RewardsScene, ARelaunchBetweenATurnAndItsPayoutPaysOnceByTheGetButton) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    ASSERT_TRUE(h.Tap(In(kCards, "3")));
    // One second falls after the choice is stored and before the light has filled, so the relaunch
    // meets a turned card that is still unpaid.
    h.Step(1.0);
    ASSERT_EQ(h.PrefInt("dailyClickNum"), 3);
    ASSERT_EQ(h.PrefInt("dailyGetBtnClick"), 0);

    // Relaunch keeps the data folder, so dailyClickNum 3 with dailyGetBtnClick 0 is what the new
    // run has to work from.
    ASSERT_TRUE(h.Relaunch(QuietHome()));
    ASSERT_TRUE(h.OpenMain());
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(In(kCards, "getBtn"))) << "the unpaid prize waits on the get button";
    EXPECT_TRUE(h.Active(In(kCards, "3/main")));
    EXPECT_EQ(h.PrefInt("topLock3"), 0);
    h.Tap(In(kCards, "1"));
    h.Step(3.0);
    EXPECT_EQ(h.PrefInt("dailyClickNum"), 3) << "no second card in the period";

    ASSERT_TRUE(h.Tap(In(kCards, "getBtn")));
    h.Step(0.2);
    // The same prize that card 2 gave in the test above: the first prize goes to whichever card is
    // turned, not to a fixed position.
    EXPECT_EQ(h.PrefInt("topLock3"), 1);
    EXPECT_EQ(h.PrefInt("dailyGetBtnClick"), 1);
    EXPECT_FALSE(h.Active(In(kCards, "getBtn")));
    ASSERT_TRUE(h.Tap(In(kCards, "closeBtn")));
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(In(kCards, "getBtn")));
}

TEST(RewardsScene, TheCardsStayForSevenHoursFiftyNineAndAreDealtAnewAtEight) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    const std::string dealt = h.PrefString("DailyRewardTime");
    ASSERT_FALSE(dealt.empty());
    ASSERT_TRUE(h.Tap(In(kCards, "1")));
    h.Step(3.2);
    ASSERT_TRUE(h.Tap(In(kCards, "closeBtn")));

    // Both clock settings below are counted from the stored deal time, so the seconds stepped in
    // between do not add up and blur the limit.
    const engine::DateTime deal = *engine::DateTime::Parse(dealt);
    // 7 * 3600 + 59 * 60 is 28740 s, one minute short of the 28800 s of a full period.
    h.Program().GetWallClock().Set(deal.AddSeconds(7 * 3600 + 59 * 60));
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    EXPECT_EQ(h.PrefInt("dailyClickNum"), 1) << "7 h 59 min: the same cards";
    ASSERT_TRUE(h.Tap(In(kCards, "closeBtn")));

    h.Program().GetWallClock().Set(deal.AddSeconds(8 * 3600));
    ASSERT_TRUE(h.Tap(Button("dailyBtn")));
    h.Step(0.2);
    EXPECT_EQ(h.PrefInt("dailyClickNum"), 0) << "8 h: dealt anew";
    // The new deal carries its own time stamp, equal to the moment of this reopening, so the next
    // period is counted from here.
    EXPECT_EQ(h.PrefString("DailyRewardTime"), deal.AddSeconds(8 * 3600).Format());
    EXPECT_EQ(h.PrefString("dailyReward3"), "diamond");
    EXPECT_EQ(h.PrefInt("dailyReward3Num"), 30);
    EXPECT_FALSE(h.Active(In(kCards, "1/main")));
    EXPECT_TRUE(h.Active(In(kCards, "txt")));
}

TEST(RewardsScene, TheCalendarGivesEachDayOnceAndKeepsALevelledPet) {
    BootSetup setup = NewDay();
    setup.strings.emplace_back("BtntipTime", "2025/06/01");
    // One minute before midnight: the clock set further down is just two minutes later but on the
    // next date, which shows that the date counts and not 24 hours passed.
    setup.clock = "2025/06/01 23:59:00";
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(setup));
    h.Step(0.3);
    ASSERT_TRUE(h.Active(kSeven));
    const int gold = Gold();
    ASSERT_TRUE(h.Tap(In(kSeven, "GetBtn")));
    h.Step(1.2);
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(h.PrefInt("GetDailyReward1"), 1);
    EXPECT_EQ(h.PrefString("DailyRewardPageTime"), "2025/06/01");
    EXPECT_FLOAT_EQ(AlphaOf(h, In(kSeven, "alltick/1")), 1.0f) << "the tick has faded in";
    EXPECT_FALSE(h.Active(In(kSeven, "GetBtn")));
    EXPECT_FALSE(h.Active(In(kSeven, "ADBtn"))) << "the advert's extra ends with the claim";
    Deliver("MoreAD");
    EXPECT_EQ(Gold(), gold + 200) << "a late advert pays nothing";

    // After midnight day 2, by the advert: 250 gold and the day's three items, once.
    h.Program().GetWallClock().Set(*engine::DateTime::Parse("2025/06/02 00:01:00"));
    // The calendar offers itself when the home starts, so "main" is loaded again after the clock
    // is moved.
    ASSERT_TRUE(h.ChangeScene("main"));
    h.Step(0.3);
    ASSERT_TRUE(h.Active(kSeven));
    EXPECT_FLOAT_EQ(AlphaOf(h, In(kSeven, "alltick/1")), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(h, In(kSeven, "alltick/2")), 0.0f);
    const int before = Gold();
    // Two deliveries with no frame between them: the first has to close the offer at once, or the
    // gold would rise by 500.
    Deliver("MoreAD");
    Deliver("MoreAD");
    EXPECT_EQ(Gold(), before + 250);
    // Each of the three locks adds 1 when its item is given, so one item left out would make the
    // sum 2.
    EXPECT_EQ(h.PrefInt("fishLock21") + h.PrefInt("waistLock21") + h.PrefInt("tailLock21"), 3);
    EXPECT_EQ(h.PrefInt("GetDailyReward2"), 1);
    EXPECT_FALSE(h.Active(kSeven));

    // Day 3 gives pet 9; a pet 9 at level 5 keeps its level.
    const std::vector<int> levels = {1, 0, 0, 0, 0, 0, 0, 0, 5};
    // Pet n sits at index n - 1, so the 5 in the ninth place is pet 9. Load() is needed after the
    // write so that the running PetData takes in the new levels instead of those it already holds.
    records::PrefsArray::SetIntArray("PetLevelData", levels);
    records::PetData::Instance().Load();
    // Day 2 was taken on 2 June. Three dates later the page still has to offer day 3: the days
    // count claims, not dates.
    h.Program().GetWallClock().Set(*engine::DateTime::Parse("2025/06/05 09:00:00"));
    ASSERT_TRUE(h.ChangeScene("main"));
    h.Step(0.3);
    ASSERT_TRUE(h.Active(kSeven)) << "days missed: day 3 waits";
    ASSERT_TRUE(h.Tap(In(kSeven, "GetBtn")));
    h.Step(0.2);
    EXPECT_EQ(h.PrefInt("GetDailyReward3"), 1);
    EXPECT_EQ(records::PetData::Instance().GetPetlevel(9), 5);
    // Comparing the whole array also shows that the claim left the other pets' levels alone.
    EXPECT_EQ(records::PrefsArray::GetIntArray("PetLevelData"), levels);
    ASSERT_TRUE(h.ChangeScene("main"));
    h.Step(0.3);
    EXPECT_FALSE(h.Active(kSeven)) << "one day a calendar day";
}

TEST(RewardsScene, OnlineGiftsOpenOnTheirClockAndTheHubCountsDownToTheNext) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    const engine::DateTime start = *engine::DateTime::Parse(records::GameData::Instance().onlineTimeStr);
    h.Program().GetWallClock().Set(start.AddSeconds(90));
    // The home refreshes its gift button about once a second, so a little more than a second is
    // stepped before reading it.
    h.Step(1.1);
    EXPECT_FALSE(h.Active(Button("onlinegiftBtn/txt"))) << "gift 1 is ready: no countdown";
    EXPECT_TRUE(h.Active(Button("onlinegiftBtn/tip")));

    ASSERT_TRUE(h.Tap(Button("onlinegiftBtn")));
    h.Step(0.6);
    ASSERT_TRUE(h.Active(kOnline));
    EXPECT_FALSE(h.Active(In(kOnline, "alltoggle/Content/1/mask")));
    // At a minute and a half only gift 1 is due; the other seven keep their masks.
    for (int g = 2; g <= 8; ++g)
        EXPECT_TRUE(h.Active(In(kOnline, "alltoggle/Content/" + std::to_string(g) + "/mask"))) << g;
    EXPECT_TRUE(h.Active(In(kOnline, "GetBtn")));
    EXPECT_TRUE(h.Active(In(kOnline, "ADBtn")));
    EXPECT_FALSE(h.Active(In(kOnline, "GetADBtn")));
    // The time played, refreshed once a second: a minute and a half and a little.
    EXPECT_EQ(h.TextOf(In(kOnline, "timetxt")).value_or("").substr(0, 3), "1:3");

    records::LockData& locks = records::LockData::Instance();
    const int gold = Gold();
    ASSERT_TRUE(h.Tap(In(kOnline, "GetBtn")));
    h.Step(0.2);
    EXPECT_EQ(Gold(), gold + 30);
    // The prize is drawn, so the key is built from what was drawn: "top" and 3 would give
    // "topLock3". A diamond prize is left out because it is not checked through such a lock.
    if (locks.reward1Str != "diamond") {
        EXPECT_EQ(h.PrefInt(locks.reward1Str + "Lock" + std::to_string(locks.reward1Num)), 1);
    }
    EXPECT_TRUE(h.Active(In(kOnline, "haveBtn")));
    EXPECT_EQ(locks.RewardType, 2);
    ASSERT_TRUE(h.Tap(In(kOnline, "closeBtn")));
    h.Step(1.1);
    // The expected text is worked out from the program's own clock, because the taps and steps
    // above have used up some seconds. With 93 s played, 27 are left and the text is "0:27"; with
    // 9 left the added zero makes it "0:09".
    const int64_t played = engine::WholeSecondsBetween(start, h.Program().GetWallClock().Now());
    const int64_t left = 120 - played;
    EXPECT_EQ(h.TextOf(Button("onlinegiftBtn/txt")).value_or(""),
              "0:" + std::string(left < 10 ? "0" : "") + std::to_string(left))
        << "the hub counts down to gift 2 at 2 min";

    // Gift 2 early by the advert; gift 3 opens between 179 and 180 seconds.
    ASSERT_TRUE(h.Tap(Button("onlinegiftBtn")));
    h.Step(0.6);
    ASSERT_TRUE(h.Tap(In(kOnline, "alltoggle/Content/2")));
    h.Step(0.1);
    EXPECT_TRUE(h.Active(In(kOnline, "GetADBtn")));
    EXPECT_FALSE(h.Active(In(kOnline, "GetBtn")));
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(In(kOnline, "GetADBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 40).has_value());
    h.Step(0.2);
    // Gift 1 brought 30 gold and gift 2 adds 50.
    EXPECT_EQ(Gold(), gold + 80);
    EXPECT_EQ(locks.RewardType, 3);
    // The wait of 1.05 s takes the time to just over 179 s, with gift 3 still masked. Setting 179
    // and waiting 2.1 s passes 180 with a refresh to spare.
    h.Program().GetWallClock().Set(start.AddSeconds(178));
    h.Step(1.05);
    EXPECT_TRUE(h.Active(In(kOnline, "alltoggle/Content/3/mask")));
    h.Program().GetWallClock().Set(start.AddSeconds(179));
    h.Step(2.1);
    EXPECT_FALSE(h.Active(In(kOnline, "alltoggle/Content/3/mask")));

    // Nothing of it outlives the run.
    ASSERT_TRUE(h.Relaunch(QuietHome()));
    ASSERT_TRUE(h.OpenMain());
    // Instance() is asked again here: the reference taken earlier belongs to the run that has
    // ended.
    EXPECT_TRUE(records::LockData::Instance().OnlineRewardList.empty());
    EXPECT_EQ(records::LockData::Instance().RewardType, 1);
}

TEST(RewardsScene, TwoAdvertsEarnASuitThatTheDollPutsOn) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    ASSERT_TRUE(h.Tap(Button("suitBtn")));
    h.Step(0.3);
    ASSERT_TRUE(h.Active(kSuits));
    EXPECT_EQ(h.SpriteOf(In(kSuits, "main/main")), "suit1");
    EXPECT_EQ(h.SpriteOf(In(kSuits, "main/allpart/1/main")), "ui_earring_4");
    EXPECT_FALSE(h.Active(In(kSuits, "main/leftBtn")));
    EXPECT_TRUE(h.Active(In(kSuits, "main/rightBtn")));
    EXPECT_FALSE(h.Active(In(kSuits, "main/DressBtn")));
    h.SetAdvertMode(app::AdvertMode::Grant);
    // An advert adds 2 to SuitNum1. At 2 the pieces up to the fourth are owned and the fifth is
    // not; at 4 the fifth is owned too and the suit can be worn.
    for (int advert = 1; advert <= 2; ++advert) {
        ASSERT_TRUE(h.Tap(In(kSuits, "main/ADBtn")));
        ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 40).has_value());
        h.Step(0.2);
        EXPECT_EQ(h.PrefInt("SuitNum1"), 2 * advert);
        EXPECT_EQ(h.Active(In(kSuits, "main/allpart/4/have")), true);
        EXPECT_EQ(h.Active(In(kSuits, "main/allpart/5/have")), advert == 2);
    }
    EXPECT_FALSE(h.Active(In(kSuits, "main/ADBtn")));
    ASSERT_TRUE(h.Active(In(kSuits, "main/DressBtn")));
    Deliver("suitAD");
    EXPECT_EQ(h.PrefInt("SuitNum1"), 4) << "a complete suit takes no more";

    ASSERT_TRUE(h.Tap(In(kSuits, "main/DressBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(kSuits));
    doll::ModelController* doll = TankOf(h)->model.Get();
    ASSERT_NE(doll, nullptr);
    const std::vector<int>& suit = doll::SuitTable().at(1);
    // Entry i of the suit goes to place parts[i] of the dress array: suit[0] to 7, suit[2] to 10.
    // Places 9 and 11 are skipped. The loop runs over the suit's length, so a suit may have no
    // more entries than this list.
    const int parts[] = {7, 8, 10, 12, 13, 14, 15, 16};  // earring .. magic in the dress array
    for (size_t i = 0; i < suit.size(); ++i) EXPECT_EQ(doll->cData[static_cast<size_t>(parts[i])], suit[i]) << i;
    EXPECT_EQ(doll::DressData::Instance().saveDress, doll->cData) << "the dress is saved";
    EXPECT_EQ(h.PrefInt("topColor"), 0);

    ASSERT_TRUE(h.Tap(Button("suitBtn")));
    h.Step(0.3);
    EXPECT_EQ(h.SpriteOf(In(kSuits, "main/main")), "suit2") << "the next unfinished suit";
    EXPECT_TRUE(h.Active(In(kSuits, "main/leftBtn")));
}

TEST(RewardsScene, TheSuitArrowsNudgeFiveSecondsAfterThePageStartsAndEverySevenAfter) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    ASSERT_TRUE(h.Tap(Button("suitBtn")));
    // The tween is looked up afresh on each call, and a button that has none at the moment counts
    // as not nudging.
    auto nudging = [&] {
        engine::TweenPreset* tween = engine::TweenPreset::Find(h.Find(In(kSuits, "main/rightBtn")), "");
        return tween && tween->GetTween().IsPlaying();
    };
    // Nudges are expected to start at 5, 12 and 19 s. The rows sample about half a second before
    // the first, about 0.6 s after each start, and 3 s after the first two, when the movement must
    // have ended. These margins also absorb the two frames that Tap itself takes.
    const struct {
        double until;  // seconds since the tap
        bool playing;
    } rows[] = {{4.5, false}, {5.6, true}, {8.0, false}, {12.6, true}, {15.0, false}, {19.6, true}};
    double now = 0;
    for (const auto& row : rows) {
        h.Step(row.until - now);
        now = row.until;
        EXPECT_EQ(nudging(), row.playing) << row.until << " s";
    }
}

TEST(RewardsScene, EveryAdvertPaysOnceAndOnlyWhileItsOfferIsOpen) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    h.SetAdvertMode(app::AdvertMode::Fail);  // asking shows nothing: the test delivers
    // The pages' components are fetched once, so that the rows below can call their methods
    // directly instead of tapping through the pages.
    auto* online = h.Find(kOnline)->GetComponent<rewards::OnlineGiftPageUI>();
    auto* suits = h.Find(kSuits)->GetComponent<rewards::SuitPageUI>();
    std::vector<int> bonusCoins;
    struct Row {
        const char* tag;
        std::function<void()> open;       // the offer is made
        std::function<int()> measure;     // what the delivery changes
        int change;                       // by one delivery
    };
    // The rows build on one another and must stay in this order: "OnlineRewardAD" relies on the
    // online page that the "GetAD" row opened. The 35 gold of the first row is again the 15 and 20
    // of the two cards not turned.
    const Row rows[] = {
        {"dailyRewardStr",
         [&] {
             h.Tap(Button("dailyBtn"));
             h.Step(0.2);
             h.Tap(In(kCards, "2"));
             h.Step(3.2);
         },
         [] { return Gold(); }, 35},
        {"MoreAD",
         [&] {
             // The calendar's stored date is dropped so that the page makes its offer again on the
             // same day.
             engine::Prefs::DeleteKey("DailyRewardPageTime");
             h.Find(kSeven)->SendMessage("ShowPage");
         },
         [] { return Gold(); }, 250},  // day 2: items besides the advert's gold
        {"GetAD",
         [&] {
             online->ShowOnlinePage();
             // Gift 4 is not due yet this early in the run, so it is the kind of gift that the
             // advert opens ahead of time.
             h.Tap(In(kOnline, "alltoggle/Content/4"));
             h.Step(0.1);
             online->GetADBtnClick();
         },
         [] { return Gold(); }, 100},
        {"OnlineRewardAD", [&] { online->ADBtnClick(); }, [] { return Gold(); }, 250},
        {"suitAD",
         [&] {
             suits->ShowPage();
             suits->ADBtnClick();
         },
         [&] { return h.PrefInt("SuitNum1"); }, 2},
        {"Reward",
         [&] {
             // The coins are reported through ReceiveAction, so a listener collects them. The
             // measure is 0 with no report, the amount with one, and minus the number of reports
             // with more: a second payment would turn 20 into -2. The assertion here leaves just
             // this lambda.
             engine::Node* page = ui::UIManager::Instance().ShowDaily(h.Find("Canvas"));
             ASSERT_NE(page, nullptr);
             page->GetComponent<rewards::UI_dailybonus>()->ReceiveAction.Add(
                 [&](int coins) { bonusCoins.push_back(coins); });
             h.Step(0.1);
         },
         [&] { return static_cast<int>(bonusCoins.size()) == 1 ? bonusCoins[0] : -static_cast<int>(bonusCoins.size()); },
         20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // Each row makes three deliveries. The first, before the offer, must change nothing; the
        // second pays the row's change; the third must leave that sum as it is.
        const int late = row.measure();
        Deliver(row.tag);
        EXPECT_EQ(row.measure(), late) << "before the offer";
        row.open();
        // Measured again after opening, because making the offer can itself change the value, as
        // turning a card may.
        const int before = row.measure();
        Deliver(row.tag);
        EXPECT_EQ(row.measure(), before + row.change);
        Deliver(row.tag);
        EXPECT_EQ(row.measure(), before + row.change) << "a second delivery pays nothing";
        h.Step(0.1);
    }
    EXPECT_EQ(h.PrefInt("dailybonusDay"), 1) << "the bonus day is stored with its claim";
}

TEST(RewardsScene, TheDailyBonusOffersTheSameDayUntilItIsClaimed) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(QuietHome()));
    std::vector<int> coins;
    // Each showing builds a new page, so the listener is added every time while the coins gather
    // in one list. EXPECT is used because ASSERT cannot return from a lambda that gives a value. A
    // handle is returned, since the page may be destroyed while the test still holds it.
    auto open = [&] {
        engine::Node* page = ui::UIManager::Instance().ShowDaily(h.Find("Canvas"));
        EXPECT_NE(page, nullptr);
        if (page)
            page->GetComponent<rewards::UI_dailybonus>()->ReceiveAction.Add(
                [&](int amount) { coins.push_back(amount); });
        h.Step(0.1);
        return page ? engine::Handle<engine::Node>(page) : engine::Handle<engine::Node>();
    };
    engine::Handle<engine::Node> page = open();
    ASSERT_TRUE(page.Get() && page.Get()->IsActiveInHierarchy());
    EXPECT_TRUE(h.Active("Canvas/dailybonus/getBtn"));
    EXPECT_FALSE(h.Active("Canvas/dailybonus/ADBtn")) << "the first showing has no advert";
    EXPECT_TRUE(h.Active("Canvas/dailybonus/1/3"));
    EXPECT_FALSE(h.HasPref("dailybonusDay")) << "nothing stored by showing";
    // The page is taken away without a claim; the step lets the destruction finish before the next
    // one is opened.
    engine::Destroy(page.Get());
    h.Step(0.1);

    page = open();
    EXPECT_TRUE(h.Active("Canvas/dailybonus/1/3")) << "reopened unclaimed: still day 1";
    ASSERT_TRUE(h.Tap("Canvas/dailybonus/getBtn"));
    h.Step(0.1);
    // One entry of 10 in the shared list: closing the first page unclaimed paid nothing, and the
    // claim paid once.
    EXPECT_EQ(coins, std::vector<int>{10});
    EXPECT_EQ(h.PrefInt("dailybonusDay"), 1);
    EXPECT_EQ(h.Find("Canvas/dailybonus"), nullptr) << "the page is gone";

    page = open();
    EXPECT_FALSE(page.Get() && page.Get()->IsActiveInHierarchy()) << "the same day: hidden";
    if (page.Get()) engine::Destroy(page.Get());
    // 24 h and a minute, which lands on the next date whatever the time of day was.
    h.Program().GetWallClock().Advance(24 * 3600 + 60);
    page = open();
    EXPECT_TRUE(h.Active("Canvas/dailybonus/2/3")) << "a day later: day 2";
    EXPECT_TRUE(h.Active("Canvas/dailybonus/1/right"));
    EXPECT_TRUE(h.Active("Canvas/dailybonus/ADBtn"));
}

}  // namespace
}  // namespace scenes::test
