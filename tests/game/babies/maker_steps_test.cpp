// The baby maker's screens as steps over the babies' record: where each input leads and what it
// stores; the baby draw, the wait's clock text and the flashing order.
#include "game/babies/maker_steps.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/babies/baby_data.h"
#include "game/records/prefs_array.h"

namespace babies {
namespace {

using engine::Prefs;

// Always the lowest number of the range: a scripted draw.
int FirstOfRange(int lo, int) { return lo; }

// One row is one step on a fresh store; the rows do not build on each other. The expected values
// are read with 0 or an empty text as default, so a key never written looks the same as one reset.
struct StepCase {
    const char* name;
    std::vector<int> owned;  // stored before the step
    Screen from;
    MakerInput input;
    Screen to;
    int babyStep;            // "BabyStep" after
    int chooseNum;           // "BabyChooseNum" after
    int parentNum;           // "ParentNum" after
    const char* waitTime;    // "BabyGameWaitTime" after
    std::vector<int> ownedAfter;
};

TEST(MakerSteps, EachInputLeadsToItsScreenAndStoresTheRecord) {
    // The stored step is the number of the screen that is reached, 3, 4 or 5. Entering Step2
    // stores no step, and the reveal sets it back to 0.
    const StepCase cases[] = {
        {"begin", {}, Screen::Step1, MakerInput::Begin, Screen::Step2, 0, 0, 0, "", {}},
        {"stop draws the first free baby, keeps the prince", {1, 2}, Screen::Step2, MakerInput::Stop,
         Screen::Step2, 0, 0, 3, "", {1, 2}},
        {"go starts the wait", {}, Screen::Step2, MakerInput::Go, Screen::Step3, 3, 1, 3, "2025/06/01 10:00:00", {}},
        {"start over", {}, Screen::Step2, MakerInput::Back, Screen::Step1, 0, 0, 0, "", {}},
        {"the wait ends", {}, Screen::Step3, MakerInput::WaitOver, Screen::Step4, 4, 0, 0, "", {}},
        {"a zodiac sign", {}, Screen::Step4, MakerInput::Zodiac, Screen::Step5, 5, 0, 0, "", {}},
        {"the baby is revealed and owned", {4}, Screen::Step5, MakerInput::BabyRevealed, Screen::Step6, 0, 0, 0,
         "", {4, 1}},
        {"fed at once", {1}, Screen::Step6, MakerInput::Feed, Screen::FoodGame, 0, 0, 0, "", {1}},
        {"quit without a baby goes home", {}, Screen::Step3, MakerInput::Quit, Screen::Home, 0, 0, 0, "", {}},
        {"quit with a baby uncovers the demand page", {5}, Screen::Step4, MakerInput::Quit, Screen::Demand, 0, 0, 0,
         "", {5}},
        {"an input of another screen changes nothing", {}, Screen::Step1, MakerInput::Go, Screen::Step1, 0, 0, 0, "",
         {}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedPrefsStore store;
        records::PrefsArray::SetIntArray("haveBabyData", c.owned);
        BabyData data;
        MakerSteps steps(data);
        // Set in every row, but it reaches "ParentNum" only in the rows for Stop and Go, which
        // expect 3.
        steps.prince = 3;
        // Go and the reveal carry the baby the stop drew.
        if (c.input == MakerInput::Go || c.input == MakerInput::BabyRevealed) steps.chooseBaby = 1;
        // The time is passed in as text, so the row for Go can expect exactly that string as the
        // start of the wait.
        EXPECT_EQ(steps.Apply(c.from, c.input, FirstOfRange, "2025/06/01 10:00:00"), c.to);
        EXPECT_EQ(Prefs::GetInt("BabyStep", 0), c.babyStep);
        EXPECT_EQ(Prefs::GetInt("BabyChooseNum", 0), c.chooseNum);
        EXPECT_EQ(Prefs::GetInt("ParentNum", 0), c.parentNum);
        EXPECT_EQ(Prefs::GetString("BabyGameWaitTime", ""), c.waitTime);
        EXPECT_EQ(records::PrefsArray::GetIntArray("haveBabyData"), c.ownedAfter);
        if (c.input == MakerInput::Stop) {
            // The scripted draw takes the lowest free baby. It is held only in the steps for now:
            // "BabyChooseNum" is still 0 after Stop and is written by Go.
            EXPECT_EQ(steps.chooseBaby, 3) << "1 and 2 are owned";
        }
    }
}

TEST(MakerSteps, TheRevealResetsTheStepsKeysAndASixthBabyAgainAddsNothing) {
    engine::ScopedPrefsStore store;
    records::PrefsArray::SetIntArray("haveBabyData", std::vector<int>{1, 2, 3, 4, 5, 6});
    // All four keys start with a value and are read below with defaults of -1 and "x". That tells
    // a key written as zero or empty from one that was removed.
    Prefs::SetInt("BabyStep", 5);
    Prefs::SetInt("BabyChooseNum", 4);
    Prefs::SetInt("ParentNum", 2);
    Prefs::SetString("BabyGameWaitTime", "2025/06/01 10:00:00");
    BabyData data;
    MakerSteps steps(data);
    // Baby 4 is owned already, so the reveal still moves on to Step6 and resets the keys, but the
    // list keeps its six entries.
    steps.chooseBaby = 4;
    EXPECT_EQ(steps.Apply(Screen::Step5, MakerInput::BabyRevealed, FirstOfRange, ""), Screen::Step6);
    EXPECT_EQ(Prefs::GetInt("BabyStep", -1), 0);
    EXPECT_EQ(Prefs::GetInt("BabyChooseNum", -1), 0);
    EXPECT_EQ(Prefs::GetInt("ParentNum", -1), 0);
    EXPECT_EQ(Prefs::GetString("BabyGameWaitTime", "x"), "");
    EXPECT_EQ(records::PrefsArray::GetIntArray("haveBabyData"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(MakerSteps, ARevealWithAStoredNumberThatIsNoBabyDrawsOneAfresh) {
    engine::ScopedPrefsStore store;
    records::PrefsArray::SetIntArray("haveBabyData", std::vector<int>{1});
    Prefs::SetInt("BabyChooseNum", 0);
    BabyData data;
    MakerSteps steps(data);
    // Takes over the number from the record, as no Stop has drawn one in these steps. 0 is outside
    // 1 to 6, so the reveal has to draw before it can add a baby.
    steps.chooseBaby = data.chooseBaby;
    EXPECT_EQ(steps.Apply(Screen::Step5, MakerInput::BabyRevealed, FirstOfRange, ""), Screen::Step6);
    EXPECT_EQ(steps.chooseBaby, 2) << "the first baby not owned";
    EXPECT_EQ(records::PrefsArray::GetIntArray("haveBabyData"), (std::vector<int>{1, 2}));
}

TEST(MakerSteps, TheSceneOpensOnTheDemandPageWithABabyElseOnTheStoredStep) {
    // Only 3, 4 and 5 reopen their own screen. 2 goes back to Step1, as does a number like 9 that
    // is no step.
    const std::pair<int, Screen> stored[] = {
        {0, Screen::Step1}, {3, Screen::Step3}, {4, Screen::Step4}, {5, Screen::Step5}, {2, Screen::Step1}, {9, Screen::Step1}};
    for (const auto& [step, screen] : stored) {
        engine::ScopedPrefsStore store;
        Prefs::SetInt("BabyStep", step);
        // Built before the list is stored, so it owns nothing. The second record has to be built
        // after the store, or it would miss baby 3.
        BabyData none;
        EXPECT_EQ(OpeningScreen(none), screen) << step;
        records::PrefsArray::SetIntArray("haveBabyData", std::vector<int>{3});
        BabyData some;
        // An owned baby wins over any stored step, even one in the middle of the making.
        EXPECT_EQ(OpeningScreen(some), Screen::Demand) << step;
    }
}

TEST(MakerSteps, ANewBabyIsDrawnEquallyAmongThoseNotOwned) {
    std::mt19937 generator(7);
    const Draw draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(generator); };
    std::map<int, int> seen;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) ++seen[DrawNewBaby({2, 5}, draw)];
    // Checked before the loop below, because seen[baby] would insert a missing baby and hide that
    // it was never drawn.
    EXPECT_EQ(seen.size(), 4u);
    // Four free babies share 6000 draws, so each should come up about 1500 times; 300 either way
    // is allowed.
    for (int baby : {1, 3, 4, 6}) EXPECT_NEAR(seen[baby], kDraws / 4, kDraws / 20) << baby;
    std::map<int, int> all;
    // With nobody left to draw, the choice is among all six again and not an empty range.
    for (int i = 0; i < 600; ++i) ++all[DrawNewBaby({1, 2, 3, 4, 5, 6}, draw)];
    EXPECT_EQ(all.size(), 6u) << "with all six owned any of them repeats";
    EXPECT_EQ(all.begin()->first, 1);
    EXPECT_EQ(all.rbegin()->first, 6);
}

TEST(MakerSteps, TheWaitsClockHasOneDigitMinutesAndTwoDigitSeconds) {
    // 599 is 9 * 60 + 59 and reads "9:59"; 9 seconds read "0:09", as only the seconds are filled
    // up to two digits.
    const std::pair<int, const char*> cases[] = {
        {600, "10:00"}, {599, "9:59"}, {540, "9:00"}, {10, "0:10"}, {9, "0:09"}, {0, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CalcuteTime(seconds), text) << seconds;
}

TEST(MakerSteps, ThePrincesFlashInTurn) {
    // The order is 1, 2, 3, 4 and back to 1, which is n % 4 + 1; by the same rule 0 leads to 1.
    EXPECT_EQ(NextPrince(1), 2);
    EXPECT_EQ(NextPrince(3), 4);
    EXPECT_EQ(NextPrince(4), 1);
    EXPECT_EQ(NextPrince(0), 1);
}

}  // namespace
}  // namespace babies
