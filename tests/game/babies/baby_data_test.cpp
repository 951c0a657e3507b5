// The babies' record: stored values are input (an owned list of numbers that are no babies, looks
// of the wrong length), and what is saved is read back after a relaunch.
#include "game/babies/baby_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/prefs.h"
#include "game/babies/baby_look.h"
#include "game/records/prefs_array.h"

namespace babies {
namespace {

using records::PrefsArray;

TEST(BabyData, AStoredOwnedListKeepsOnlyBabyNumbersOnceAndSoNeverMoreThanSix) {
    engine::ScopedPrefsStore store;
    // 0, 7 and -4 lie outside 1 to 6 and the second 3 is a repeat, which leaves 3, 1, 2, 6. The
    // order of first appearance is kept; the list is not sorted.
    PrefsArray::SetIntArray("haveBabyData", std::vector<int>{3, 0, 1, 7, 3, 2, 6, -4});
    BabyData data;
    EXPECT_EQ(data.haveBabyNum, (std::vector<int>{3, 1, 2, 6}));
    PrefsArray::SetIntArray("haveBabyData", std::vector<int>{1, 2, 3, 4, 5, 6, 0, 2});
    // Load replaces the list in memory. If it added to it, the earlier 3, 1, 2, 6 would still
    // stand in front.
    data.Load();
    EXPECT_EQ(data.haveBabyNum, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(BabyData, OnlyANewBabyNumberIsAddedToTheOwned) {
    engine::ScopedPrefsStore store;
    BabyData data;
    // Only the first 2 and the 5 get in: 0, 7 and -1 are no babies, and the second 2 is already
    // owned.
    for (int choose : {0, 7, 2, 2, -1, 5}) {
        data.chooseBaby = choose;
        data.SaveBabyNum();
    }
    EXPECT_EQ(data.haveBabyNum, (std::vector<int>{2, 5}));
    EXPECT_EQ(PrefsArray::GetIntArray("haveBabyData"), (std::vector<int>{2, 5}));
}

TEST(BabyData, ABabyWithoutAUsableLookHasItsDefaultLook) {
    engine::ScopedPrefsStore store;
    BabyData data;
    EXPECT_EQ(data.GetBabyData(4), (std::vector<int>{1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4}));
    // A look has 13 values, so one length is too short and the other too long. Neither is cut or
    // filled up; the whole default look is used.
    for (size_t length : {5u, 20u}) {
        PrefsArray::SetIntArray("BabyDressData4", std::vector<int>(length, 9));
        EXPECT_EQ(data.GetBabyData(4), DefaultLook(4)) << length;
    }
    engine::Prefs::SetString("BabyDressData4", "not an array");
    EXPECT_EQ(data.GetBabyData(4), DefaultLook(4));
}

TEST(BabyData, ASavedLookAndTheStepsAreReadBackAfterARelaunch) {
    engine::ScopedPrefsStore store;
    const std::vector<int> look{5, 2, 7, 1, 3, 4, 4, 4, 4, 4, 4, 4, 4};
    {
        // This object is gone before the next one is built, so what is read back can only come
        // from the store.
        BabyData data;
        data.SaveBabyData(4, look);
        // The refused save must also leave the good look stored just before it untouched.
        data.SaveBabyData(4, std::vector<int>{1, 2, 3});  // refused: not a look
        data.SaveBabyData(0, look);                        // refused: no baby
        data.SetBabyStep(3);
        data.SetTimeStr("2025/06/01 10:00:00");
        data.SetChooseBaby(4);
        data.SetParentNum(2);
    }
    BabyData again;
    EXPECT_EQ(again.GetBabyData(4), look);
    EXPECT_FALSE(engine::Prefs::HasKey("BabyDressData0"));
    EXPECT_EQ(again.cStepNum, 3);
    EXPECT_EQ(again.babyTime, "2025/06/01 10:00:00");
    EXPECT_EQ(again.chooseBaby, 4);
    EXPECT_EQ(again.parentNum, 2);
}

TEST(BabyLook, ListItemsPutOnTheirValues) {
    EXPECT_EQ(LookValueOfItem("beye", 1), 1);
    EXPECT_EQ(LookValueOfItem("beye", 15), 15);
    for (const char* list : {"btoushi", "bearring", "bfacedecor", "bnecklace"}) {
        // In these four lists item 1 means "nothing", so the value is the item less one: 1 gives 0
        // and 16 gives 15. "beye" has no such item and keeps its number.
        EXPECT_EQ(LookValueOfItem(list, 1), 0) << list << ": item 1 takes it off";
        EXPECT_EQ(LookValueOfItem(list, 16), 15) << list;
    }
    // Index 12 is the last of the 13 values of a look; a name that is no part gives -1.
    EXPECT_EQ(PartIndex("byuqi"), 12);
    EXPECT_EQ(PartIndex("hair"), 7);
    EXPECT_EQ(PartIndex("lip"), -1);
}

}  // namespace
}  // namespace babies
