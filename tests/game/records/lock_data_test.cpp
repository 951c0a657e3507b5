// Item locks and the reward draws among the items still locked.
#include "game/records/lock_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/records/pet_data.h"
#include "game/records/prefs_array.h"
#include "game/records/reward_str.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"

namespace records {
namespace {

// "2,4-6" -> 2, 4, 5, 6: the lock lists as the design writes them.
std::vector<int> Numbers(const std::string& text) {
    // Commas separate the runs, and a run is one number or a range with both ends included. Empty
    // text has no runs and gives an empty list.
    std::vector<int> out;
    std::stringstream in(text);
    std::string run;
    while (std::getline(in, run, ',')) {
        const size_t dash = run.find('-');
        // Without a dash, find returns npos and substr takes the whole run, so "2" gives from = to
        // = 2. For "4-6" the dash is at 1, giving 4 and 6.
        const int from = std::stoi(run.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(run.substr(dash + 1));
        for (int n = from; n <= to; ++n) out.push_back(n);
    }
    return out;
}

std::string PartOf(const std::string& reward) {
    // The result is dereferenced unchecked, so the argument must have the form word_number; "hair"
    // alone would give an empty optional.
    return SplitRewardStr(reward)->word;
}

// Opening writes lock keys to the store and leaves the list itself as it was, so LockListOf still
// returns the opened numbers afterwards.
void OpenAll(const LockData& locks, const std::string& part) {
    for (int n : locks.LockListOf(part)) OpenLock(part, n);
}

class LockDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the draws the same on each run.
        engine::Random::Seed(17);
        // PetData is one shared instance that outlives a test. Without this reload, pet levels
        // from an earlier test would decide which pet is offered as gift 5.
        PetData::Instance().Load();
    }
    engine::ScopedPrefsStore store;
};

TEST_F(LockDataTest, EveryPartStartsWithItsLockList) {
    const std::pair<const char*, const char*> lists[] = {
        {"hair", "2,4-6,8-20"},
        {"toushi", "1,3-16,18-23"},
        {"bracelet", "1,4-20"},
        {"top", "3-20"},
        {"fish", "2,4-20"},
        {"waist", "1-2,5-20"},
        {"tail", "2-3,5-20"},
        {"magic", "2-13"},
        {"eye", "3-6,8,10-20"},
        {"eyebrow", "6-15"},
        {"eyeshadow", "3,5,7-16"},
        {"eyelash", "2,4,6-7,10-15"},
        {"blusher", "2-10"},
        {"facedecor", "3,5-7,9-11,14-16"},
        {"earring", "3,5-17,19-24"},
        {"necklace", "4-17,19-24"},
        {"btoushi", "4-16"},
        {"bearring", "4-16"},
        {"beye", "7-15"},
        {"bfacedecor", "4-16"},
        {"bnecklace", "4-16"},
    };
    LockData locks;
    for (const auto& [part, numbers] : lists) {
        SCOPED_TRACE(part);
        EXPECT_EQ(locks.LockListOf(part), Numbers(numbers));
    }
    EXPECT_EQ(locks.alldress, (std::vector<std::string>{"hair", "toushi", "bracelet", "top", "fish",
                                                        "waist", "tail", "magic"}));
    EXPECT_EQ(locks.allmake,
              (std::vector<std::string>{"eye", "eyebrow", "eyeshadow", "eyelash", "blusher",
                                        "facedecor", "earring", "necklace"}));
    EXPECT_EQ(locks.allRewardStr,
              (std::vector<std::string>{"btoushi", "bearring", "beye", "bfacedecor", "bnecklace"}));
}

TEST_F(LockDataTest, AnItemIsLockedWhileListedAndItsKeyReadsZero) {
    LockData locks;
    EXPECT_TRUE(locks.IsLocked("hair", 2));
    EXPECT_FALSE(locks.IsLocked("hair", 3)) << "not in the list: free from the start";
    // The lock is opened behind the record's back, through the store. The same LockData object
    // must see it, so IsLocked may not answer from a copy taken when the record was made.
    OpenLock("hair", 2);
    EXPECT_EQ(engine::Prefs::GetInt("hairLock2"), 1);
    EXPECT_FALSE(locks.IsLocked("hair", 2));
}

// Pointers to members let one test body run over the dress draws and the make draws, which differ
// in method, part list and cycle list.
struct CycleCase {
    const char* name;
    std::string (LockData::*draw)();
    std::vector<std::string> LockData::*parts;
    std::vector<int> LockData::*cycle;
    size_t drawnAtStart;  // draws the online gifts made when the record was made
};

class LockCycleTest : public LockDataTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(LockCycleTest, EachPartIsDrawnOncePerCycleOfEight) {
    const CycleCase& c = GetParam();
    LockData locks;
    const std::vector<std::string>& parts = locks.*c.parts;
    std::multiset<std::string> firstCycle;
    // These five gifts came from both draws, so the words are filtered by this case's parts: three
    // belong to the dress cycle and two to the make cycle. A multiset is used so that a part drawn
    // twice is counted twice.
    for (const std::string& word : {locks.reward1Str, locks.reward6Str, locks.reward8Str,
                                    locks.reward3Str, locks.reward7Str}) {
        if (std::find(parts.begin(), parts.end(), word) != parts.end()) firstCycle.insert(word);
    }
    ASSERT_EQ(firstCycle.size(), c.drawnAtStart);
    // The cycle begun by the online gifts carries on into the next draws.
    while (firstCycle.size() < 8) firstCycle.insert(PartOf((locks.*c.draw)()));
    // Both sides hold eight entries, so equality means that no part was repeated or left out. For
    // dress, the three gifts are followed by five more draws. A gold answer would fail here too,
    // since its word is not a part.
    EXPECT_EQ(firstCycle, std::multiset<std::string>(parts.begin(), parts.end()));

