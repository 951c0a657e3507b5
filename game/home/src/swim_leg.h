#pragma once
// One swim leg of a tank animal: a 0.1 s turn of the x scale to face the target, then a move of
// the local position over the leg's time with one of the swim easings. The sprites face left at
// a positive x scale, so swimming towards a larger x turns to -kFacingScale.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace home {

constexpr float kFacingScale = 0.7f;
constexpr float kTurnSeconds = 0.1f;
// The swim easings are the curves numbered 1 (linear) to 19 (in-out-expo), in the engine's order.
constexpr int kSwimEaseCount = 19;

// A swim easing drawn at random, every one of the 19 alike.
engine::Ease DrawSwimEase();

// The leg's sequence, bound to `owner` (it dies with it, without calling `onEnd`), started at
// once; `onEnd` runs when the leg has arrived.
engine::Sequence StartSwimLeg(const engine::Object* owner, engine::Node* node, engine::Vec3 target,
                              float seconds, engine::Ease ease, std::function<void()> onEnd);

}  // namespace home
