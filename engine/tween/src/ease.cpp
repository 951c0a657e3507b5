/*
 * Computes the easing curves: EvaluateEase turns a progress t into an eased fraction, and the
 * remaining public functions convert eases from indices and to or from names. Both ends of the
 * range are settled before the switch, so the formulas only shape what lies between. Nothing is
 * kept between calls. The name table is indexed by the numeric value of Ease, so the two must stay
 * in the same order.
 */
#include "engine/tween/ease.h"
#include "name_match.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. For t = 0.5 the second applies: t becomes about -0.045 and the result is 0.7656.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
// OutBounce mirrored in both time and value: 0.5 gives 1 - 0.7656 = 0.2344.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Phase shift of elastic curves: the amplitude sets where the wave starts.
float ElasticShift(float& amplitude, float period) {
    // asin(1 / amplitude) needs an amplitude of at least 1. Smaller ones are raised through the
    // reference, so the caller's wave uses the raised value too. A period of 0.3 then gives a
    // shift of 0.075.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

// A missing entry would still compile and leave a null pointer for EaseFromName to compare, so
// extend this list together with the enum.
constexpr std::array<const char*, kEaseCount> kNames = {
    "Unset",      "Linear",       "InSine",    "OutSine",    "InOutSine",   "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",    "OutCirc",    "InOutCirc",   "InElastic",
    "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",   "InBounce",
    "OutBounce",  "InOutBounce",
};

using tween_detail::SameIgnoringCase;

}  // namespace

// s is the amplitude for elastic curves and the overshoot for back curves; the others ignore it.
// Elastic and back results can leave the range 0 to 1.
float EvaluateEase(Ease ease, float t, float s, float period) {
    // Exact ends matter because some formulas miss them: InExpo at 0 would give 2^-10, about
    // 0.001, instead of 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InQuad: return t * t;
        // The in-out curves double t and join two half-height pieces at 0.5. Here 0.25 becomes 0.5
        // and gives 0.125, while 0.75 becomes 1.5, then 0.5, and gives 0.875.
        case Ease::InOutQuad:
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            // The second half runs from 1 to 2 after doubling; taking off 2 makes it -1 to 0, so
            // the cube climbs to 0 and the result to 1.
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            t *= 2;
            if (t < 1) return 0.5f * std::exp2(10 * (t - 1));
            return 0.5f * (2 - std::exp2(-10 * (t - 1)));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            // A period of 0 selects the default, which also keeps the division below from dividing
            // by zero.
            if (period == 0) period = 0.3f;
            const float shift = ElasticShift(s, period);
            t -= 1;
            return -(s * std::exp2(10 * t) * std::sin((t - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (period == 0) period = 0.3f;
            const float shift = ElasticShift(s, period);
            return s * std::exp2(-10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
        }
        case Ease::InOutElastic: {
            if (period == 0) period = 0.3f * 1.5f;
            const float shift = ElasticShift(s, period);
            // Maps t to -1..1, so its sign tells which half of the curve applies.
            t = t * 2 - 1;
            const float wave = std::sin((t - shift) * kTwoPi / period);
            if (t < 0) return -0.5f * (s * std::exp2(10 * t) * wave);
            return s * std::exp2(-10 * t) * wave * 0.5f + 1;
        }
        // Negative while t is below s / (s + 1): with s = 1.5, t = 0.5 gives 0.25 * (1.25 - 1.5) =
        // -0.0625.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack:
            // Each half is drawn at half height, which would shrink the overshoot; the larger s
            // offsets that.
            s *= 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // A value without a case above eases linearly.
    return t;
}

Ease EaseByIndex(int index) {
    if (index < 0 || index >= kEaseCount) return Ease::Unset;
    return static_cast<Ease>(index);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // "Unset" is in the table and so is a valid name; nullopt means that no entry matched.
    for (int i = 0; i < kEaseCount; ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Unset";
}

}  // namespace engine
