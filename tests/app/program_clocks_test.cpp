/*
 * Checks the program's wall clock in its two kinds, one driven by a frame clock that the test
 * advances by hand and one by real time. Setting and advancing are tried on both through the same
 * interface, with a tolerance for the real one.
 */
#include <gtest/gtest.h>

#include "app/program_clocks.h"

namespace app {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid date and time.
engine::DateTime At(const char* text) { return *engine::DateTime::Parse(text); }

TEST(ProgramWallClock, VirtualFollowsTheFrameClockInWholeSeconds) {
    engine::ManualFrameClock frames;
    frames.Advance(100);  // the clock's origin is where it was at the start
    auto clock = ProgramWallClock::Virtual(At("2026/12/23 10:00:00"), frames);
    EXPECT_EQ(clock->Now().Format(), "2026/12/23 10:00:00");
    for (int i = 0; i < 59; ++i) frames.Advance(1.0 / 60);
    EXPECT_EQ(clock->Now().Format(), "2026/12/23 10:00:00") << "59 frames are not a second";
    // Sixty rounded steps need not add up to exactly 1.0, yet they must count as one second.
    frames.Advance(1.0 / 60);
    EXPECT_EQ(clock->Now().Format(), "2026/12/23 10:00:01") << "60 frames of 1/60 s are";
}

TEST(ProgramWallClock, SetAndAdvanceShiftBothKinds) {
    engine::ManualFrameClock frames;
    auto virtualClock = ProgramWallClock::Virtual(At("2026/12/23 10:00:00"), frames);
    auto realClock = ProgramWallClock::Real(At("2026/12/23 10:00:00"));
    for (ProgramWallClock* clock : {virtualClock.get(), realClock.get()}) {
        clock->Set(At("2027/01/01 23:59:30"));
        const engine::DateTime set = clock->Now();
        clock->Advance(7 * 3600);
        // The real clock may tick meanwhile; a few seconds is all it can.
        EXPECT_NEAR(static_cast<double>(engine::WholeSecondsBetween(set, clock->Now())), 7 * 3600, 2);
        // 23:59:30 plus seven hours is 06:59:30 on the next day; taking a day off afterwards keeps
        // that time.
        EXPECT_EQ(clock->Now().FormatDay(), "2027/01/02");
        clock->Advance(-86400);
        EXPECT_EQ(clock->Now().FormatDay(), "2027/01/01");
    }
    // From 06:59:30, 61 seconds give 07:00:31.
    frames.Advance(61);
    EXPECT_EQ(virtualClock->Now().Format(), "2027/01/01 07:00:31")
        << "set and advanced, then a minute of frames";
}

}  // namespace
}  // namespace app
