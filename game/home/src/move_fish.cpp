#include "game/home/move_fish.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "swim_leg.h"

namespace home {

REGISTER_COMPONENT(MoveFish) {
    t.Handler("Move", &MoveFish::Move);
}

void MoveFish::Move() {
    moveseq.Kill();
    engine::Vec3 target{static_cast<float>(engine::Random::Range(kMinX, kMaxX + 1)),
                        static_cast<float>(engine::Random::Range(kMinY, kMaxY + 1)), 0.0f};
    float seconds = engine::Random::Range(kMinSeconds, kMaxSeconds);
    legEase_ = DrawSwimEase();
    legTarget_ = target;
    // The component owns the leg, so the callback never reaches a MoveFish that is gone.
    moveseq = StartSwimLeg(this, GetNode(), target, seconds, legEase_, [this] { Move(); });
}

void MoveFish::Pause() { moveseq.Pause(); }

void MoveFish::Resume() { moveseq.Play(); }

void MoveFish::Kill() { moveseq.Kill(); }

}  // namespace home
