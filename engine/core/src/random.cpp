#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

uint32_t Random::NextBits() { return static_cast<uint32_t>(Generator()()); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps 32 bits onto the span without modulo's bias toward
    // small values (what is left is below 2^-32 per value).
    const uint64_t pick = (static_cast<uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Random::Value() { return static_cast<float>(NextBits() / 4294967295.0); }

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // Rounding may step past an end; keep the promise of [min, max].
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v > min ? min : (v < max ? max : v);
}

}  // namespace engine
