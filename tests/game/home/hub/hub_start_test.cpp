// The hub's start on its real layout: the nodes it finds, the labels in two languages, the
// first-run tutorial, the daily button tips, the online clock and the repeating calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/home/main_game.h"
#include "game/rewards/reward_rules.h"
#include "tests/game/home/hub/hub_fixture.h"
#include "game/language/language_manager.h"

namespace home::test {
namespace {

using engine::Prefs;

// Prepares the stored preferences and records, opens the hub and checks what its start leaves on
// screen, then moves time on for the clock and the timed calls. The preparation has to come before
// Open, since the start reads these values. The stored isShowFirstTip decides between the tutorial
// visit and a later one, so tests that aren't about the tutorial set it to 1. Loops over
// languages, days or gifts open a new hub for each row and step the old one away first.
bool Contains(const std::vector<std::string>& records, const std::string& what) {
    return std::find(records.begin(), records.end(), what) != records.end();
}

TEST_F(HubTest, FindsEveryNodeItWorksWithAndStartsWithItsPagesHidden) {
    MainUI& h = Open();
    EXPECT_TRUE(h.BtnContainer && h.sellPage && h.cleanRewardPage && h.RewardPage && h.privacyTxt);
    EXPECT_TRUE(h.suitPage && h.dailyrewardPage && h.shopPage && h.childPage && h.decorShop &&
                h.gamePage && h.onlinegiftPage);
    EXPECT_TRUE(h.goldtxt && h.fillGold && h.BtnDelete && h.BtnOnlineGift && h.onlineTxt);
    EXPECT_TRUE(h.mainfood && h.mainmedicine && h.mainsponge && h.maingold && h.tiphand);
    EXPECT_TRUE(h.goldTxt && h.singlegold) << "the gold counter of every scene UI";
    EXPECT_TRUE(h.gameC.Get() == nullptr) << "the bare Game root carries no tank";
    for (const char* hidden :
         {"sellPage", "cleanRewardPage", "RewardPage", "privacyTxt", "connectPage", "DeleteBtn",
          "changeBtn", "suitPage", "dailyRewardPage", "dailyRewardPageSeven", "shop", "decorshop",
          "childPage", "gamePage", "onlinegiftPage", "tiphand2", "Common/gold/pos/gold"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // These are checked for existence only, because some of them sit under a hidden parent, such
    // as the two arrows under changeBtn.
    for (const char* shown :
         {"BtnContainer/food", "BtnContainer/medicine", "BtnContainer/sponge",
          "BtnContainer/fishnet", "BtnContainer/goldBtn/main/Btnstar", "Common/gold/pos",
          "Common/gold/txt", "changeBtn/leftBtn", "changeBtn/rightBtn"})
        EXPECT_NE(At(shown), nullptr) << shown;
    EXPECT_EQ(TextAt("Common/gold/txt"), "120") << "a new player's balance";
    auto* bin = At("DeleteBtn")->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(bin, nullptr) << "the decor items meet the bin's trigger";
    EXPECT_TRUE(bin->isTrigger);
    EXPECT_EQ(At("DeleteBtn")->GetName(), "DeleteBtn");
}

// Reads a label straight from the shipped text file, so the hub is compared with the data and not
// with a copy in the test. The environment variable goes before the folder fixed at build time.
// Parsing doesn't throw: an unreadable file yields a value without entries, and the marker
// returned then names the id in the failure message.
std::string ShippedText(const std::string& language, const std::string& id) {
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : CORAL_TEST_SOURCE_DIR) + "/assets/texts/" + language +
                     ".json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false, true);
    return table.contains(id) ? table[id].get<std::string>() : "<" + id + " missing>";
}

TEST_F(HubTest, LabelsComeFromTheTextsOfTheLanguageAndFitTheirBoxes) {
    for (const char* language : {"English", "ChineseSimplified"}) {
        SCOPED_TRACE(language);
        // The language has to be set before Open, because the labels are expected in place as soon
        // as the hub has started.
        ui::LanguageManager::Instance().setLangeuage(language);
        Open();
        for (const auto& [path, id] : kHubLabels) {
            EXPECT_EQ(TextAt(path), ShippedText(language, id)) << path;
            auto* text = At(path)->GetComponent<engine::Text>();
            EXPECT_TRUE(text->resizeTextForBestFit) << path << " shrinks to fit in every language";
        }
        engine::Destroy(ui);
        engine.Step(0.05);
    }
}

TEST_F(HubTest, FirstVisitShowsTheTutorialAndTheMakeupHandUntilTheNextTouch) {
    Open();
    // The start itself stores the flag, so the next visit is already a later one.
    EXPECT_EQ(Prefs::GetInt("isShowFirstTip"), 1);
    EXPECT_TRUE(Shown("guidemask"));
    EXPECT_FALSE(Shown("tiphand1")) << "one pointing hand at a time: the makeup hand first";
    EXPECT_TRUE(game->Find("BG/tipfish")->IsActiveSelf());
    EXPECT_TRUE(Shown("BtnContainer/makeBtn/hand"));
    EXPECT_TRUE(hub->isShowhand);

    // Press and release go into separate frames, so the hub sees a whole touch. The makeup hand
    // leaves with it, and only then does the tutorial hand take its place.
    engine::Input::InjectPointer(engine::PointerAction::Down, 10, 10);
    engine.Step(0.05);
    engine::Input::InjectPointer(engine::PointerAction::Up, 10, 10);
    engine.Step(0.05);
    EXPECT_FALSE(Shown("BtnContainer/makeBtn/hand"));
    EXPECT_FALSE(hub->isShowhand);
    EXPECT_TRUE(Shown("tiphand1")) << "then the tutorial hand, waiting for the food button";

    // Pressing the food button is the step the hand points to, so the press puts the hand away.
    hub->OnFunPointDown(At("BtnContainer/food"));
    EXPECT_FALSE(Shown("tiphand1"));
}

TEST_F(HubTest, ATouchThatTakesTheFoodOutBringsNoTutorialHand) {
    Open();
    ASSERT_TRUE(Shown("BtnContainer/makeBtn/hand"));
    engine::Input::InjectPointer(engine::PointerAction::Down, 10, 10);
    hub->OnFunPointDown(At("BtnContainer/food"));
    // The node is made by hand, since no real drag takes place. It has to exist before the touch
    // ends, because that is when the tutorial hand would otherwise appear.
    game->CreateChild("allfun")->CreateChild("food");  // the food the button took out
    engine.Step(0.05);
    engine::Input::InjectPointer(engine::PointerAction::Up, 10, 10);
    engine.Step(0.05);
    EXPECT_FALSE(Shown("BtnContainer/makeBtn/hand"));
    EXPECT_FALSE(Shown("tiphand1")) << "the child is already doing the step";
}

TEST_F(HubTest, LaterVisitsKeepTheTutorialFishAndTheHandsHidden) {
    Prefs::SetInt("isShowFirstTip", 1);
    Open();
    EXPECT_FALSE(Shown("guidemask"));
    EXPECT_FALSE(Shown("tiphand1"));
    EXPECT_FALSE(Shown("BtnContainer/makeBtn/hand"));
    EXPECT_FALSE(game->Find("BG/tipfish")->IsActiveSelf());
    EXPECT_FALSE(hub->isShowhand);
}

TEST_F(HubTest, TheTutorialVisitOpensNoRewardPageTheNextVisitOffersTheCalendar) {
    Open();
    ASSERT_TRUE(Shown("guidemask"));
    EXPECT_FALSE(Shown("dailyRewardPage"));
    EXPECT_FALSE(Shown("dailyRewardPageSeven"));
    engine::Destroy(ui);
    engine.Step(0.05);
    // Nothing is cleared between the two visits, so this one finds the flag stored by the first
    // and runs as a later visit.
    Open();
    EXPECT_FALSE(Shown("guidemask"));
    EXPECT_TRUE(Shown("dailyRewardPageSeven")) << "day 1 waits for the player";
    EXPECT_FALSE(Shown("dailyRewardPage")) << "the day's cards stay behind their button";
}

TEST_F(HubTest, DailyTipsComeBackOnANewCalendarDay) {
    const char* const keys[] = {"suitBtnTip", "makeBtnTip", "dressBtnTip", "eggBtnTip"};
    const char* const tips[] = {"BtnContainer/suitBtn/tip", "BtnContainer/makeBtn/tip",
                                "BtnContainer/dressBtn/tip", "BtnContainer/eggBtn/tip"};
    struct Row {
        const char* stamp;  // nullptr: never stored
        bool newDay;        // the tips are reset and the daily card page asked for
    };
    // The calendar date decides, not the hours passed: 23:59 of the day before is already a new
    // day, and a stamp without a time works too. A stamp from tomorrow, as after a clock set back,
    // resets nothing.
    const Row rows[] = {{nullptr, false},
                        {"2026/03/09 23:59:00", true},
                        {"2026/03/09", true},
                        {kToday, false},
                        {"2026/03/11", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stamp ? row.stamp : "absent");
        // Wiping the preferences also removes the tutorial flag, so it is set again; a tutorial
        // visit would keep the reward pages closed.
        Prefs::DeleteAll();
        Prefs::SetInt("isShowFirstTip", 1);
        if (row.stamp) Prefs::SetString("BtntipTime", row.stamp);
        // A 1 marks a tip as already seen. A new day puts it back to 0, and that brings the tip up
        // again.
        for (const char* key : keys) Prefs::SetInt(key, 1);
        log.Clear();
        Open();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Prefs::GetInt(keys[i]), row.newDay ? 0 : 1) << keys[i];
            EXPECT_EQ(Shown(tips[i]), row.newDay) << tips[i];
        }
        // A missing stamp opens the daily cards although it leaves the four tips alone, so this
        // condition is wider than newDay.
        EXPECT_EQ(Shown("dailyRewardPage"), row.newDay || !row.stamp) << "the daily cards open";
        // Each start writes today's stamp, also over a missing one or one from the future.
        EXPECT_EQ(Prefs::GetString("BtntipTime"), kToday);
        engine::Destroy(ui);
        engine.Step(0.05);
    }
}

TEST_F(HubTest, OnlineClockCountsDownToTheNextGiftOfTheGiftPage) {
    struct Row {
        const char* since;
        std::vector<int> claimed;
        const char* shown;  // "" : no clock
        bool pulses;        // a gift is ready
        bool tip;
    };
    // The time is 10:00:00 at the start. A stamp of 09:59:30 means 30 seconds played, which leaves
    // 0:30 of the first gift's minute. With gift 1 claimed, 65 seconds leave 0:55 to the two
    // minutes of gift 2. Once all eight are claimed, the clock, the pulse and the tip are gone; a
    // stamp that can't be read only stops the clock.
    const Row rows[] = {
        {"2026/03/10 09:59:30", {}, "0:30", false, true},
        {"2026/03/10 09:59:05", {}, "0:05", false, true},
        {"2026/03/10 09:58:55", {}, "", true, true},         // gift 1 waits a minute: ready
        {"2026/03/10 09:58:55", {1}, "0:55", false, true},   // then gift 2 at two minutes
        {"2026/03/10 09:45:00", {1, 2, 3, 4}, "", true, true},
        {"2026/03/10 09:50:00", {1, 2, 3, 4, 5}, "3:00", false, true},  // gift 6 at 13 min
        {"2026/03/10 10:05:00", {}, "1:00", false, true},    // a stamp in the future: no play yet
        {"2026/03/10 09:00:00", {1, 2, 3, 4, 5, 6, 7, 8}, "", false, false},
        {"", {}, "", false, true},
        {"yesterday", {}, "", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.since) + " claimed " + std::to_string(row.claimed.size()));
        records::GameData::Instance().onlineTimeStr = row.since;
        records::LockData& locks = records::LockData::Instance();
        locks.OnlineRewardList = row.claimed;
        // RewardType names the gift that is next, so it must be worked out from the same claimed
        // list, or the clock would count towards another gift.
        locks.RewardType = rewards::NextOnlineGift(row.claimed);
        Open();
        EXPECT_EQ(TextAt("BtnContainer/onlinegiftBtn/txt"), row.shown);
        // Tests the first character of the expected text: an empty one means that the label must
        // be hidden, not just blank.
        EXPECT_EQ(Shown("BtnContainer/onlinegiftBtn/txt"), *row.shown != 0);
        // The preset is there in every row; whether its tween is playing tells if a gift is ready.
        engine::TweenPreset* pulse = engine::TweenPreset::Find(At("BtnContainer/onlinegiftBtn"), "");
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->GetTween().IsPlaying(), row.pulses) << "the button pulses when a gift is ready";
        EXPECT_EQ(Shown("BtnContainer/onlinegiftBtn/tip"), row.tip);
        engine::Destroy(ui);
        engine.Step(0.05);
    }
    // The records outlive the hubs, so the last row's values are put back to a fresh player's
    // before the clock is watched.
    records::LockData::Instance().OnlineRewardList.clear();
    records::LockData::Instance().RewardType = 1;
    records::GameData::Instance().onlineTimeStr = "2026/03/10 09:59:01";
    Open();
    EXPECT_EQ(TextAt("BtnContainer/onlinegiftBtn/txt"), "0:01");
    // The stamp is changed while the hub is open, so a countdown kept inside the hub would go
    // wrong. After three refreshes 33 seconds count as played, and 60 - 33 leaves 0:27.
    records::GameData::Instance().onlineTimeStr = "2026/03/10 09:59:30";
    Run(3.2);
    EXPECT_EQ(TextAt("BtnContainer/onlinegiftBtn/txt"), "0:27") << "refreshed every second";
}

