#pragma once
// FishItem: one cell of the fish shop or the decor shop, named like the item it sells ("fish3",
// "creatures_2", "coral_5", "tankbg4"). It shows the item's picture, its price, its owned count
// against its limit (with the "full" tag once the limit is reached) and, for fish, the gold the
// fish produces.
//
// Child paths: "main" (picture), "name" (label), "price" with "price/txt", "count/txt", "gold"
// with "gold/txt" (fish only), "have" with "have/txt" (the "full" or "bought" tag).
//
// A tap on an item cell buys one when the gold covers the price and the limit is not reached:
// the gold is paid (one "pay"), the owned count rises by one and the item arrives in the tank
// under the light beam. Too little gold opens the not-enough-gold page; a full item does
// nothing. A background or ground cell is bought by its first tap and applied by the next.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/shops/shop_rules.h"

namespace home {
class MainUI;
class MainGame;
}  // namespace home

namespace shops {

class FishItem : public engine::Behaviour {
    COMPONENT(FishItem, engine::Behaviour)
  public:
    engine::Handle<home::MainUI> gameUI;
    engine::Handle<home::MainGame> gameC;
    int currentNum = 0;  // owned count (for pictures: the bought flag)
    int price = 0;
    int totalNum = 0;    // the limit
    int getgoldNum = 0;  // gold per production, fish only
    int changeNum = 1;   // the background or ground number

    // Set-ups: a fish kind, an item of a decor-info type, a background ("tankbg") or ground
    // ("tankdi") number.
    void InitiaLizedFish(int n);
    void InitializedDress(std::string_view type, int n);
    void InitializedBG(std::string_view type, int n);
    // Re-reads the owned count and redraws the count, the price and the tag.
    void RefreshCount();

    void SelfBtnClick();
    void BGBtnClick();

    CellKind Kind() const { return kind_; }
    bool Full() const { return IsFull(currentNum, totalNum); }

  private:
    void FindHub();
    void Redraw();

    CellKind kind_ = CellKind::Item;
};

}  // namespace shops
