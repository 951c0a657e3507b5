/*
 * Checks that date stamps survive a trip through text, that the gap between two stamps comes out
 * in whole units, and that hand-driven clocks move only by what they are given. The first two
 * tests run tables of cases, so a new case is usually one more row. Fixed text supplies the
 * starting stamps, which keeps results the same on every run; the system clock is held only to a
 * lower bound.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/wall_time.h"

namespace engine {
namespace {

TEST(DateTime, ParseAndFormat) {
    struct Case {
        const char* text;
        bool ok;
        const char* formatted;
    };
    const Case cases[] = {
        {"2026/12/23 09:05:07", true, "2026/12/23 09:05:07"},
        {"2026/1/2 3:4:5", true, "2026/01/02 03:04:05"},   // one-digit fields of older stamps
        {"2024/02/29 23:59:59", true, "2024/02/29 23:59:59"},  // leap day
        {"2023/02/29 00:00:00", false, ""},
        {"2026/13/01 00:00:00", false, ""},
        {"2026/12/23 24:00:00", false, ""},
        {"2026/12/23", false, ""},  // a day stamp is not a full stamp
        {"2026/12/23 09:05:07x", false, ""},
        {"", false, ""},
        {"garbage", false, ""},
    };
    for (const Case& c : cases) {
        auto t = DateTime::Parse(c.text);
        EXPECT_EQ(t.has_value(), c.ok) << c.text;
        // A refused text has no value to format, so its row leaves the expected text empty and the
        // comparison is skipped.
        if (t) { EXPECT_EQ(t->Format(), c.formatted); }
    }
    auto day = DateTime::ParseDay("2026/12/23");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->FormatDay(), "2026/12/23");
    EXPECT_FALSE(DateTime::ParseDay("2026/12/23 00:00:00"));
    EXPECT_EQ(DateTime::Parse("2026/12/23 09:05:07")->FormatCompact(), "20261223090507");
}

TEST(DateTime, WholeUnitsTruncateTowardZero) {
    const DateTime t0 = *DateTime::Parse("2026/12/31 23:00:00");
    struct Case {
        int64_t seconds;
        int64_t minutes, hours, days;
    };
    // In the last row, 3601 seconds back is 60.02 minutes and 1.0003 hours: truncation gives -60
    // and -1, where rounding down would give -61 and -2.
    const Case cases[] = {
        {59, 0, 0, 0},         {60, 1, 0, 0},     {3599, 59, 0, 0},
        {86399, 1439, 23, 0},  {86400, 1440, 24, 1},
        {-59, 0, 0, 0},        // a stamp a little in the future: zero, not minus one
        {-3601, -60, -1, 0},
    };
    for (const Case& c : cases) {
        const DateTime t1 = t0.AddSeconds(c.seconds);
        EXPECT_EQ(WholeSecondsBetween(t0, t1), c.seconds);
        EXPECT_EQ(WholeMinutesBetween(t0, t1), c.minutes) << c.seconds;
        EXPECT_EQ(WholeHoursBetween(t0, t1), c.hours) << c.seconds;
        EXPECT_EQ(WholeDaysBetween(t0, t1), c.days) << c.seconds;
    }
    // Across a year end.
    EXPECT_EQ(t0.AddSeconds(3600).Format(), "2027/01/01 00:00:00");
    // One day to January 1, 31 through January and 28 through February 2027 make 60.
    EXPECT_EQ(WholeDaysBetween(*DateTime::ParseDay("2026/12/31"), *DateTime::ParseDay("2027/03/01")), 60);
}

TEST(Clocks, ManualClocksMoveOnlyWhenTold) {
    ManualWallClock wall(*DateTime::Parse("2026/12/23 10:00:00"));
    EXPECT_EQ(wall.Now().Format(), "2026/12/23 10:00:00");
    wall.Advance(7 * 3600);
    EXPECT_EQ(wall.Now().Format(), "2026/12/23 17:00:00");
    ManualFrameClock frame;
    frame.Advance(0.5);
    frame.Advance(-1);  // never backwards
    EXPECT_DOUBLE_EQ(frame.Now(), 0.5);
    SystemWallClock sys;
    EXPECT_GE(sys.Now().Year(), 2024);
}

}  // namespace
}  // namespace engine
