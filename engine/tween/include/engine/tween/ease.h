#pragma once
// Easing curves: pure functions of the normalised time t in [0, 1], kept
// apart from the time bookkeeping of tweens. Every curve gives exactly 0 at
// t <= 0 and exactly 1 at t >= 1; back and elastic curves leave [0, 1] in
// between.
//
// The numbering of Ease is part of the game's data: the random-ease legs
// draw an index (1 Linear, 2 InSine, ... 19 InOutExpo), and layouts name
// curves ("OutQuad"). Unset (0) stands for the default curve, OutQuad.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : unsigned char {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,  // 31
};

constexpr int kEaseCount = 32;  // Unset included
constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of back curves and the amplitude of elastic ones.
constexpr float kDefaultOvershoot = 1.70158f;

// A curve of the caller's own: t in [0, 1] to progress.
using EaseFunction = float (*)(float t);

// Progress at t. `period` 0 means the elastic default (0.3, 0.45 for
// InOutElastic); an amplitude below 1 counts as 1.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = 0);

// The curve of that number (the game's draw); Unset when out of range.
Ease EaseByIndex(int index);
// "Linear", "InSine", ... "InOutBounce" (case ignored); none when unknown.
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace engine
