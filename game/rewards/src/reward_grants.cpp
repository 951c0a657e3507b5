/*
 * Routes each prize to the store that keeps it: gold to the hub or game data, items to the lock
 * records and pets to the pet data.
 */
#include "game/rewards/reward_grants.h"

#include "game/pages/common_ui.h"
#include "game/records/game_data.h"
#include "game/records/pet_data.h"
#include "game/records/reward_str.h"

namespace rewards {

void PayGold(engine::Node* page, int gold, engine::Node* from) {
    if (gold <= 0) return;
    // A page below a hub pays through it, starting from the given node or else the page itself.
    if (records::CommonUI* hub = page ? page->GetComponentInParent<records::CommonUI>() : nullptr) {
        hub->GenerateGold(gold, from ? from : page);
        return;
    }
    records::GameData::Instance().SetGoldNum(gold);
}

void GrantItem(std::string_view word, int num) {
    records::OpenLock(word, num);
}

void GrantPet(int pet) {
    records::PetData::Instance().GrantPet(pet);
}

void GrantPrize(engine::Node* page, const Prize& prize, engine::Node* from) {
    if (prize.IsGold())
        PayGold(page, prize.num, from);
    else
        GrantItem(prize.word, prize.num);
}

}  // namespace rewards
