// The saved dress: defaults, the stored form of "SaveDressData" and what a short or long stored
// array reads as.
#include "game/doll/dress_data.h"

#include <gtest/gtest.h>

#include "game/records/prefs_array.h"
#include "engine/prefs/prefs.h"

namespace doll {
namespace {

// Checks how DressData turns the stored "SaveDressData" text into a dress of 18 entries and back.
// Each case opens its own prefs store and calls Load before it looks, so what it reads comes from
// that store and not from an earlier case. The defaults fill whatever the stored text does not
// supply, and this list is the reference for them.
const std::vector<int> kDefaults = {1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1};

TEST(DressDataTest, NewPlayerWearsTheDefaultDress) {
    engine::ScopedPrefsStore store;
    DressData::Instance().Load();
    EXPECT_EQ(DressData::Instance().initializedData, kDefaults);
    EXPECT_EQ(DressData::Instance().saveDress, kDefaults);
}

TEST(DressDataTest, SavedDressRoundTripsThroughItsStoredForm) {
    engine::ScopedPrefsStore store;
    std::vector<int> dress = {3, 2, 5, 0, 4, 1, 6, 19, 4, 5, 4, 7, 4, 10, 4, 4, 3, -40};
    DressData::Instance().Load();
    DressData::Instance().SaveDressData(dress);
    // The stored text is the int-array encoding of exactly these 18 numbers.
    EXPECT_EQ(engine::Prefs::GetString("SaveDressData"), records::PrefsArray::EncodeIntArray(dress));
    // Emptied first, so that the numbers compared below can only have come from the store through
    // Load.
    DressData::Instance().saveDress.clear();
    DressData::Instance().Load();
    EXPECT_EQ(DressData::Instance().saveDress, dress);
}

TEST(DressDataTest, StoredArraysAreReadAsExactlyEighteenEntries) {
    struct Case {
        const char* what;
        std::vector<int> stored;
        std::vector<int> expected;
    };
    // 25 nines, seven more than a dress holds; Load must keep 18 of them.
    std::vector<int> longer(25, 9);
    const Case cases[] = {
        {"absent or empty keeps the defaults", {}, kDefaults},
        {"short keeps the defaults beyond it", {5, 5, 5},
         {5, 5, 5, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1}},
        {"long is cut to its first eighteen", longer, std::vector<int>(18, 9)},
    };
    for (const Case& c : cases) {
        engine::ScopedPrefsStore store;
        // The empty case writes nothing, so Load meets a store without the key.
        if (!c.stored.empty()) records::PrefsArray::SetIntArray("SaveDressData", c.stored);
        DressData::Instance().Load();
        EXPECT_EQ(DressData::Instance().saveDress, c.expected) << c.what;
    }
}

TEST(DressDataTest, UnreadableStoredValueKeepsTheDefaults) {
    engine::ScopedPrefsStore store;
    engine::Prefs::SetString("SaveDressData", "not an array");
    DressData::Instance().Load();
    EXPECT_EQ(DressData::Instance().saveDress, kDefaults);
}

}  // namespace
}  // namespace doll
