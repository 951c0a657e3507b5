// The pets' record: giving a pet never takes an owned pet's progress, experience across the
// levels (a table), the level bar, and damaged stores fitted to nine pets.
#include "game/records/pet_data.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/records/game_sound.h"
#include "game/records/prefs_array.h"

namespace records {
namespace {

using engine::Prefs;

std::vector<std::string>* playedSounds = nullptr;
void RecordSound(std::string_view name) {
    if (playedSounds) playedSounds->emplace_back(name);
}

class PetDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        playedSounds = &played;
        previous = SetSoundPlayer(&RecordSound);
    }
    void TearDown() override {
        SetSoundPlayer(previous);
        playedSounds = nullptr;
    }
    // A record loaded from a store holding `levels` and `ex`.
    static PetData With(const std::vector<int>& levels, const std::vector<int>& ex = {}) {
        PrefsArray::SetIntArray("PetLevelData", levels);
        PrefsArray::SetIntArray("PetGameEx", ex);
        return PetData();
    }
    engine::ScopedPrefsStore store;
    std::vector<std::string> played;
    SoundPlayer previous = nullptr;
};

TEST_F(PetDataTest, GivingAPetRaisesOnlyAPetNotOwned) {
    PetData pets = With({0, 0, 0, 0, 0, 0, 0, 0, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 40});
    pets.SetPetLevel(1);
    EXPECT_EQ(Prefs::GetString("PetLevelData", ""), "AQEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABwAAAA==");
    // The calendar's pet, already bought and raised: it keeps level 7 and its 40 experience.
    pets.SetPetLevel(9);
    EXPECT_EQ(pets.GetPetlevel(9), 7);
    EXPECT_EQ(pets.petGameEx[8], 40);
    EXPECT_EQ(PetData().GetPetlevel(9), 7);
    for (int outside : {0, 10, -3}) pets.SetPetLevel(outside);  // logged, nothing changes
    EXPECT_EQ(pets.petLevel, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 7}));
}

struct Gain {
    int level, ex, gain;
    int newLevel, newEx;
    bool told;  // onLevelUp is raised
    float fill;
    bool changed;
};

TEST_F(PetDataTest, ExperienceClimbsTheLevelsAndIsStoredAtOnce) {
    const Gain rows[] = {
        {1, 0, 2, 1, 2, true, 1.0f, false},      // at the threshold: no level yet, bar full
        {1, 2, 2, 2, 0, true, 0.0f, true},       // above it: next level from 0
        {1, 0, 10, 2, 0, true, 0.0f, true},      // the excess is dropped
        {2, 5, 1, 2, 6, true, 0.5f, false},
        {10, 400, 10, 10, 410, true, 410.0f / 450.0f, false},
        {18, 2699, 2, 19, 0, true, 0.0f, true},  // the top level
        {19, 0, 10, 19, 0, false, 0, false},     // no more at the top
        {0, 0, 10, 0, 0, false, 0, false},       // not owned: nothing
    };
    for (const Gain& r : rows) {
        SCOPED_TRACE(std::to_string(r.level) + "/" + std::to_string(r.ex) + "+" +
                     std::to_string(r.gain));
        std::vector<int> levels(9, 0), ex(9, 0);
        levels[2] = r.level;
        ex[2] = r.ex;
        PetData pets = With(levels, ex);
        std::vector<std::tuple<int, float, bool>> told;
        pets.onLevelUp.Add([&](int l, float f, bool c) { told.emplace_back(l, f, c); });
        played.clear();
        pets.SetPetEx(3, r.gain);
        EXPECT_EQ(played, std::vector<std::string>{"star"}) << "the sound plays every time";
        EXPECT_EQ(pets.GetPetlevel(3), r.newLevel);
        EXPECT_EQ(pets.petGameEx[2], r.newEx);
        ASSERT_EQ(told.size(), r.told ? 1u : 0u);
        if (r.told) {
            EXPECT_EQ(std::get<0>(told[0]), r.newLevel);
            EXPECT_FLOAT_EQ(std::get<1>(told[0]), r.fill);
            EXPECT_EQ(std::get<2>(told[0]), r.changed);
            const PetData reread;
            EXPECT_EQ(reread.GetPetlevel(3), r.newLevel) << "stored at once";
            EXPECT_EQ(reread.petGameEx[2], r.newEx);
        }
    }
}

TEST_F(PetDataTest, FeedingFromLevelOneToTheTopTakesEveryThreshold) {
    PetData pets = With({1, 0, 0, 0, 0, 0, 0, 0, 0});
    int levelUps = 0, gains = 0;
    pets.onLevelUp.Add([&](int, float, bool changed) { levelUps += changed; });
    while (pets.GetPetlevel(1) < PetData::kTopLevel && gains < 10000) {
        pets.SetPetEx(1, 10);
        ++gains;
    }
    EXPECT_EQ(levelUps, 18);
    // Level L needs floor(threshold / 10) + 1 feeds of 10 to pass its threshold.
    int feeds = 0;
    for (int l = 1; l < PetData::kTopLevel; ++l) feeds += PetData::LevelUPEX[l - 1] / 10 + 1;
    EXPECT_EQ(gains, feeds);
    EXPECT_FLOAT_EQ(pets.GetPetLevelAmount(1), 1.0f);
}

TEST_F(PetDataTest, TheLevelBarFill) {
    PetData pets = With({0, 3, 19, 1}, {0, 15, 0, 1});
    EXPECT_FLOAT_EQ(pets.GetPetLevelAmount(1), 0.0f);  // not owned
    EXPECT_FLOAT_EQ(pets.GetPetLevelAmount(2), 0.5f);
    EXPECT_FLOAT_EQ(pets.GetPetLevelAmount(3), 1.0f);
    EXPECT_FLOAT_EQ(pets.GetPetLevelAmount(4), 0.5f);
    EXPECT_FLOAT_EQ(pets.GetPetLevelAmount(12), 0.0f);
}

TEST_F(PetDataTest, DamagedStoresAreFittedToNinePets) {
    // Short and long arrays, a level above the top, negative values.
    PetData shortOne = With({2, 40, -1, 5, 1}, {3, 1, 2});
    EXPECT_EQ(shortOne.petLevel, (std::vector<int>{2, 19, 0, 5, 1, 0, 0, 0, 0}));
    EXPECT_EQ(shortOne.petGameEx, (std::vector<int>{3, 1, 2, 0, 0, 0, 0, 0, 0}));
    shortOne.SetPetEx(2, 5);  // level 19 after clamping: nothing
    EXPECT_EQ(shortOne.petGameEx[1], 1);
    PetData longOne = With({1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4}, {-7});
    EXPECT_EQ(longOne.petLevel.size(), 9u);
    EXPECT_EQ(longOne.petGameEx[0], 0);
    // A value that is not an array at all reads as nothing stored.
    Prefs::SetString("PetLevelData", "%%not base64%%");
    EXPECT_EQ(PetData().petLevel, std::vector<int>(9, 0));
    // Loading changes nothing in the store; the first change writes nine entries.
    PrefsArray::SetIntArray("PetLevelData", std::vector<int>{0, 1});
    PetData pets;
    EXPECT_EQ(PrefsArray::GetIntArray("PetLevelData").size(), 2u);
    pets.SetPetLevel(1);
    EXPECT_EQ(PrefsArray::GetIntArray("PetLevelData"), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace records
