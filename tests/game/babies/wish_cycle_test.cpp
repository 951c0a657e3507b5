// The wish bubble's flip cycle on a clock of its own: shown and hidden in turn after each delay,
// the wish alternating food and dress every time it comes up.
#include <gtest/gtest.h>

#include <vector>

#include "game/babies/demand_script.h"

namespace babies {
namespace {

TEST(WishCycle, TheBubbleFlipsAfterEachDelayAndItsWishAlternates) {
    WishCycle cycle;
    const std::vector<float> delays{4, 3, 6, 5, 3};
    size_t next = 0;
    const auto delay = [&] { return delays[next++ % delays.size()]; };
    cycle.Begin(10, false, 3);
    EXPECT_TRUE(cycle.shown);
    EXPECT_EQ(cycle.cDemand, kFoodWish) << "the bubble of the layout is a food wish";

    struct Expect {
        double at;
        bool flips;
        bool shown;
        int wish;
    };
    const Expect script[] = {
        {12.9, false, true, kFoodWish},  {13.0, true, false, kFoodWish},  // hidden after 3 s
        {16.9, false, false, kFoodWish}, {17.0, true, true, kDressWish},  // shown after 4 s: dress
        {20.0, true, false, kDressWish},                                   // hidden after 3 s
        {26.0, true, true, kFoodWish},                                     // shown after 6 s: food
        {31.0, true, false, kFoodWish},  {34.0, true, true, kDressWish},
    };
    for (const Expect& e : script) {
        SCOPED_TRACE(e.at);
        EXPECT_EQ(cycle.Tick(e.at, delay), e.flips);
        EXPECT_EQ(cycle.shown, e.shown);
        EXPECT_EQ(cycle.cDemand, e.wish);
    }
}

TEST(WishCycle, ABubbleHiddenAtOnceShowsADressWishFirst) {
    WishCycle cycle;
    cycle.Begin(0, true, 5);
    EXPECT_FALSE(cycle.shown);
    EXPECT_DOUBLE_EQ(cycle.NextFlipAt(), 5);
    EXPECT_TRUE(cycle.Tick(5, [] { return 3.0f; }));
    EXPECT_TRUE(cycle.shown);
    EXPECT_EQ(cycle.cDemand, kDressWish);
    EXPECT_DOUBLE_EQ(cycle.NextFlipAt(), 8);
}

}  // namespace
}  // namespace babies
