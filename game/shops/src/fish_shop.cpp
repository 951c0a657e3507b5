#include "game/shops/fish_shop.h"

#include "engine/ui/rect_transform.h"
#include "game/home/main_game.h"
#include "page_kit.h"

namespace shops {

REGISTER_COMPONENT(FishShop) {}

void FishShop::AfterClose() {
    // Opening the shop hid the doll, the pet or gift box and the dirt: they come back with the
    // hub's buttons, and so does a dirt patch still waiting for the sponge.
    if (home::MainGame* tank = TankOf(HubAbove(GetNode()))) tank->ShowModel();
}

void FishShop::Arrange(float listHeight) {
    // Canvas pixels above the bottom edge: the list's top, the tab row over it, and the sheet
    // from just below the screen to a little above the tabs.
    const float listTop = listHeight + kBottomMargin;
    const float tabs = listTop + kTabRise;
    auto place = [this](const char* path, float y) {
        if (auto* rt = engine::RectTransform::Of(ChildAt(GetNode(), path)))
            rt->anchoredPosition.y = y;
    };
    place("allchoose", listTop);
    place("alltoggle", tabs);
    place("closeBtn", tabs);
    if (auto* rt = engine::RectTransform::Of(ChildAt(GetNode(), "bg"))) {
        const float height = tabs + kSheetOverTabs + kSheetBelowScreen;
        rt->sizeDelta.y = height;
        rt->anchoredPosition.y = height / 2 - kSheetBelowScreen;
    }
}

}  // namespace shops
