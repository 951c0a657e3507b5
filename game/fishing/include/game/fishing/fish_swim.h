#pragma once
// fishswim: the swimming of one fish of the fishing game. From when the fish is first shown it
// swims legs in the water's local frame: to a point with x from -3 to 2 and y from -4 to 0
// (whole numbers), each leg 6 to 10 s long and linear, turning first to face the way it goes.
// The turn flips the picture child "main", so a pulse of the whole fish does not undo it.
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"

namespace fishing {

class fishswim : public engine::Behaviour {
    COMPONENT(fishswim, engine::Behaviour)
  public:
    engine::Tween moveseq;  // the leg under way

    // Stops swimming for good (the fish was hooked).
    void StopMove();
    bool IsSwimming() const { return !stopped_; }

  protected:
    void Start() override;

  private:
    void NextLeg();
    bool stopped_ = false;
};

}  // namespace fishing
