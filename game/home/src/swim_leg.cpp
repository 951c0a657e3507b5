/*
 * Builds one leg as a sequence of turn, move and callback, each step waiting for the one before
 * it.
 */
#include "swim_leg.h"

#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"

namespace home {

engine::Ease DrawSwimEase() {
    return engine::EaseByIndex(engine::Random::Range(1, kSwimEaseCount + 1));
}

engine::Sequence StartSwimLeg(const engine::Object* owner, engine::Node* node, engine::Vec3 target,
                              float seconds, engine::Ease ease, std::function<void()> onEnd) {
    // From x 1 to x 3 the scale becomes -0.7; an equal x counts as not larger and gives 0.7.
    float facing = node->GetLocalPosition().x < target.x ? -kFacingScale : kFacingScale;
    engine::Sequence leg = engine::Sequence::Create(owner);
    leg.Append(engine::DOScaleX(node, facing, kTurnSeconds));
    leg.Append(engine::DOLocalMove(node, target, seconds).SetEase(ease));
    leg.AppendCallback(std::move(onEnd));
    return leg;
}

}  // namespace home
