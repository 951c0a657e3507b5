#pragma once
// EggFish: one collected fish on the swim page ("swimPage/allfish/<n>", an interface element).
// It swims about the page, winks now and then, and once fed (10 gold) has a one-hour meal on the
// wall clock, after which it offers its gold (the fish's newborn gold). Kept in the store:
//   "EGGFishTime" + n     text stamp: when its meal began; "" = no meal running
//   "EggFishGetGold" + n  int: 1 = its gold waits to be collected
//
// Children: "fish" (its picture, flipped to face where it swims), "fish/eye" (the wink, a
// layout-made tween), "fish/demand" (the hungry bubble, a button), "time" (shown or hidden for all
// fish by the page) holding "time/time" and its text "time/time/txt", and "gold" (a button).
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"

namespace hatchery {

class EggFish : public engine::Behaviour {
    COMPONENT(EggFish, engine::Behaviour)
  public:
    static constexpr int kMealSeconds = 3600;
    static constexpr float kSwimX = 380, kSwimYLow = -420, kSwimYHigh = 360;

    int fishNum = 0;  // from the layout; the node's name when not set
    std::string timeStr;

    void Move();
    void StopMove();
    void BlinkEye();
    // The meal starts now: the bubble hides and the countdown shows.
    void ShowTime();
    void ShowDemand();
    void RefreshTime();
    // Pays the waiting gold (the caller pays): back to hungry.
    void TakeGold();
    bool GoldWaiting() const;

    engine::Node* Child(const char* path) const { return GetNode()->Find(path); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween moveseq_;
};

}  // namespace hatchery
