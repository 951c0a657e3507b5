#pragma once
// MoveFish: the endless swimming of a sea creature or a baby fish. Each leg goes to a random whole
// spot of the tank (x -12 to 11, y -3 to 2, z 0, local) in a random 8 to 12 s with a random swim
// easing, turning first to face it; the next leg starts when one arrives.
//
// Swimming starts with the component (its first enabled frame), so a MoveFish disabled before
// then waits in place. Disabling it later does not stop the current leg; Pause and Resume do.
// The leg belongs to the component: it ends, silently, when the component or its node goes.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace home {

class MoveFish : public engine::Component {
    COMPONENT(MoveFish, engine::Component)

  public:
    static constexpr int kMinX = -12, kMaxX = 11, kMinY = -3, kMaxY = 2;
    static constexpr float kMinSeconds = 8, kMaxSeconds = 12;

    // Starts the next leg from where the node is now, ending the current one.
    void Move();
    void Pause();
    void Resume();
    // Ends swimming until the next Move.
    void Kill();

    // The easing of the current leg (Unset before the first).
    engine::Ease CurrentEase() const { return legEase_; }
    // Where the current leg goes, in local coordinates.
    engine::Vec3 CurrentTarget() const { return legTarget_; }

    engine::Sequence moveseq;

  protected:
    void Start() override { Move(); }
    void OnDestroy() override { Kill(); }

  private:
    engine::Ease legEase_ = engine::Ease::Unset;
    engine::Vec3 legTarget_{};
};

}  // namespace home
