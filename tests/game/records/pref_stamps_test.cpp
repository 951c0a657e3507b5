// Stamps of the preference store and the whole-unit "more than" tests made on them.
#include "game/records/pref_stamps.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace records {
namespace {

using engine::DateTime;

DateTime At(const char* stamp) {
    return *DateTime::Parse(stamp);
}

struct StampCase {
    const char* stamp;
    const char* now;
    TimeUnit unit;
    int64_t moreThan;
    bool passes;
};

TEST(PrefStampsTest, ElapsedTimeIsCountedInWholeUnitsWithAStrictTest) {
    const StampCase cases[] = {
        {"2024/03/01 10:00:00", "2024/03/01 10:10:00", TimeUnit::Seconds, 600, false},
        {"2024/03/01 10:00:00", "2024/03/01 10:10:01", TimeUnit::Seconds, 600, true},
        {"2024/03/01 10:00:00", "2024/03/01 17:59:59", TimeUnit::Hours, 7, false},
        {"2024/03/01 10:00:00", "2024/03/01 18:00:00", TimeUnit::Hours, 7, true},
        {"2024/03/01 10:00:00", "2024/03/01 10:05:59", TimeUnit::Minutes, 5, false},
        {"2024/03/01 10:00:00", "2024/03/01 10:06:00", TimeUnit::Minutes, 5, true},
        // A day stamp is midnight: written yesterday at 23:59, it passes one minute later ...
        {"2024/02/29", "2024/03/01 00:00:00", TimeUnit::Days, 0, true},
        // ... and not while the calendar day is the same.
        {"2024/03/01", "2024/03/01 23:59:59", TimeUnit::Days, 0, false},
        {"2023/12/31", "2024/01/01 00:00:00", TimeUnit::Days, 0, true},
        // A stamp in the future (the clock was turned back) passes no test.
        {"2024/03/02 10:00:00", "2024/03/01 10:00:00", TimeUnit::Seconds, 0, false},
        {"2024/03/02", "2024/03/01 10:00:00", TimeUnit::Days, 0, false},
        // No stamp, or text that is none.
        {"", "2024/03/01 10:00:00", TimeUnit::Seconds, -1000000, false},
        {"yesterday", "2024/03/01 10:00:00", TimeUnit::Days, -1000000, false},
        {"2024-03-01 10:00:00", "2024/03/01 10:00:00", TimeUnit::Days, -1000000, false},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(std::string(c.stamp) + " -> " + c.now);
        EXPECT_EQ(MoreThanSince(c.stamp, c.unit, c.moreThan, At(c.now)), c.passes);
    }
}

TEST(PrefStampsTest, DifferencesTruncateTowardZero) {
    const DateTime now = At("2024/03/01 10:00:00");
    EXPECT_EQ(WholeUnitsSince("2024/03/01 09:00:01", TimeUnit::Hours, now), 0);
    EXPECT_EQ(WholeUnitsSince("2024/03/01 10:59:59", TimeUnit::Hours, now), 0);
    EXPECT_EQ(WholeUnitsSince("2024/03/01 12:00:00", TimeUnit::Hours, now), -2);
    EXPECT_EQ(WholeUnitsSince("2024/02/28", TimeUnit::Days, now), 2);
    EXPECT_EQ(WholeUnitsSince("", TimeUnit::Days, now), std::nullopt);
}

TEST(PrefStampsTest, NowComesFromTheEnginesWallClock) {
    engine::Engine e(std::make_unique<engine::ManualFrameClock>(),
                     std::make_unique<engine::ManualWallClock>(At("2026/12/23 09:05:00")));
    EXPECT_EQ(NowStamp(), "2026/12/23 09:05:00");
    EXPECT_EQ(TodayStamp(), "2026/12/23");
    EXPECT_FALSE(MoreThanSince("2026/12/23", TimeUnit::Days, 0));
    EXPECT_FALSE(MoreThanSince("2026/12/22 23:59:59", TimeUnit::Days, 0))
        << "9 hours: no whole day";
    EXPECT_TRUE(MoreThanSince("2026/12/22", TimeUnit::Days, 0));
}

}  // namespace
}  // namespace records