    std::multiset<std::string> secondCycle;
    // The first cycle is used up at this point, so these draws also show that the cycle refills
    // itself.
    for (int i = 0; i < 8; ++i) secondCycle.insert(PartOf((locks.*c.draw)()));
    EXPECT_EQ(secondCycle, std::multiset<std::string>(parts.begin(), parts.end()));
}

TEST_P(LockCycleTest, APartWithNothingLockedAnswersGoldWithoutTryingAnother) {
    const CycleCase& c = GetParam();
    LockData locks;
    // For dress the opened part is hair and the second is toushi; for make they are eye and
    // eyebrow.
    const std::string opened = (locks.*c.parts)[0];
    OpenAll(locks, opened);
    // The first locked number of each part, skipping numbers already opened.
    const std::string second = (locks.*c.parts)[1];
    const int firstOfSecond = locks.LockListOf(second)[0];
    // Opening just the first number of the second part makes its draw move on to the next one:
    // toushi lists 1, 3, 4 and so on, so 3 is expected, and eyebrow gives 7 after 6.
    OpenLock(second, firstOfSecond);
    (locks.*c.cycle).clear();  // start a fresh cycle so the 16 draws are two whole ones

    std::vector<std::string> results;
    for (int i = 0; i < 16; ++i) results.push_back((locks.*c.draw)());
    // The opened part comes up once in each of the two cycles and answers gold both times. If a
    // draw went on to another part instead, there would be fewer than two.
    EXPECT_EQ(std::count(results.begin(), results.end(), kGoldReward), 2) << "once per cycle";
    for (const std::string& r : results) {
        if (r == kGoldReward) continue;
        const RewardParts parts = *SplitRewardStr(r);
        EXPECT_NE(parts.word, opened);
        // The same number is expected in both cycles because a draw does not open the lock of the
        // item it returns. That is left to the caller, through OpenLock.
        EXPECT_EQ(parts.num, parts.word == second ? locks.LockListOf(second)[1]
                                                  : locks.LockListOf(parts.word)[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, LockCycleTest,
                         ::testing::Values(CycleCase{"Dress", &LockData::GetDressReward,
                                                     &LockData::alldress, &LockData::dressList, 3},
                                           CycleCase{"Make", &LockData::GetMakeReward,
                                                     &LockData::allmake, &LockData::makeList, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockDataTest, BabyDrawsTryAtMostThreeParts) {
    LockData locks;
    // The names of all five baby parts begin with "b", so the first letter is enough to tell an
    // item from gold.
    EXPECT_EQ(locks.GenerateRewardStr().substr(0, 1), "b") << "everything locked: an item";
    // Only one part still holds locked items: it is found when it is among the three tried.
    for (const std::string& part : locks.allRewardStr)
        if (part != "beye") OpenAll(locks, part);
    // One seed shows one outcome, so the results of 60 seeds are gathered in a set and both must
    // occur. Gold has to turn up although beye is still locked: that shows a draw gives up after
    // its tries instead of searching all five parts. The item is beye_7 because the beye list
    // starts at 7.
    std::set<std::string> seen;
    for (int seed = 0; seed < 60; ++seed) {
        engine::Random::Seed(seed);
        seen.insert(locks.GenerateRewardStr());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"beye_7", kGoldReward}));

    OpenAll(locks, "beye");
    EXPECT_EQ(locks.GenerateRewardStr(), kGoldReward);
}

TEST_F(LockDataTest, EverythingUnlockedGivesGoldEverywhere) {
    // This record serves to supply the part lists. Its own gifts were drawn while everything was
    // still locked, so the gifts are checked on a second record, made after the locks are open.
    LockData probe;
    for (const auto* parts : {&probe.alldress, &probe.allmake})
        for (const std::string& part : *parts) OpenAll(probe, part);
    LockData locks;
    EXPECT_EQ(locks.reward1Str, "diamond");
    EXPECT_EQ(locks.reward1Num, 30);
    EXPECT_EQ(locks.reward7Str, "diamond");
    // Nine draws go one past a cycle of eight, so the refill is covered with nothing left to win.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(locks.GetDressReward(), kGoldReward);
        EXPECT_EQ(locks.GetMakeReward(), kGoldReward);
    }
}

TEST_F(LockDataTest, OnlineGiftsAreDrawnWhenTheRecordIsMade) {
    LockData locks;
    EXPECT_EQ(locks.RewardType, 1);
    EXPECT_TRUE(locks.OnlineRewardList.empty());
    EXPECT_TRUE(locks.MoreRewardList.empty());
    // The store is fresh and no lock is open, so the gift is the first number in its part's list.
    EXPECT_EQ(locks.reward1Num, locks.LockListOf(locks.reward1Str)[0]);
    EXPECT_EQ(locks.reward3Num, locks.LockListOf(locks.reward3Str)[0]);
    EXPECT_TRUE(locks.reward4Str.empty()) << "gifts 2 and 4 belong to the reward page";
    EXPECT_EQ(locks.reward5Num, 2) << "no pet owned: the first pet from 2";
}

// The entry at index i is the level of pet i + 1, and a level above 0 means the pet is owned.
struct PetCase {
    std::vector<int> stored;
    int offered;
};

TEST_F(LockDataTest, TheGiftPetIsTheFirstNotOwnedFromTwo) {
    // The search starts at pet 2, so the missing pet 1 in the second row is passed over and 2 is
    // offered. In the first row pets 2 and 3 are owned, which gives 4. With all nine owned the
    // answer is -1.
    const PetCase cases[] = {
        {{1, 1, 1, 0, 0, 0, 0, 0, 0}, 4},
        {{0, 0, 3, 0, 0, 0, 0, 0, 0}, 2},
        {{1, 5, 1, 1, 1, 1, 1, 1, 0}, 9},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, -1},
        {{1, 2}, 3},  // a short stored array: pets beyond it are not owned
    };
    for (const PetCase& c : cases) {
        SCOPED_TRACE(c.offered);
        PrefsArray::SetIntArray("PetLevelData", c.stored);
        // The order matters: the array is stored, the shared PetData reads it, and then a new
        // LockData picks its gift while being constructed. A record made earlier would keep its
        // old offer.
        PetData::Instance().Load();
        EXPECT_EQ(LockData().reward5Num, c.offered);
    }
}

// The method is part of the row because the same type and number can give different pictures.
struct PictureCase {
    std::string (LockData::*name)(std::string_view, int) const;
    const char* type;
    int num;
    const char* picture;
};

TEST_F(LockDataTest, PictureNamesTakeOneLessForSomeParts) {
    // Necklace 5 is picture 5 through GetdressUI but 4 through GetmakeUI. Magic goes the other
    // way: GetdressUI takes one off and GetmakeUI does not. The shift therefore belongs to the
    // pair of method and part, not to the part alone.
    const PictureCase cases[] = {
        {&LockData::GetdressUI, "magic", 4, "ui_magic_3"},
        {&LockData::GetRewardUIStr, "magic", 4, "ui_magic_3"},
        {&LockData::GetmakeUI, "magic", 3, "ui_magic_3"},
        {&LockData::GetdressUI, "hair", 5, "ui_hair_5"},
        {&LockData::GetdressUI, "necklace", 5, "ui_necklace_5"},
        {&LockData::GetmakeUI, "necklace", 5, "ui_necklace_4"},
        {&LockData::GetmakeUI, "earring", 3, "ui_earring_2"},
        {&LockData::GetmakeUI, "eye", 3, "ui_eye_3"},
        {&LockData::GetRewardUIStr, "eyeshadow", 3, "ui_eyeshadow_2"},
        {&LockData::GetRewardUIStr, "facedecor", 9, "ui_facedecor_8"},
        {&LockData::GetRewardUIStr, "top", 3, "ui_top_3"},
    };
    LockData locks;
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ((locks.*c.name)(c.type, c.num), c.picture);
    }
}

TEST(RewardStrTest, RewardStringsSplitIntoWordAndNumber) {
    EXPECT_EQ(SplitRewardStr("hair_5")->word, "hair");
    EXPECT_EQ(SplitRewardStr("hair_5")->num, 5);
    EXPECT_EQ(SplitRewardStr("diamond_30")->num, 30);
    // A word without a number, an empty number and characters after the digits are all refused
    // with an empty optional, not read as 0 or cut short.
    EXPECT_FALSE(SplitRewardStr("hair"));
    EXPECT_FALSE(SplitRewardStr("hair_"));
    EXPECT_FALSE(SplitRewardStr("hair_5x"));
    // The key is the part, "Lock" and the number without padding. Opened items are stored under
    // these keys, so changing the form would lock them again.
    EXPECT_EQ(LockKey("eyelash", 10), "eyelashLock10");
}

}  // namespace
}  // namespace records
