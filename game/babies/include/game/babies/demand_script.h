#pragma once
// DemandScript: the wish bubble of one baby slot of the demand page (its child "demand", an image
// and button). The bubble flips between shown and hidden after a fresh random 3 to 6 s each
// time; every time it comes up, the wish flips between food (3, "ui_paopao3") and dress (4,
// "ui_paopao4"), so the first wish shown is a dress wish. A tap on the bubble opens the food game
// or the dress page for the slot's baby. The slot's name is its place on the page, "1" to "6".
#include <functional>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace babies {

inline constexpr int kFoodWish = 3;
inline constexpr int kDressWish = 4;
inline constexpr float kWishMinSeconds = 3;
inline constexpr float kWishMaxSeconds = 6;

// The bubble's timing and state on a clock of its own (seconds), apart from the nodes.
class WishCycle {
  public:
    bool shown = true;
    int cDemand = kFoodWish;

    // Hides the bubble at once when `hideAtOnce`; the first flip comes `delay` after `now`.
    void Begin(double now, bool hideAtOnce, float delay);
    // Runs the flip when it is due; `nextDelay` gives the wait after it. True when it flipped.
    bool Tick(double now, const std::function<float()>& nextDelay);
    double NextFlipAt() const { return nextAt_; }

  private:
    void Flip();
    double nextAt_ = 0;
};

class DemandScript : public engine::Behaviour {
    COMPONENT(DemandScript, engine::Behaviour)
  public:
    engine::Handle<engine::Node> demandTrans;
    WishCycle cycle;

    void DemandBtnClick();
    // Shows the cycle's state on the bubble.
    void ShowDemand();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace babies
