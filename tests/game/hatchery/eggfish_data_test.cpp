// The hatchery's record: the care steps of each egg, the collection and the next fish, as stored
// and as read back from a store that may hold anything.
#include "game/hatchery/eggfish_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/records/prefs_array.h"

namespace hatchery {
namespace {

// Writes care steps and fish through EggfishData and checks both the lists in memory and the
// stored keys, then plants bad values in the store and reads them back. Data() is one instance
// shared by the tests, so SetUp reloads it or lists from an earlier test would remain. The store
// member is constructed before SetUp runs, so that Load already reads from it. The fish table test
// needs neither and uses no fixture.
class EggfishDataTest : public ::testing::Test {
  protected:
    void SetUp() override { Data().Load(); }
    static EggfishData& Data() { return EggfishData::Instance(); }
    engine::ScopedPrefsStore store;
};

TEST_F(EggfishDataTest, AFreshPlayerHasEmptyEggsNoFishAndFishOneNext) {
    for (int egg = 1; egg <= kEggCount; ++egg) EXPECT_EQ(Data().StepCount(egg), 0) << egg;
    EXPECT_TRUE(Data().getFishList.empty());
    EXPECT_EQ(Data().GetFishNum, 1);
    // Eggs are numbered from 1; a number without an egg gives a null pointer, not an empty list.
    EXPECT_EQ(Data().GetStepList(0), nullptr);
    EXPECT_EQ(Data().GetStepList(4), nullptr);
}

TEST_F(EggfishDataTest, EachToolCountsOncePerEggAndTheListIsStoredAtOnce) {
    struct Row {
        std::vector<int> given;     // SetEggStep calls on egg 2, in order
        std::vector<int> expected;  // its list afterwards
    };
    // The list keeps the order of first use: 1, 2, 1, 3 drops the second 1 and leaves 1, 2, 3. A 0
    // empties it, so 1, 2, 0, 3 leaves only 3.
    const Row rows[] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{3, 1}, {3, 1}},
        {{2, 2, 2}, {2}},            // the same tool touching twice counts once
        {{1, 2, 1, 3}, {1, 2, 3}},
        {{1, 4, -1, 9}, {1}},        // no such tools
        {{1, 2, 0}, {}},             // 0 clears
        {{1, 2, 0, 3}, {3}},
    };
    for (const Row& row : rows) {
        // The rows share egg 2 with no reload between them, so each must start by clearing it.
        Data().SetEggStep(2, 0);
        for (int step : row.given) Data().SetEggStep(2, step);
        EXPECT_EQ(*Data().GetStepList(2), row.expected);
        EXPECT_EQ(records::PrefsArray::GetIntArray("egg2StepData"), row.expected) << "stored as given";
        EXPECT_TRUE(Data().GetStepList(1)->empty()) << "other eggs untouched";
    }
    Data().SetEggStep(5, 1);  // no such egg: nothing written
    EXPECT_FALSE(engine::Prefs::HasKey("egg5StepData"));
}

TEST_F(EggfishDataTest, TheStoredFormIsThePrefsArrayOfTheGivenTools) {
    for (int step : {1, 2, 3}) Data().SetEggStep(1, step);
    // Compares the stored text itself: a round trip would still pass if writer and reader changed
    // together, though lists already saved would no longer match.
    EXPECT_EQ(engine::Prefs::GetString("egg1StepData"), "AQEAAAACAAAAAwAAAA==");
}

TEST_F(EggfishDataTest, TheNextFishStopsAtTwentyFiveAndTheCollectionAtTwentyFour) {
    // Starts one below the limit, so the first call reaches 25 and the second must stay there.
    // Load is needed because SetInt bypasses the instance.
    engine::Prefs::SetInt("EggGetFishNum", 24);
    Data().Load();
    Data().SetGetFishNum();
    EXPECT_EQ(Data().GetFishNum, 25);
    Data().SetGetFishNum();
    EXPECT_EQ(Data().GetFishNum, 25);
    EXPECT_EQ(engine::Prefs::GetInt("EggGetFishNum"), 25);

    for (int n = 1; n <= 24; ++n) Data().SetTotalFishCount(n);
    Data().SetTotalFishCount(25);  // the 25th and later newborns never join
    Data().SetTotalFishCount(3);   // nor does a fish already there
    Data().SetTotalFishCount(0);
    EXPECT_EQ(Data().getFishList.size(), 24u);
    EXPECT_EQ(records::PrefsArray::GetIntArray("TotalEggFishCount").size(), 24u);
}

TEST_F(EggfishDataTest, ValuesOutOfRangeInTheStoreAreBroughtIntoRangeOnLoad) {
    // The second 3 and the last 1 are repeats, 7 and 0 are no tools, so 3, 1, 2 remain. Unlike in
    // SetEggStep, a stored 0 is skipped and does not clear what came before it.
    const std::vector<int> steps = {3, 3, 7, 0, 1, 2, 1};
    records::PrefsArray::SetIntArray("egg1StepData", steps);
    // 0, 30 and -5 are out of range and the second 2 is a repeat, which leaves 2, 24, 9 in stored
    // order.
    const std::vector<int> fish = {2, 0, 30, 2, 24, -5, 9};
    records::PrefsArray::SetIntArray("TotalEggFishCount", fish);
    engine::Prefs::SetString("egg3StepData", "not an array");
    struct NextRow {
        int stored;
        int read;
    };
    // A number out of range falls back to 1 and is not clamped to the nearer end: 26 reads as 1,
    // not 25.
    for (const NextRow& row : {NextRow{0, 1}, NextRow{26, 1}, NextRow{-3, 1}, NextRow{25, 25}, NextRow{7, 7}}) {
        engine::Prefs::SetInt("EggGetFishNum", row.stored);
        Data().Load();
        EXPECT_EQ(Data().GetFishNum, row.read) << row.stored;
    }
    EXPECT_EQ(Data().egg1Step, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Data().getFishList, (std::vector<int>{2, 24, 9}));
    EXPECT_TRUE(Data().egg3Step.empty());
}

TEST_F(EggfishDataTest, TheHatchFishOfAnEggIsOneToTwentyFive) {
    struct Row {
        int stored;
        int read;
    };
    for (const Row& row : {Row{1, 1}, Row{25, 25}, Row{0, 1}, Row{26, 1}, Row{-1, 1}}) {
        // No Load follows: HatchFish has to see the new value straight from the store.
        engine::Prefs::SetInt("Egg2FishNum", row.stored);
        EXPECT_EQ(EggfishData::HatchFish(2), row.read) << row.stored;
    }
    engine::Prefs::DeleteKey("Egg2FishNum");
    EXPECT_EQ(EggfishData::HatchFish(2), 1);
}

TEST(FishTables, WaitsGoldAndStarsOfTheFish) {
    struct Row {
        int fish, wait, gold, stars;
    };
    // Numbers outside the tables take the nearest end, so 0 answers like fish 1 and 99 like fish
    // 25. Fish 25 shares the wait and gold of fish 24 but has no stars.
    const Row rows[] = {{1, 5, 1, 1},      {2, 180, 3, 1},    {6, 480, 12, 2},   {16, 1680, 30, 2},
                        {17, 1800, 32, 3}, {24, 2640, 50, 3}, {25, 2640, 50, 0}, {0, 5, 1, 1},
                        {99, 2640, 50, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(WaitSecondsOf(row.fish), row.wait) << row.fish;
        EXPECT_EQ(GoldOf(row.fish), row.gold) << row.fish;
        EXPECT_EQ(StarsOf(row.fish), row.stars) << row.fish;
    }
}

}  // namespace
}  // namespace hatchery
