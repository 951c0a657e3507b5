// Rectangle overlap and random orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/random.h"
#include "game/util/math_util.h"

namespace shell::test {
namespace {

using engine::Rect;

// The comparison is strict: spans 0 to 10 and 10 to 15 only touch and do not overlap. A zero size
// is not rejected, so a point strictly inside counts. Negative sizes are flipped first: {14, 5,
// -5, -5} becomes {9, 0, 5, 5}, which overlaps by one unit.
TEST(MathUtil, IntersectTreatsTouchingEdgesAsApartAndFlipsNegativeSizes) {
    struct Case {
        const char* name;
        Rect a, b;
        bool expected;
    };
    const Case cases[] = {
        {"touching on the right edge", {0, 0, 10, 10}, {10, 0, 5, 5}, false},
        {"one unit of overlap", {0, 0, 10, 10}, {9, 0, 5, 5}, true},
        {"touching on the top edge", {0, 0, 10, 10}, {0, 10, 5, 5}, false},
        {"touching on the left edge", {0, 0, 10, 10}, {-5, 0, 5, 5}, false},
        {"touching below", {0, 0, 10, 10}, {0, -5, 5, 5}, false},
        {"inside", {0, 0, 10, 10}, {2, 2, 1, 1}, true},
        {"apart", {0, 0, 10, 10}, {20, 20, 1, 1}, false},
        {"negative size reads as its flipped rectangle", {10, 10, -10, -10}, {9, 0, 5, 5}, true},
        {"flipped rectangle touching", {10, 10, -10, -10}, {10, 0, 5, 5}, false},
        {"both flipped", {10, 10, -10, -10}, {14, 5, -5, -5}, true},
        {"a point-sized rectangle inside", {0, 0, 10, 10}, {5, 5, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtil::Intersect(c.a, c.b), c.expected) << c.name;
        // The answer must not depend on the argument order.
        EXPECT_EQ(MathUtil::Intersect(c.b, c.a), c.expected) << c.name << " (swapped)";
    }
    EXPECT_EQ(MathUtil::FlipNegative({10, 10, -10, -10}), Rect(0, 0, 10, 10));
    EXPECT_EQ(MathUtil::FlipNegative({1, 2, 3, 4}), Rect(1, 2, 3, 4));
}

TEST(MathUtil, RandomSortKeepsEveryElementOnceAndFollowsTheSeed) {
    // Ascending, so sorting a shuffled copy must give exactly this list back.
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    engine::Random::Seed(7);
    const std::vector<int> first = MathUtil::RandomSort(list);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);

    // Seeding again restarts the sequence, so the same input must give the same order.
    engine::Random::Seed(7);
    EXPECT_EQ(MathUtil::RandomSort(list), first);

    // Over many draws every element reaches every place.
    std::set<std::pair<int, size_t>> seen;
    // There are 12 x 12 = 144 pairs of element and place. With an even shuffle, a given pair is
    // missed in all 400 draws with a chance of (11/12)^400, below 1e-15.
    for (int i = 0; i < 400; ++i) {
        const auto order = MathUtil::RandomSort(list);
        for (size_t k = 0; k < order.size(); ++k) seen.insert({order[k], k});
    }
    EXPECT_EQ(seen.size(), list.size() * list.size());

    const std::array<std::string, 3> names = {"a", "b", "c"};
    // A fixed-size array comes back as one, so it compares directly with the input.
    auto shuffled = MathUtil::RandomSort(names);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, names);
    EXPECT_TRUE(MathUtil::RandomSort(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace shell::test
