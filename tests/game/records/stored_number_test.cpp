// Numbers of the player's store bounded where they are read: each out-of-bounds value reads as
// its bound with one log line naming the key; values within bounds read as stored, silently.
#include "game/records/stored_number.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/records/game_data.h"

namespace records {
namespace {

using engine::Prefs;

// `store` goes through Prefs itself, so a row can put a float or a text under the key as easily as
// an int. `line` is compared as a part of the logged line, so a row names only the wording it is
// about.
struct StoredCase {
    const char* what;
    std::function<void()> store;  // writes the key "k" (nothing: absent)
    int expected;
    const char* line;  // part of the one log line; null: no line
};

// The order of the locals matters: the scoped store stands before anything is written, and the log
// capture opens only after the value is stored, so just the lines of the read itself are counted.
void Check(const StoredCase& c, const std::function<int()>& read) {
    engine::ScopedPrefsStore store;
    // A null `store` becomes an empty std::function, which would throw if it were called.
    if (c.store) c.store();
    engine::LogCapture log;
    EXPECT_EQ(read(), c.expected) << c.what;
    if (c.line) {
        // Both checks are needed: the count of matching lines alone would pass with an extra,
        // unrelated line beside it.
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Count(c.line), 1) << c.what;
    } else {
        EXPECT_TRUE(log.Lines().empty()) << c.what;
    }
    // Tests presence in both directions: an absent key must not gain a row from the default that
    // was returned, and a bad value must not be erased.
    EXPECT_TRUE(Prefs::HasKey("k") == static_cast<bool>(c.store)) << c.what << ": nothing written";
}

TEST(StoredNumber, CountsStayWithinZeroAndTheirCeiling) {
    const StoredCase cases[] = {
        {"absent", nullptr, 0, nullptr},
        {"within", [] { Prefs::SetInt("k", 3); }, 3, nullptr},
        {"at the ceiling", [] { Prefs::SetInt("k", 5); }, 5, nullptr},
        {"the int limit", [] { Prefs::SetInt("k", 2147483647); }, 5,
         "\"k\" count 2147483647 is above its limit of 5 reads as 5"},
        {"twenty thousand", [] { Prefs::SetInt("k", 20000); }, 5, "count 20000 is above"},
        {"negative", [] { Prefs::SetInt("k", -5); }, 0, "\"k\" count -5 is below 0 reads as 0"},
        {"a float", [] { Prefs::SetFloat("k", 2.0f); }, 0, "\"k\" is not a whole number"},
        {"a text", [] { Prefs::SetString("k", "3"); }, 0, "\"k\" is not a whole number"},
    };
    // With a ceiling of 5, a stored 5 passes silently, 20000 comes down to 5 and -5 comes up to 0.
    // The float 2.0 is not converted to 2; it reads as 0.
    for (const StoredCase& c : cases) Check(c, [] { return ReadStoredCount("k", 5); });
}

TEST(StoredNumber, IndicesOutsideTheirRangeReadAsTheDefault) {
    const StoredCase cases[] = {
        {"absent", nullptr, 1, nullptr},
        {"first", [] { Prefs::SetInt("k", 1); }, 1, nullptr},
        {"last", [] { Prefs::SetInt("k", 8); }, 8, nullptr},
        {"past the last", [] { Prefs::SetInt("k", 9); }, 1, "\"k\" 9 is outside 1 to 8 reads as 1"},
        {"below the first", [] { Prefs::SetInt("k", 0); }, 1, "0 is outside 1 to 8"},
        {"a text", [] { Prefs::SetString("k", "two"); }, 1, "is not a whole number"},
    };
    // The range is 1 to 8 and the default is 1. A stored 9 reads as 1, not 8, which shows that the
    // default replaces it rather than the nearest bound.
    for (const StoredCase& c : cases) Check(c, [] { return ReadStoredIndex("k", 1, 8, 1); });
}

// Two fallbacks are kept apart here: a number that does not fit reads as 0, even the positive
// 1e30, while a text counts as no balance at all and gives the starting 120. A whole float is
// accepted as 75 but still logs a line.
TEST(StoredNumber, TheGoldBalanceIsNeverBelowZeroAndAWrongKindReadsAsAbsent) {
    const StoredCase cases[] = {
        {"absent: a new player", nullptr, 120, nullptr},
        {"a balance", [] { Prefs::SetInt("k", 4321); }, 4321, nullptr},
        {"nothing left", [] { Prefs::SetInt("k", 0); }, 0, nullptr},
        {"-100", [] { Prefs::SetInt("k", -100); }, 0, "\"k\" balance -100 is below 0 reads as 0"},
        {"1e30", [] { Prefs::SetFloat("k", 1e30f); }, 0, "is not a whole number an int holds"},
        {"a whole float", [] { Prefs::SetFloat("k", 75.0f); }, 75, "is stored as a float"},
        {"lots", [] { Prefs::SetString("k", "lots"); }, 120,
         "\"k\" is the text \"lots\" reads as absent (120)"},
    };
    for (const StoredCase& c : cases) Check(c, [] { return ReadStoredBalance("k", 120); });
}

// The record reads its keys through these bounds.
TEST(StoredNumber, TheRecordBoundsGoldFishGoldAndThePet) {
    engine::ScopedPrefsStore store;
    Prefs::SetInt("isfirstData", 1);
    Prefs::SetInt("GoldNum", -100);
    Prefs::SetInt("FishGetGold", 5000);
    Prefs::SetInt("ShowPetNum", 12);
    // Opened before the record is made, so a line counts whether the constructor or a getter reads
    // the key.
    engine::LogCapture log;
    GameData record;
    EXPECT_EQ(record.GetGoldNum(), 0);
    EXPECT_EQ(record.FishGetGold, GameData::kFishGoldCap);
    EXPECT_EQ(record.cChoosePetNum, 0);
    // One line for each of the three values out of bounds: -100, 5000 and 12.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(Prefs::GetInt("GoldNum"), -100) << "reading writes nothing back";
}

}  // namespace
}  // namespace records
