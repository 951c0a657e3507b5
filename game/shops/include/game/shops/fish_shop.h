#pragma once
// FishShop: the fish shop page ("shop" of the home hub), its lists "fish" (the 40 kinds, with
// the gold each produces) and "creatures" (the 17 sea creatures). The hub opens it with the
// interstitial and hides its buttons, the doll, the pet or gift and the dirt while it shows;
// closing the page brings all of them back.
#include <span>

#include "game/shops/shop_page.h"

namespace shops {

class FishShop : public ShopPage {
    COMPONENT(FishShop, ShopPage)
  public:
    static constexpr float kBottomMargin = 24;
    static constexpr float kTabRise = 50;
    static constexpr float kSheetOverTabs = 6;
    static constexpr float kSheetBelowScreen = 40;

  protected:
    std::span<const ShopList> Lists() const override { return kFishShopLists; }
    void AfterClose() override;
    // The sheet is as tall as its list: the tank above stays in sight, with the fish arriving
    // under the light.
    void Arrange(float listHeight) override;
};

}  // namespace shops
