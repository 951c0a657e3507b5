#pragma once
// SwimPageUI: the page of the collected fish ("swimPage" of the hatchery's page). It shows the
// fish of the collection swimming, the count and its bar, and the three milestone gifts (8, 16
// and 24 gold once more than 7, 15 and 23 fish are collected; each taken once: "EGGGoldReward" +
// i). A hungry fish's bubble opens the feeding page; feeding costs 10 gold (too little opens the
// gold-short page): the food bobs by the fish for two seconds, then its meal starts. Feeding
// another fish while the food still bobs finishes the first meal at once, so each paid meal
// belongs to the fish it was paid for.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"

namespace hatchery {

class EggFish;
class PetcollectUI;

class SwimPageUI : public engine::Behaviour {
    COMPONENT(SwimPageUI, engine::Behaviour)
  public:
    static constexpr int kMealPrice = 10;
    static constexpr int kMilestones[3][2] = {{7, 8}, {15, 16}, {23, 24}};  // more than, pays
    static constexpr float kLockSeconds = 1;
    static constexpr float kFoodRise = 100, kFoodStepSeconds = 0.5f;
    static constexpr int kFoodSteps = 4;

    engine::Handle<engine::Node> demandPage, allfish, progress, foodTrans;
    engine::Handle<PetcollectUI> gameUI;
    int chooseFishNum = 0;
    bool isshowTime = true;

    void ShowFishPage();
    void DemandBtnClick(engine::Node* button);
    void FoodBtnClick();
    void DemandCloseBtnClick();
    void FishGoldBtnClick(engine::Node* button);
    void TimeBtnClick();
    void Gold1BtnClick() { TakeMilestone(1); }
    void Gold2BtnClick() { TakeMilestone(2); }
    void Gold3BtnClick() { TakeMilestone(3); }
    void QuitBtnClick();

    EggFish* FishOf(int fishNum) const;
    bool Feeding() const { return feedingFish_ != 0; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void TakeMilestone(int i);
    void FinishFeeding();
    int feedingFish_ = 0;  // the fish the food bobs for; 0 = none
    bool shown_ = false;
    engine::Tween foodBob_;
};

// The fish number of the "allfish/<n>" fish that holds `node`; 0 when none does.
int SwimFishNumberOf(const engine::Node* node);

}  // namespace hatchery
