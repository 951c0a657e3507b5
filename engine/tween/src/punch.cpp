#include "engine/tween/punch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    const float length = v.Length();
    if (length <= maxLength || length <= 0) return v;
    return v * (maxLength / length);
}

// The offset segment k ends at.
Vec3 SegmentEnd(Vec3 punch, int n, float elasticity, int k) {
    if (k >= n - 1) return Vec3::Zero();
    if (k == 0) return punch;
    const float strength0 = punch.Length();
    const float strength = strength0 - static_cast<float>(k) * (strength0 / static_cast<float>(n));
    if (k % 2 != 0) return -ClampMagnitude(punch, strength * elasticity);
    return ClampMagnitude(punch, strength);
}

// Start of segment i as a fraction of the whole: i(i+1) / (n(n+1)).
double SegmentStart(int i, int n) {
    return static_cast<double>(i) * (i + 1) / (static_cast<double>(n) * (n + 1));
}

}  // namespace

int PunchSegmentCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

PunchSegment PunchSegmentAt(Vec3 punch, float duration, int vibrato, float elasticity,
                            float time) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int n = PunchSegmentCount(duration, vibrato);
    const double x = duration > 0 ? std::clamp(static_cast<double>(time) / duration, 0.0, 1.0) : 1.0;
    if (x >= 1) return {SegmentEnd(punch, n, elasticity, n - 2), Vec3::Zero(), 1};
    // The i with SegmentStart(i) <= x < SegmentStart(i + 1), from the root
    // of i(i+1) = x n(n+1), then nudged past rounding.
    int i = static_cast<int>((std::sqrt(1 + 4 * x * n * (n + 1)) - 1) / 2);
    i = std::clamp(i, 0, n - 1);
    while (i > 0 && SegmentStart(i, n) > x) --i;
    while (i < n - 1 && SegmentStart(i + 1, n) <= x) ++i;
    const double a = SegmentStart(i, n);
    const double b = SegmentStart(i + 1, n);
    PunchSegment s;
    s.from = i == 0 ? Vec3::Zero() : SegmentEnd(punch, n, elasticity, i - 1);
    s.to = SegmentEnd(punch, n, elasticity, i);
    s.t = static_cast<float>((x - a) / (b - a));
    return s;
}

}  // namespace engine
