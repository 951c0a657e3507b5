/*
 * Keeps a fish moving by chaining tweens: each leg picks a random point and duration, and its
 * completion starts the next until StopMove breaks the chain.
 */
#include "game/fishing/fish_swim.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"

namespace fishing {
namespace {

constexpr float kTurnSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(fishswim) {}

void fishswim::Start() {
    NextLeg();
}

// Speed varies, as the duration ignores the distance. A new fish at x 10 heading for x 2 keeps
// scale 1 and faces left, since 10 < 2 is false.
void fishswim::NextLeg() {
    if (stopped_) return;
    engine::Node* fish = GetNode();
    const float a = static_cast<float>(engine::Random::Range(-3, 3));   // -3 to 2
    const float b = static_cast<float>(engine::Random::Range(-4, 1));   // -4 to 0
    const float seconds = engine::Random::Range(6.0f, 10.0f);
    // The pictures look left: facing right is a mirrored picture.
    if (engine::Node* picture = fish->FindChild("main"))
        engine::DOScaleX(picture, fish->GetLocalPosition().x < a ? -1.0f : 1.0f, kTurnSeconds);
    const engine::Handle<fishswim> self(this);
    moveseq = engine::DOLocalMove(fish, engine::Vec3(a, b, fish->GetLocalPosition().z), seconds)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self] {
                      if (fishswim* swim = self.Get()) swim->NextLeg();
                  });
}

void fishswim::StopMove() {
    // With the flag set, NextLeg returns at once, even if Start comes later.
    stopped_ = true;
    moveseq.Kill();
}

}  // namespace fishing
