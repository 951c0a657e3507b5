/*
 * Pins down the bounds of both Range overloads and the repeatability of the static generator,
 * which each test seeds first so that its draws do not depend on earlier tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Random, IntRangeExcludesTheMaximumAndCoversTheRest) {
    Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(70, 120);
        ASSERT_GE(v, 70);
        ASSERT_LT(v, 120);
        seen.insert(v);
    }
    // 120 - 70 leaves 50 possible values, and 2000 draws give each about 40 chances. An empty or
    // reversed range returns its first argument.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(1, 2), 1);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::Seed(1);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(-0.5f, 0.5f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // An exact end is too rare to demand; about 200 of 20000 even draws fall this close to it.
    EXPECT_LT(lo, -0.49f);
    EXPECT_GT(hi, 0.49f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameDraws) {
    Random::Seed(2026);
    std::vector<int> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0, 1000));
    Random::Seed(2026);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), a[i]);
}

}  // namespace
}  // namespace engine