TEST_F(HubTest, TutorialEndHidesTheSideButtonsTwoSecondsLater) {
    Prefs::SetInt("isShowFirstTip", 1);
    Open();
    // The start hides the side buttons after two seconds as well. Waiting that out first makes
    // sure that the later hiding comes from TipHideLeftBtn.
    Run(2.1);
    At("BtnContainer/leftBtn")->SetActive(true);
    At("BtnContainer/rightBtn")->SetActive(true);
    hub->TipHideLeftBtn();
    Run(1.5);
    EXPECT_TRUE(Shown("BtnContainer/leftBtn"));
    Run(0.6);
    EXPECT_FALSE(Shown("BtnContainer/leftBtn"));
    EXPECT_FALSE(Shown("BtnContainer/rightBtn"));
}

TEST_F(HubTest, StartPlaysTheTankMusicAndRunsItsTimedCalls) {
    Prefs::SetInt("isShowFirstTip", 1);
    Open();
    EXPECT_TRUE(Contains(Heard(), "music Sound/BgMusic/bgm_fishtank"));
    EXPECT_TRUE(Shown("BtnContainer/leftBtn"));
    EXPECT_TRUE(Shown("BtnContainer/onlinegiftBtn/tip")) << "a gift is waiting from reward type 1";
    Run(2.1);
    EXPECT_FALSE(Shown("BtnContainer/leftBtn")) << "the side buttons go after 2 s";
    EXPECT_FALSE(Shown("BtnContainer/rightBtn"));
    // Only the change matters, so the tip's state is read here instead of being assumed.
    const bool before = Shown("BtnContainer/gameBtn/tip");
    Run(2.0);  // 4.1 s: the first toggle
    EXPECT_NE(Shown("BtnContainer/gameBtn/tip"), before);
    Run(5.0);  // 9.1 s: toggled back
    EXPECT_EQ(Shown("BtnContainer/gameBtn/tip"), before);
}

TEST_F(HubTest, DestroyedHubNoLongerHearsAdvertsNorRunsItsTimers) {
    Open();
    // Leaves a repeating pulse running, so there is something that the destruction has to stop.
    hub->ScaleSpongeBtn(true);
    const int gold = Gold();
    engine::Destroy(ui);
    engine.Step(0.05);
    adverts->ShowRewardAD("fishAD");
    // A living hub would pay 90 for this tag, so an unchanged balance shows that it no longer
    // listens.
    GrantReward();
    Run(6);
    EXPECT_EQ(Gold(), gold);
}

}  // namespace
}  // namespace home::test
