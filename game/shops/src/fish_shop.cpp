#include "game/shops/fish_shop.h"

#include "game/home/main_game.h"
#include "page_kit.h"

namespace shops {

REGISTER_COMPONENT(FishShop) {}

void FishShop::AfterClose() {
    // Opening the shop hid the doll, the pet or gift box and the dirt: they come back with the
    // hub's buttons, and so does a dirt patch still waiting for the sponge.
    if (home::MainGame* tank = TankOf(HubAbove(GetNode()))) tank->ShowModel();
}

}  // namespace shops
