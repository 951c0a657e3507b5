// The tank's records: info-file tables, the baby-fish array and the placed decor list in the
// player's store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/records/prefs_array.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"
#include "game/home/info_table.h"

namespace home {
namespace {

using records::PrefsArray;
using engine::Prefs;

// The columns are price, gold, reward and limit: fish1 costs 100, gives gold 2 and reward 5, and
// has limit 10. The spaces in fish2 check that padding around numbers is accepted, and fish40 is
// the last kind the tables hold.
const std::string kFishInfo =
    R"({"FishInfo":{"fish1":"100,2,5,10","fish2":"150, 3, 6, 8","fish40":"9000,40,90,1"}})";
// Here the columns are price and limit, and tankbg3 has a price alone. The limits 25 for coral16
// and 12 for creatures2 both exceed ten, to show which types are capped.
const std::string kDecorInfo =
    R"({"DecorInfo":{"coral1":"30,5","coral16":"80,25","creatures2":"200,12,7",)"
    R"("tankbg3":"500","weed15":"12,10"}})";

// The test framework builds a new fixture for each test, so neither stored values nor captured log
// lines pass from one test to the next. The data objects are made inside the tests, after the
// store is in place.
class TankRecordsTest : public ::testing::Test {
  protected:
    engine::ScopedPrefsStore store;
    engine::LogCapture log;
};

TEST_F(TankRecordsTest, FishInfoFillsTheFourTablesByKind) {
    FishData fish(kFishInfo);
    EXPECT_EQ(fish.GetFishPrice(1), 100);
    EXPECT_EQ(fish.GetFishGold(1), 2);
    EXPECT_EQ(fish.GetFishReward(1), 5);
    EXPECT_EQ(fish.GetFishLimit(1), 10);
    EXPECT_EQ(fish.GetFishPrice(2), 150);
    EXPECT_EQ(fish.GetFishLimit(2), 8);
    EXPECT_EQ(fish.GetFishPrice(40), 9000);
    EXPECT_EQ(fish.GetFishReward(40), 90);
    // Absent kinds and kinds outside 1..40 read as 0 instead of reaching past the tables.
    EXPECT_EQ(fish.GetFishPrice(3), 0);
    EXPECT_EQ(fish.GetFishPrice(0), 0);
    EXPECT_EQ(fish.GetFishGold(41), 0);
}

TEST_F(TankRecordsTest, UnreadableInfoGivesZerosAndOneWarning) {
    FishData fish(std::string("not json"));
    EXPECT_EQ(fish.GetFishPrice(1), 0);
    EXPECT_FALSE(log.Lines().empty());
    // A piece that is no number, or is empty, becomes 0 but keeps its place, so the 9 stays fourth
    // and later columns do not shift.
    EXPECT_EQ(ParseIntList("7,x,,9"), (std::vector<int>{7, 0, 0, 9}));
}

// A row the baker would have refused is skipped with one line naming it: its kind reads as 0
// throughout (no negative reward reaches the balance), and the other rows stay as written.
TEST_F(TankRecordsTest, RefusedInfoRowsAreSkippedWithALineEach) {
    struct Row {
        const char* text;
        // The text to find in the log line. The first row spells out the whole reason, the others
        // only the part that differs.
        const char* line;
    };
    const Row rows[] = {
        {"100,2,-5,10", "row 'fish2' skipped: column 3 is '-5', not a whole number of at least 0"},
        {"-100,2,5,10", "row 'fish2' skipped: column 1 is '-100'"},
        {"100,2,5", "row 'fish2' skipped: it has 3 columns of 4"},
        {"100,two,5,10", "row 'fish2' skipped: column 2 is 'two'"},
        {"100,2,,10", "row 'fish2' skipped: column 3 is ''"},
        {"100,2,5,9999999999", "row 'fish2' skipped: column 4 is '9999999999'"},
    };
    for (const Row& row : rows) {
        // Without this the lines of earlier rows would be counted again.
        log.Clear();
        FishData fish(R"({"FishInfo":{"fish1":"100,2,5,10","fish2":")" + std::string(row.text) +
                      R"("}})");
        EXPECT_EQ(log.Lines().size(), 1u) << row.text;
        EXPECT_EQ(log.Count(row.line), 1) << row.text;
        // The whole row goes, not just the bad column: in "100,2,-5,10" the price 100 is valid by
        // itself and still reads as 0. In the last row the number is well formed but too large for
        // a 32-bit int.
        EXPECT_EQ(fish.GetFishPrice(2), 0) << row.text;
        EXPECT_EQ(fish.GetFishReward(2), 0) << row.text;
        EXPECT_EQ(fish.GetFishLimit(2), 0) << row.text;
        EXPECT_EQ(fish.GetFishReward(1), 5) << row.text;
        EXPECT_EQ(fish.GetFishLimit(1), 10) << row.text;
    }
    log.Clear();
    // The same rule for decor: coral1 loses its valid price 30 because of its limit, while coral2
    // next to it keeps its limit 3.
    DecorData decor(R"({"DecorInfo":{"coral1":"30,-2","coral2":"40,3","tankbg1":"x"}})");
    EXPECT_EQ(log.Count("Language/DecorInfo: row 'coral1' skipped: column 2 is '-2'"), 1);
    EXPECT_EQ(log.Count("Language/DecorInfo: row 'tankbg1' skipped: column 1 is 'x'"), 1);
    EXPECT_EQ(decor.GetDecorPrice("coral", 1), 0);
    EXPECT_EQ(decor.GetDecorLimit("coral", 1), 0);
    EXPECT_EQ(decor.GetDecorLimit("coral", 2), 3);
    EXPECT_EQ(decor.GetDecorPrice("tankbg", 1), 0);
}

