// The jump game's progress and its climb tables, as stored and as read back from a store that
// may hold anything; and the plant's rows.
#include "game/jumpgame/jumpfish_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/jumpgame/tree_rows.h"

namespace jumpgame {
namespace {

// JumpfishData is one shared instance whose fields carry over from test to test, so the tests
// write the prefs and call Load before they read it.
class JumpfishDataTest : public ::testing::Test {
  protected:
    static JumpfishData& Data() { return JumpfishData::Instance(); }
    engine::ScopedPrefsStore store;
};

TEST_F(JumpfishDataTest, TheRowOfTheClimbToPlay) {
    struct Row {
        int climb;
        int trees, seconds, gold;
    };
    // Climb 25, the number reached after the last win, reads the same row as climb 24.
    const Row rows[] = {{1, 10, 22, 1}, {7, 26, 26, 14}, {13, 37, 37, 24}, {24, 48, 40, 50}, {25, 48, 40, 50}};
    for (const Row& row : rows) {
        engine::Prefs::SetInt("JumpFishNum", row.climb);
        Data().Load();
        EXPECT_EQ(Data().GetTreeCount(), row.trees) << row.climb;
        EXPECT_EQ(Data().GetGameTime(), row.seconds) << row.climb;
        EXPECT_EQ(Data().GetFishGold(), row.gold) << row.climb;
        // The static lookup takes the climb as an argument and must agree with the gold of the
        // loaded climb.
        EXPECT_EQ(JumpfishData::GetRewardGold(row.climb), row.gold) << row.climb;
    }
}

TEST_F(JumpfishDataTest, AWinCountsOnBothCountersUpToTheirCapsAndIsStored) {
    struct Row {
        int fishNum, getFish;
        int nextFishNum, nextGetFish;
    };
    // The fish number stops at 25 and the count of wins at 24. From {24, 23} a win reaches both
    // caps, and from {25, 24} it changes nothing.
    const Row rows[] = {{1, 0, 2, 1}, {7, 6, 8, 7}, {24, 23, 25, 24}, {25, 24, 25, 24}};
    for (const Row& row : rows) {
        engine::Prefs::SetInt("JumpFishNum", row.fishNum);
        engine::Prefs::SetInt("JumpGetFish", row.getFish);
        Data().Load();
        Data().SetGetFish();
        EXPECT_EQ(Data().fishNum, row.nextFishNum) << row.fishNum;
        EXPECT_EQ(Data().GetFishNum, row.nextGetFish) << row.fishNum;
        // Spoils both fields, so the values checked next can come only from the store.
        Data().fishNum = Data().GetFishNum = -1;
        Data().Load();
        EXPECT_EQ(Data().fishNum, row.nextFishNum) << "stored " << row.fishNum;
        EXPECT_EQ(Data().GetFishNum, row.nextGetFish) << "stored " << row.fishNum;
    }
}

TEST_F(JumpfishDataTest, StoredNumbersOutOfRangeAreBroughtIntoRangeOnLoad) {
    struct Row {
        std::string fishNum, getFish;  // "" = absent
        int readFishNum, readGetFish;
    };
    // Load clamps each number on its own, fishNum to 1..25 and GetFishNum to 0..24: 26 reads as
    // 25, -7 as 1 and 900 as 24.
    const Row rows[] = {
        {"", "", 1, 0},     {"0", "-3", 1, 0},  {"26", "25", 25, 24},
        {"-7", "900", 1, 24}, {"12", "11", 12, 11},
    };
    for (const Row& row : rows) {
        // The row before left its numbers in the store, and an absent key has to be really absent.
        engine::Prefs::DeleteKey("JumpFishNum");
        engine::Prefs::DeleteKey("JumpGetFish");
        if (!row.fishNum.empty()) engine::Prefs::SetInt("JumpFishNum", std::stoi(row.fishNum));
        if (!row.getFish.empty()) engine::Prefs::SetInt("JumpGetFish", std::stoi(row.getFish));
        Data().Load();
        EXPECT_EQ(Data().fishNum, row.readFishNum) << row.fishNum;
        EXPECT_EQ(Data().GetFishNum, row.readGetFish) << row.getFish;
        EXPECT_GT(Data().GetTreeCount(), 0);
    }
    EXPECT_EQ(JumpfishData::GetRewardGold(0), 1) << "an unchecked fish number still reads a real row";
    EXPECT_EQ(JumpfishData::GetRewardGold(99), 50);
}

TEST(TreeRowsTest, TheFirstFourRowsKeepBothBranchesAndLaterRowsOneDrawnSide) {
    int draws = 0;
    // One value for each of rows five to ten. The lambda indexes without a check, so a generator
    // that draws more often would read past the end.
    std::vector<bool> script = {true, false, true, true, false, false};
    const std::vector<TreeRow> rows = GenerateRows(10, [&] { return script[static_cast<size_t>(draws++)]; });
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(draws, 6) << "one draw for each row from the fifth";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rows[i].left && rows[i].right) << i;
    for (size_t i = 4; i < rows.size(); ++i) {
        // A draw of true keeps the left branch and drops the right: script[0] is true, so rows[4]
        // has only its left one.
        EXPECT_EQ(rows[i].right, !script[i - 4]) << i;
        EXPECT_EQ(rows[i].left, script[i - 4]) << i;
    }
    EXPECT_TRUE(GenerateRows(0, [] { return true; }).empty());
}

TEST(TreeRowsTest, RowsStandTwoPointOneApartAndTheTopOneRowAboveTheLast) {
    EXPECT_FLOAT_EQ(RowY(1), 0.f);
    // Rows count from 1, so row ten lies nine spacings up: 9 * 2.1 = 18.9. EndY(10) is 11 * 2.1 =
    // 23.1.
    EXPECT_FLOAT_EQ(RowY(10), 18.9f);
    EXPECT_FLOAT_EQ(EndY(10), 23.1f);
    EXPECT_FLOAT_EQ(WorldYFor(0), -1.5f);
    // Each row climbed lowers the world by one spacing: -1.5 - 3 * 2.1 = -7.8.
    EXPECT_FLOAT_EQ(WorldYFor(3), -7.8f);
}

}  // namespace
}  // namespace jumpgame
