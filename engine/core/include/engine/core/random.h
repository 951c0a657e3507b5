#pragma once
// The one random source of the game, seeded (--seed fixes it for a run).
// Range(int, int) excludes the maximum and Range(float, float) includes it,
// as the game's draws expect. The mapping from the generator's bits to a
// value is our own so a seed gives the same draws on every platform.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends possible.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static uint32_t NextBits();
};

}  // namespace engine