TEST_F(TankRecordsTest, BabyFishArrayRoundTripsAtFullLength) {
    {
        // The inner scope ends this object before the array is read back, so what follows can only
        // come from the store.
        FishData fish(kFishInfo);
        EXPECT_EQ(fish.childFish, std::vector<int>(40, 0));
        ASSERT_TRUE(fish.SetChildFish(3, 27));
        ASSERT_TRUE(fish.SetChildFish(40, 49));
        ASSERT_TRUE(fish.SetChildFish(3, 0));  // 0 takes the baby away again
    }
    std::vector<int> expected(40, 0);
    // Kinds count from 1 and the array from 0, so kind 40 sits at index 39.
    expected[39] = 49;
    EXPECT_EQ(PrefsArray::GetIntArray("FishChildData"), expected);
    FishData reread(kFishInfo);
    EXPECT_EQ(reread.childFish, expected);
}

TEST_F(TankRecordsTest, ShortStoredBabyArrayReadsZeroBeyondItsEndAndGrowsOnWrite) {
    const int shortArray[] = {12, 0, 33};
    PrefsArray::SetIntArray("FishChildData", shortArray);
    FishData fish(kFishInfo);
    EXPECT_EQ(fish.GetChildFish(1), 12);
    EXPECT_EQ(fish.GetChildFish(3), 33);
    EXPECT_EQ(fish.GetChildFish(4), 0);
    EXPECT_EQ(fish.GetChildFish(40), 0);
    // Writing kind 20 into an array of three pads it to all 40 places. The old values 12 and 33
    // stay where they were and 15 goes to index 19.
    ASSERT_TRUE(fish.SetChildFish(20, 15));
    std::vector<int> stored = PrefsArray::GetIntArray("FishChildData");
    ASSERT_EQ(stored.size(), 40u);
    EXPECT_EQ(stored[0], 12);
    EXPECT_EQ(stored[2], 33);
    EXPECT_EQ(stored[19], 15);
}

TEST_F(TankRecordsTest, BabyOfAKindOutsideTheRangeIsIgnoredWithALogLine) {
    FishData fish(kFishInfo);
    ASSERT_TRUE(fish.SetChildFish(1, 20));
    // A valid baby is written first, so the comparison below is made against a real stored text
    // and not an empty one.
    std::string before = Prefs::GetString("FishChildData");
    log.Clear();
    for (int kind : {0, 41, -5}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(fish.SetChildFish(kind, 30));
    }
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(Prefs::GetString("FishChildData"), before);
    EXPECT_EQ(fish.childFish.size(), 40u);
}

