// The nursery's clock: when a baby is due, what the countdown reads, and stamps that do not read
// as a time.
#include <gtest/gtest.h>

#include "engine/core/wall_time.h"
#include "game/shops/breeding_clock.h"

namespace shops {
namespace {

const engine::DateTime kNow = *engine::DateTime::Parse("2026/03/10 10:00:00");

std::string StampBefore(int64_t seconds) {
    return kNow.AddSeconds(-seconds).Format();
}

TEST(BreedingClock, TheBabyIsDueOnlyAfterMoreThanTenWholeMinutes) {
    struct Row {
        int64_t ago;
        bool due;
        const char* shows;  // the countdown while not due
    };
    const Row rows[] =
        {
            {0, false, "10:00"},   {1, false, "09:59"},  {599, false, "00:01"},
            {600, false, "00:00"}, {601, true, "00:00"}, {3600, true, "00:00"},
            {-60, false, "11:00"},  // the clock was turned back: the wait grows, nothing hatches
        };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ago);
        const BreedingState state = ReadBreeding(StampBefore(row.ago), kNow);
        EXPECT_TRUE(state.underWay);
        EXPECT_FALSE(state.unreadable);
        EXPECT_EQ(state.Due(), row.due);
        EXPECT_EQ(ClockText(state.Remaining()), row.shows);
    }
}

TEST(BreedingClock, NoStampOrADamagedOneIsNoBreeding) {
    struct Row {
        const char* stamp;
        bool unreadable;
    };
    const Row rows[] = {
        {"", false}, {"soon", true}, {"2026/13/40 10:00:00", true}, {"2026/03/10 10:00", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stamp);
        const BreedingState state = ReadBreeding(row.stamp, kNow);
        EXPECT_FALSE(state.underWay);
        EXPECT_FALSE(state.Due());
        EXPECT_EQ(state.unreadable, row.unreadable);
    }
}

TEST(BreedingClock, TheCountdownHasTwoDigitsInEachField) {
    EXPECT_EQ(ClockText(600), "10:00");
    EXPECT_EQ(ClockText(61), "01:01");
    EXPECT_EQ(ClockText(9), "00:09");
    EXPECT_EQ(ClockText(-5), "00:00");
}

}  // namespace
}  // namespace shops
