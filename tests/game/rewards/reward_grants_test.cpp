// Prizes reaching the player without a hub: gold straight to the balance, items by their lock
// keys, pets only when not owned (an owned pet keeps its level and experience).
#include "game/rewards/reward_grants.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/prefs.h"
#include "game/context/game_context.h"
#include "game/records/game_data.h"
#include "game/records/pet_data.h"
#include "game/records/prefs_array.h"

namespace rewards {
namespace {

class RewardGrants : public ::testing::Test {
  protected:
    void SetUp() override { game::GameContext::ResetDetached(); }
    void TearDown() override { game::GameContext::ResetDetached(); }
    engine::ScopedPrefsStore store;
};

TEST_F(RewardGrants, APetPrizeJoinsAtLevelOneOnlyWhenNotOwned) {
    const struct {
        std::vector<int> stored;  // "PetLevelData" before; empty: never stored
        int pet;
        std::vector<int> after;   // the record after the grant
    } rows[] = {
        {{}, 9, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{1, 0, 0, 0, 0, 0, 0, 0, 5}, 9, {1, 0, 0, 0, 0, 0, 0, 0, 5}},
        {{3, 0, 0, 0, 0, 0, 0, 0, 0}, 2, {3, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{2, 4}, 5, {2, 4, 0, 0, 1, 0, 0, 0, 0}},  // a short stored record is fitted to nine
        {{1, 0, 0, 0, 0, 0, 0, 0, 0}, 10, {1, 0, 0, 0, 0, 0, 0, 0, 0}},  // no such pet
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pet);
        engine::Prefs::DeleteAll();
        if (!row.stored.empty()) records::PrefsArray::SetIntArray("PetLevelData", row.stored);
        records::PrefsArray::SetIntArray("PetGameEx", std::vector<int>(9, 7));
        records::PetData::Instance().Load();
        GrantPet(row.pet);
        EXPECT_EQ(records::PetData::Instance().petLevel, row.after);
        EXPECT_EQ(records::PrefsArray::GetIntArray("PetLevelData"), row.after) << "as stored";
        EXPECT_EQ(records::PrefsArray::GetIntArray("PetGameEx"), std::vector<int>(9, 7)) << "untouched";
    }
}

TEST_F(RewardGrants, GoldWithoutAHubGoesToTheBalanceAndItemsOpenTheirLocks) {
    const int before = records::GameData::Instance().GetGoldNum();
    GrantPrize(nullptr, Prize{"diamond", 30});
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), before + 30);
    GrantPrize(nullptr, Prize{"top", 21});
    EXPECT_EQ(engine::Prefs::GetInt("topLock21"), 1);
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), before + 30);
}

}  // namespace
}  // namespace rewards
