#pragma once
// ShopPage: what the fish shop and the decor shop have in common. The page is a hidden node of
// the home hub ("shop", "decorshop") that fills itself from its template (`layout`, a template
// of the scene's "shops" bundle) the first time it is shown: one cell a catalogue item under
// "allchoose/<tab>/Viewport/Content", a tab toggle a list in "alltoggle" (the toggle named
// like the list shows it while on) and a close button.
//
// The page slides in from the left to anchored x 0 and out to x -900, where it hides. Every
// list is 768 wide and (canvas height x 0.5 - 290) tall; the contents have the sizes of the
// catalogue (shop_rules.h).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"
#include "game/shops/shop_rules.h"

namespace shops {

class FishItem;

class ShopPage : public engine::Behaviour {
    COMPONENT(ShopPage, engine::Behaviour)
  public:
    static constexpr float kListMargin = 290;

    std::string layout;  // the page's template, "group/name"

    // Fills the page and slides it in (the hub calls it when its shop button is tapped).
    void ShowShopPage();
    // Re-reads the owned counts of every item cell (after a sale, or a purchase elsewhere).
    void RefreshCount();
    // A tab toggle changed: its list shows while it is on.
    void MainToggleChanged(engine::Node* toggle);
    // The close button: the click, the slide out and the hub's buttons back.
    void closebtnClick();

    // Built from the template (false until the first show).
    bool Built() const { return built_; }
    // The page is on screen or sliding in.
    bool Shown() const { return shown_; }
    // The cell named `name` in any list (none when the page is not built).
    FishItem* Cell(const std::string& name) const;

  protected:
    virtual std::span<const ShopList> Lists() const { return {}; }
    // The hidden cell template a list is cloned from.
    virtual std::string TemplateOf(const ShopList& list) const;
    // The text key of the tag a full cell of the list shows.
    virtual std::string_view HaveLabel(const ShopList& list) const;
    // Before the page slides in / after it starts sliding out.
    virtual void BeforeShow() {}
    virtual void AfterClose() {}
    // Once the lists have their height: where the page's parts go.
    virtual void Arrange(float /*listHeight*/) {}
    // After a tab was turned on by the player.
    virtual void TabShown() {}
    // Fills the page once; false when its template is missing.
    bool EnsureBuilt();

  private:
    void BuildList(const ShopList& list);
    void ShowTab(const std::string& tab);

    bool built_ = false;
    bool shown_ = false;
    engine::Tween slide_;
    std::vector<engine::Handle<FishItem>> cells_;
};

}  // namespace shops