TEST_F(TankRecordsTest, BreedingGivesTheChosenKindAHueFromTenToFortyNine) {
    FishData fish(kFishInfo);
    fish.SetCChooseFishChild(7);
    EXPECT_EQ(Prefs::GetInt("cChooseFishChild"), 7);
    // A second object, built from the same store, shows that the choice was saved and not just
    // kept in memory.
    EXPECT_EQ(FishData(kFishInfo).cChooseFish, 7);
    // A fixed seed makes the run repeatable. With 40 possible hues, 2000 even draws give each
    // about 50 hits, enough to expect both ends, 10 and 49.
    engine::Random::Seed(99);
    bool sawFirst = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(fish.GenerateFishChild());
        int hue = fish.GetChildFish(7);
        ASSERT_GE(hue, 10);
        ASSERT_LE(hue, 49);
        sawFirst |= hue == 10;
        sawLast |= hue == 49;
    }
    EXPECT_TRUE(sawFirst && sawLast);
}

TEST_F(TankRecordsTest, DecorInfoFillsPricesAndLimitsByTypeWord) {
    DecorData decor(kDecorInfo);
    EXPECT_EQ(decor.GetDecorPrice("coral", 1), 30);
    EXPECT_EQ(decor.GetDecorLimit("coral", 1), 5);
    EXPECT_EQ(decor.GetDecorPrice("creatures", 2), 200);
    // The cap of ten applies to placed pieces that store positions, so the 12 is kept as written.
    EXPECT_EQ(decor.GetDecorLimit("creatures", 2), 12);  // creatures have no position keys
    EXPECT_EQ(decor.GetDecorPrice("tankbg", 3), 500);
    EXPECT_EQ(decor.GetDecorLimit("weed", 15), 10);
    // The type must be present with an empty list; at() would throw if it were missing.
    EXPECT_TRUE(decor.totalLimit.at("tankbg").empty());
    EXPECT_TRUE(decor.totalLimit.at("tankdi").empty());
    // The info has no row for this type, so the size comes from the table itself and not from the
    // rows read.
    EXPECT_EQ(decor.totalPrice.at("decor").size(), 21u);
    EXPECT_EQ(decor.GetDecorPrice("coral", 17), 0);
    EXPECT_EQ(decor.GetDecorPrice("shell", 1), 0);
}

TEST_F(TankRecordsTest, PlacedDecorLimitsStayAtTenSoPositionKeysStayDistinct) {
    DecorData decor(kDecorInfo);
    // The info asks for 25 copies of coral16. A two-digit index would make keys clash: copy 10 of
    // coral_1 and copy 0 of coral_11 would both be "coral_110Y".
    EXPECT_EQ(decor.GetDecorLimit("coral", 16), DecorData::kMaxPlacedCopies);
    EXPECT_EQ(DecorData::PositionKey("coral_3", 0, 'X'), "coral_30X");
    // Every copy a limit allows has its own key.
    std::vector<std::string> keys;
    for (const char* name : {"coral_1", "coral_10", "coral_11", "coral_16"})
        for (int index = 0; index < decor.GetDecorLimit("coral", 16); ++index)
            keys.push_back(DecorData::PositionKey(name, index, 'Y'));
    std::sort(keys.begin(), keys.end());
    // Sorting brings equal keys side by side, so one pass over neighbours finds any duplicate
    // among the four names' copies.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

TEST_F(TankRecordsTest, PlacedDecorListIsStoredAsAStringArray) {
    {
        DecorData decor(kDecorInfo);
        EXPECT_TRUE(decor.saveDecor.empty());
        ASSERT_TRUE(decor.SaveDecorData({"ab", "c"}));
        // Pins the stored text itself. A round trip alone would still pass if writing and reading
        // changed together.
        EXPECT_EQ(Prefs::GetString("SaveDecorData"), "AwIB|abc");
        ASSERT_TRUE(decor.SaveDecorData({"coral_3", "weed_12"}));
    }
    EXPECT_EQ(DecorData(kDecorInfo).saveDecor, (std::vector<std::string>{"coral_3", "weed_12"}));
}

TEST_F(TankRecordsTest, SingletonsAreMadeOnceFromTheCurrentStore) {
    // An instance made earlier in the process would keep its old array. Dropping it before the
    // first use makes the new one read the 44 just stored.
    FishData::DropInstance();
    PrefsArray::SetIntArray("FishChildData", std::vector<int>{0, 44});
    FishData& first = FishData::Instance();
    EXPECT_EQ(&first, &FishData::Instance());
    EXPECT_EQ(first.GetChildFish(2), 44);
    FishData::DropInstance();
    DecorData::DropInstance();
    EXPECT_EQ(&DecorData::Instance(), &DecorData::Instance());
    // Leaves no instance behind that was filled from this test's store.
    DecorData::DropInstance();
}

}  // namespace
}  // namespace home
