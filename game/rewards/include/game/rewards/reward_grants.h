#pragma once
// How the reward pages hand a prize to the player: gold through the hub's coin fly, items by
// their lock keys, pets through the pet record (a pet already owned keeps its level).
#include <string_view>

#include "engine/core/node.h"
#include "game/rewards/reward_rules.h"

namespace rewards {

// Grants `gold` through the CommonUI above `page` (the hub: balance, counter and coins flying
// from `from`); without one, straight to the balance.
void PayGold(engine::Node* page, int gold, engine::Node* from = nullptr);
// Opens the item for good.
void GrantItem(std::string_view word, int num);
// Gives pet `pet` at level 1 unless it is owned already.
void GrantPet(int pet);
// A card prize: gold, or the item's lock key.
void GrantPrize(engine::Node* page, const Prize& prize, engine::Node* from = nullptr);

}  // namespace rewards
