// The find game's board deal over many seeds (every family), scripted deals, and the countdown
// and purse of one game: the time-up rule and the single payout.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "game/findgame/find_board.h"
#include "game/findgame/find_run.h"

namespace findgame {
namespace {

// Seeded draws, both ends included.
DrawInt Seeded(std::mt19937& rng) {
    return [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
}

// Draws scripted in order; past the script, the lowest value.
DrawInt Scripted(std::deque<int>& script) {
    return [&script](int lo, int hi) {
        if (script.empty()) return lo;
        int v = script.front();
        script.pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return std::clamp(v, lo, hi);
    };
}

TEST(FindBoardTest, FamiliesCoverThePicturesWithoutGaps) {
    struct Row {
        int temp;
        int first, last;
    };
    for (const Row& row : {Row{1, 1, 29}, Row{29, 1, 29}, Row{30, 30, 49}, Row{49, 30, 49},
                           Row{50, 50, 69}, Row{69, 50, 69}}) {
        const std::vector<int> family = GetFindList(row.temp);
        ASSERT_FALSE(family.empty()) << row.temp;
        EXPECT_EQ(family.front(), row.first) << row.temp;
        EXPECT_EQ(family.back(), row.last) << row.temp;
        EXPECT_EQ(static_cast<int>(family.size()), row.last - row.first + 1);
    }
    EXPECT_TRUE(GetFindList(0).empty());
    EXPECT_TRUE(GetFindList(70).empty());
}

// The invariants of every deal, over many seeds, checked per family of the target.
TEST(FindBoardTest, EveryDealHidesItsCopiesAmongLookAlikesOfTheTargetsFamily) {
    std::map<int, int> dealsPerFamilyStart;
    int clocks = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        const bool first = seed % 7 == 0;
        const FindBoard board = DealBoard(first, Seeded(rng));
        const std::vector<int> family = GetFindList(board.target);
        ASSERT_FALSE(family.empty());
        dealsPerFamilyStart[family.front()]++;

        EXPECT_GE(board.mainCount, 1);
        EXPECT_LE(board.mainCount, 3);
        if (first) {
            EXPECT_EQ(board.mainCount, 1) << "seed " << seed;
        }
        EXPECT_EQ(static_cast<int>(board.targetList.size()), board.mainCount);
        EXPECT_EQ(std::set<int>(board.targetList.begin(), board.targetList.end()).size(),
                  board.targetList.size());

        int copies = 0;
        std::map<int, int> uses;
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const int picture = board.picture[static_cast<size_t>(cell)];
            if (cell == board.addTimeNum) {
                EXPECT_EQ(picture, kClockPicture);
                continue;
            }
            if (picture == board.target) {
                ++copies;
                EXPECT_NE(std::find(board.targetList.begin(), board.targetList.end(), cell),
                          board.targetList.end());
                continue;
            }
            EXPECT_NE(std::find(family.begin(), family.end(), picture), family.end())
                << "seed " << seed << ": cell " << cell << " shows " << picture
                << ", not of the target's family";
            uses[picture]++;
        }
        EXPECT_EQ(copies, board.mainCount) << "seed " << seed;
        if (board.addTimeNum != 0) {
            ++clocks;
            EXPECT_EQ(std::find(board.targetList.begin(), board.targetList.end(), board.addTimeNum),
                      board.targetList.end());
        }
        // Each look-alike is used once before any is used twice.
        int least = 1000, most = 0;
        for (int picture : family) {
            if (picture == board.target) continue;
            least = std::min(least, uses[picture]);
            most = std::max(most, uses[picture]);
        }
        EXPECT_LE(most - least, 1) << "seed " << seed;
    }
    EXPECT_GT(dealsPerFamilyStart[1], 0);
    EXPECT_GT(dealsPerFamilyStart[30], 0);
    EXPECT_GT(dealsPerFamilyStart[50], 0);
    // One board in three carries the clock.
    EXPECT_NEAR(clocks / 3000.0, 1.0 / 3, 0.04);
}

TEST(FindBoardTest, AScriptedDealPlacesClockCopiesAndLookAlikesInOrder) {
    // r = 1 (a clock) on cell 7; three copies; target 35 (family 30-49); copies on the
    // remaining cells at indices 0, 0, 0 (cells 1, 2, 3); the look-alikes the lowest left.
    std::deque<int> script = {1, 7, 3, 35, 0, 0, 0};
    const FindBoard board = DealBoard(false, Scripted(script));
    EXPECT_EQ(board.addTimeNum, 7);
    EXPECT_EQ(board.mainCount, 3);
    EXPECT_EQ(board.target, 35);
    EXPECT_EQ(board.targetList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(board.picture[7], kClockPicture);
    // Cells 4, 5, 6, 8 ... take 30, 31, 32, 33, 34, 36 ...: the target is never a look-alike,
    // and after the nineteen look-alikes the family starts again.
    EXPECT_EQ(board.picture[4], 30);
    EXPECT_EQ(board.picture[8], 33);
    EXPECT_EQ(board.picture[9], 34);
    EXPECT_EQ(board.picture[10], 36);
    EXPECT_EQ(board.picture[23], 49);
    EXPECT_EQ(board.picture[24], 30);
}

TEST(FindBoardTest, TheFirstBoardEverHasOneCopyWhateverTheDraw) {
    std::deque<int> script = {2, 69, 4};  // no clock; the copy count is not drawn at all
    const FindBoard board = DealBoard(true, Scripted(script));
    EXPECT_EQ(board.addTimeNum, 0);
    EXPECT_EQ(board.mainCount, 1);
    EXPECT_EQ(board.target, 69);
    EXPECT_EQ(board.targetList, (std::vector<int>{5}));
}

// --- the countdown and the purse --------------------------------------------------------------

TEST(FindRunTest, TheCountdownWarnsAtTwoAndEndsTheGameAtZero) {
    FindRun run;
    std::vector<FindRun::Tick> ticks;
    for (int i = 0; i < 32; ++i) ticks.push_back(run.RefreshTime());
    EXPECT_EQ(ticks[0], FindRun::Tick::Running);  // 29
    EXPECT_EQ(ticks[27], FindRun::Tick::Warning);  // 2
    EXPECT_EQ(ticks[28], FindRun::Tick::Running);  // 1
    EXPECT_EQ(ticks[29], FindRun::Tick::TimeUp);   // 0
    EXPECT_EQ(ticks[30], FindRun::Tick::Over);
    EXPECT_EQ(ticks[31], FindRun::Tick::Over);
    EXPECT_EQ(run.totalTime, 0);  // never below
    EXPECT_TRUE(run.IsOver());
}

TEST(FindRunTest, TheClockAddsFiveEvenPastThirty) {
    FindRun run;
    run.AddTime();
    EXPECT_EQ(run.totalTime, 35);
    for (int i = 0; i < 34; ++i) run.RefreshTime();
    run.AddTime();  // with one second left
    EXPECT_EQ(run.totalTime, 6);
}

// The last copy found in the game's final second lands after the time is up: it counts for
// nothing, nothing comes back to life, and the page pays what it showed, once.
TEST(FindRunTest, AfterTimeUpNothingCountsAndThePagePaysItsShownAmountOnce) {
    struct Row {
        const char* name;
        int multipleFirst;
        int multipleSecond;
        int expected;
    };
    for (const Row& row : {Row{"plain, then a late advert", 1, 3, 10},
                           Row{"advert, then the plain claim", 3, 1, 30},
                           Row{"plain twice", 1, 1, 10}}) {
        FindRun run;
        EXPECT_FALSE(run.Claim(1).has_value()) << row.name << ": nothing to pay during play";
        EXPECT_TRUE(run.BoardFinished());
        EXPECT_TRUE(run.BoardFinished());
        while (run.RefreshTime() != FindRun::Tick::TimeUp) {
        }
        const int shown = run.ShownGold();
        EXPECT_EQ(shown, 10) << row.name;
        EXPECT_FALSE(run.BoardFinished()) << row.name;
        run.AddTime();
        EXPECT_EQ(run.RefreshTime(), FindRun::Tick::Over) << row.name;
        EXPECT_EQ(run.totalTime, 0) << row.name;
        EXPECT_EQ(run.ShownGold(), shown) << row.name;
        EXPECT_EQ(run.Claim(row.multipleFirst), row.expected) << row.name;
        EXPECT_FALSE(run.Claim(row.multipleSecond).has_value()) << row.name;
    }
}

TEST(FindRunTest, AGameWithNoBoardFinishedPaysZero) {
    FindRun run;
    while (run.RefreshTime() != FindRun::Tick::TimeUp) {
    }
    EXPECT_EQ(run.ShownGold(), 0);
    EXPECT_EQ(run.Claim(1), 0);
}

}  // namespace
}  // namespace findgame
