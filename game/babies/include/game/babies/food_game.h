#pragma once
// FoodGame: the feeding game on the panel "foodgame" of the baby maker's page. The baby shows two
// wishes; the player feeds foods from a tray of twenty. Each right food fills an eighth of the
// bar; every two a new pair is dealt (the fourth pair has one advert food); after eight, foods
// rain over the baby for five seconds and a locked baby accessory (or 30 gold) is won. The claim
// goes to the page through onGetReward.
//
// Nodes below the panel: "main" (the baby: BabyDress, child "mouth"), "allfood/1".."20" (buttons
// with the advert mark "AD"), "demand/1", "demand/2" (the wishes, each with a tick "right"),
// "progress" ("fill", grey covers "1/gray", "2/gray", "3/gray", "gift/gray"), "giftPage" ("main"
// baby, "fall" with the hidden template "1"), "GetPage" ("txt", "main/main", "gold", "GetBtn"),
// "QuitBtn". Both pages cover the tray and the quit button.
//
// Everything timed (the step after a food, the drops, the reward page) is the panel's own: it
// ends with the panel. A game starts its shower once; a new game puts the pages away, stops the
// drops and forgets an advert food still awaited, so a late advert feeds nothing.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/babies/food_rules.h"

namespace babies {

class BabygameUI;
class BabyDress;

class FoodGame : public engine::Behaviour {
    COMPONENT(FoodGame, engine::Behaviour)
  public:
    static constexpr const char* kAdvertTag = "FoodAD";

    FoodDeal deal;
    int totalsucceed = 0;
    int clickNum = 0;           // the advert food whose advert is awaited, 0 = none
    bool showerStarted = false;  // this game's shower has begun
    bool viaAdvert = false;      // the last food came through an advert
    std::string RewardStr;
    int rewardNum = 0;
    std::vector<engine::Handle<engine::Node>> allfallTrans;  // falling foods kept for reuse
    engine::Event<std::string, int> onGetReward;

    // Starts a game for the page's current baby (may be called before the panel ever showed).
    void InitializedFoodGame();
    void FoodBtnClick(engine::Node* food);
    void GetBtnClick();
    void QuitBtnClick();
    void ADReward(std::string tag);

    void GenerateDiamond();
    void RefreshProgress();
    void GenerateFall();
    void ShowGetPage();

    engine::Node* At(const std::string& path) const { return GetNode()->Find(path); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Subscribe();
    void Feed(int position, float flySeconds);
    void Eaten(int position);
    void AfterFood();
    void StartShower();
    void StopShower();
    BabygameUI* Page() const;
    int PositionOf(const engine::Node* food) const;
    void SetActiveAt(const std::string& path, bool active) const;
    bool subscribed_ = false;
};

}  // namespace babies
