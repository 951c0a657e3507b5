#pragma once
// DecorShop: the decor shop page ("decorshop" of the home hub), open while the tank is in decor
// mode: coral, decor, structures and weeds (placed by dragging once bought), the eight
// backgrounds and the eight grounds. Its chooser ("bg", "alltoggle", "allchoose") sits at the
// bottom of the screen, expanded, and drops down out of the way while a placed item is being
// moved, or when the player folds it with the handle over its tabs. Closing the page ends decor
// mode (the layout calls the hub's CloseShopBtnClick too).
//
// The bin of decor mode shows while the chooser is down, where it does not cover the cells.
//
// Cell templates: "singledecor" (tag "placed") for the items, "singlebg" (tag "bought") for the
// backgrounds and grounds.
#include <span>
#include <string>

#include "game/shops/shop_page.h"

namespace shops {

class DecorShop : public ShopPage {
    COMPONENT(DecorShop, ShopPage)
  public:
    // Anchored y of "bg", "alltoggle" and "allchoose", expanded and collapsed.
    static constexpr float kExpanded[3] = {191, 452, 402};
    static constexpr float kCollapsed[3] = {-40, 218, 168};

    void ShowChoose(bool show);
    // The fold handle over the tabs: the chooser down (to reach decor on the ground) or up.
    void FoldBtnClick();
    bool Expanded() const { return expanded_; }
    // Decor mode ended from the hub (its tick): the page goes as its close button does.
    void HidePage();

  protected:
    std::span<const ShopList> Lists() const override { return kDecorShopLists; }
    std::string TemplateOf(const ShopList& list) const override;
    std::string_view HaveLabel(const ShopList& list) const override {
        return list.kind == CellKind::Picture ? "bought" : "placed";
    }
    void BeforeShow() override { ShowChoose(true); }
    void TabShown() override { ShowChoose(true); }

  private:
    bool expanded_ = true;
};

}  // namespace shops
