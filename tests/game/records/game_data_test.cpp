// The player record: a new player's start, the write-through setters, the advert pacing.
#include "game/records/game_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/records/game_sound.h"
#include "engine/prefs/prefs.h"

namespace records {
namespace {

using engine::Prefs;

// SetSoundPlayer is given a plain function, which can carry no state, so this pointer leads it to
// the running test's list. It is null between tests, and a sound played then is dropped.
std::vector<std::string>* recordedSounds = nullptr;
void RecordPlayedSound(std::string_view name) {
    if (recordedSounds) recordedSounds->emplace_back(name);
}

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        recordedSounds = &played;
        // The player that was installed before is kept so that TearDown can put it back. Otherwise
        // RecordPlayedSound would stay installed after this fixture is gone.
        previous = SetSoundPlayer(&RecordPlayedSound);
    }
    void TearDown() override {
        SetSoundPlayer(previous);
        recordedSounds = nullptr;
    }
    // As a member it is constructed before SetUp and outlives the records made in a test body.
    engine::ScopedPrefsStore store;
    std::vector<std::string> played;
    SoundPlayer previous = nullptr;
};

TEST_F(GameDataTest, ANewPlayerStartsWith120GoldAndThreeFish) {
    GameData record;
    EXPECT_EQ(record.GetGoldNum(), 120);
    EXPECT_EQ(record.AgreeService, 0);
    EXPECT_EQ(record.FishGetGold, 0);
    EXPECT_EQ(record.cChoosePetNum, 0);
    EXPECT_EQ(record.ADNum, 0);
    EXPECT_TRUE(record.onlineTimeStr.empty());
    EXPECT_EQ(record.saveTex, nullptr);
    EXPECT_EQ(Prefs::GetInt("fish1"), 2);
    EXPECT_EQ(Prefs::GetInt("fish2"), 1);
    EXPECT_EQ(Prefs::GetInt("isfirstData"), 1);
}

TEST_F(GameDataTest, LaterLaunchesKeepTheStoredRecord) {
    {
        GameData first;
        first.ChangeGoodNum("fish1", -1);  // one fish of kind 1 sold
        first.SetGoldNum(35);
    }
    // These keys are written straight to the store because a record reads them when it is made.
    // The field cChoosePetNum comes from the key ShowPetNum.
    Prefs::SetInt("AgreeService", 1);
    Prefs::SetInt("ShowPetNum", 4);
    Prefs::SetInt("FishGetGold", 40);
    GameData relaunched;
    EXPECT_EQ(Prefs::GetInt("fish1"), 1) << "the first-run fish are given once";
    // 120 at the start plus 35 gives 155, so the second record has not granted the starting gold
    // again.
    EXPECT_EQ(relaunched.GetGoldNum(), 155);
    EXPECT_EQ(relaunched.AgreeService, 1);
    EXPECT_EQ(relaunched.cChoosePetNum, 4);
    EXPECT_EQ(relaunched.FishGetGold, 40);
}

TEST_F(GameDataTest, GoldChangesAreWrittenAtOnceAndSpendingSoundsPay) {
    GameData record;
    // The argument is a change, not a new balance: 120 + 30 = 150, then 150 - 50 = 100. The gain
    // is silent and the spending plays "pay".
    record.SetGoldNum(30);
    EXPECT_EQ(Prefs::GetInt("GoldNum"), 150);
    EXPECT_TRUE(played.empty());
    record.SetGoldNum(-50);
    EXPECT_EQ(record.GetGoldNum(), 100);
    EXPECT_EQ(Prefs::GetInt("GoldNum"), 100);
    EXPECT_EQ(played, std::vector<std::string>{"pay"});
}

TEST_F(GameDataTest, TheBalanceStopsAtTheEndsOfItsRange) {
    GameData record;
    // The plain sum 120 + INT_MAX does not fit in an int, so the balance has to stop at INT_MAX
    // instead of wrapping.
    record.SetGoldNum(INT_MAX);
    EXPECT_EQ(record.GetGoldNum(), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("GoldNum"), INT_MAX);
}

TEST_F(GameDataTest, GoodsCountsChangeUnderTheirOwnKeys) {
    GameData record;
    record.ChangeGoodNum("fish7", 2);
    record.ChangeGoodNum("fish7", 1);
    EXPECT_EQ(Prefs::GetInt("fish7"), 3);
}

TEST_F(GameDataTest, FishGoldIsCappedAt100AndResetByZero) {
    GameData record;
    // 60 + 60 would be 120, which is cut to 100. Zero is a special argument: adding it would leave
    // 100, but it sets the amount back to 0.
    record.SaveFishGetGold(60);
    record.SaveFishGetGold(60);
    EXPECT_EQ(record.FishGetGold, 100);
    EXPECT_EQ(Prefs::GetInt("FishGetGold"), 100);
    record.SaveFishGetGold(0);
    EXPECT_EQ(record.FishGetGold, 0);
    EXPECT_EQ(Prefs::GetInt("FishGetGold"), 0);
    record.SaveFishGetGold(-5);  // only the upper bound is applied
    EXPECT_EQ(record.FishGetGold, -5);
}

TEST_F(GameDataTest, EveryThirdSceneChangeShowsAnAdvert) {
    GameData record;
    std::vector<bool> answers;
    // The answers depend on how many calls came before, so all six go to the same record; calls 3
    // and 6 answer true.
    for (int i = 0; i < 6; ++i) answers.push_back(record.isshowADs());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_FALSE(record.ShowGetDiamond());
}

}  // namespace
}  // namespace records
