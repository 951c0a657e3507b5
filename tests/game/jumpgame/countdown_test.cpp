// The climb's countdown: its "clock" warning two seconds before the end, the time-out, the
// second chance's full bar, and pause and resume only of a running bar.
#include "game/jumpgame/countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jumpgame {
namespace {

// Steps `seconds` in quarter seconds (exact in binary) and records when the events came.
struct Stepper {
    // Stays reachable, so a test can start, stop or pause the bar between two runs.
    Countdown countdown;
    std::vector<double> clocks, timeOuts;
    // Sum of all steps so far. It isn't reset by Start, so the times of a second bar carry on from
    // the first.
    double now = 0;

    // The time is moved on before Advance, so an event carries the time at the end of the step
    // that raised it. Run(22) makes 88 steps, and a time-out in the last one is noted as 22.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            now += 0.25;
            const Countdown::Events e = countdown.Advance(0.25);
            if (e.clock) clocks.push_back(now);
            if (e.timeOut) timeOuts.push_back(now);
        }
    }
};

TEST(CountdownTest, TheClockSoundsTwoSecondsBeforeTheEndAndTheTimeOutComesOnce) {
    struct Row {
        double seconds;
        double clockAt, timeOutAt;
    };
    // The warning is due at seconds - 2, as 22 gives 20. A bar of two seconds or less is already
    // inside that span when it starts, so its warning comes with the first step, at 0.25.
    const Row rows[] = {{22, 20, 22}, {40, 38, 40}, {2, 0.25, 2}, {1, 0.25, 1}};
    for (const Row& row : rows) {
        Stepper s;
        s.countdown.Start(row.seconds);
        // The five extra seconds would show a second warning or time-out, as the vectors must hold
        // exactly one entry.
        s.Run(row.seconds + 5);
        EXPECT_EQ(s.clocks, std::vector<double>{row.clockAt}) << row.seconds;
        EXPECT_EQ(s.timeOuts, std::vector<double>{row.timeOutAt}) << row.seconds;
        EXPECT_EQ(s.countdown.Fill(), 0.0);
        EXPECT_FALSE(s.countdown.Running());
    }
}

TEST(CountdownTest, TheBarRunsDownLinearly) {
    Countdown countdown;
    EXPECT_EQ(countdown.Fill(), 1.0) << "full before the first jump";
    countdown.Start(20);
    EXPECT_EQ(countdown.Fill(), 1.0);
    countdown.Advance(5);
    EXPECT_DOUBLE_EQ(countdown.Fill(), 0.75);
    countdown.Advance(10);
    EXPECT_DOUBLE_EQ(countdown.Fill(), 0.25);
}

TEST(CountdownTest, TheSecondChanceStartsAFullBarWithANewWarning) {
    Stepper s;
    s.countdown.Start(22);
    s.Run(22);
    s.countdown.Start(22);
    EXPECT_EQ(s.countdown.Fill(), 1.0);
    s.Run(22);
    // The second bar starts at 22, so its events fall at 22 + 20 = 42 and 22 + 22 = 44.
    EXPECT_EQ(s.clocks, (std::vector<double>{20, 42}));
    EXPECT_EQ(s.timeOuts, (std::vector<double>{22, 44}));
}

TEST(CountdownTest, AStoppedBarSoundsNothingMore) {
    Stepper s;
    s.countdown.Start(22);
    s.Run(10);
    s.countdown.Stop();
    s.Run(30);
    EXPECT_TRUE(s.clocks.empty());
    EXPECT_TRUE(s.timeOuts.empty());
}

TEST(CountdownTest, PauseHoldsTheBarAndItsWarningAndResumeOnlyGoesOnFromAPause) {
    struct Row {
        std::string name;
        bool start, stopBefore, pause;
        bool paused, resumed;          // what Pause and Resume answered
        std::vector<double> timeOuts;  // after 10 s, Pause, 20 s, Resume, 30 s
        std::vector<double> clocks;
    };
    // In the first row 10 s are used, 20 s pass paused and 12 s are left at 30, which puts the
    // warning at 40 and the time-out at 42.
    const Row rows[] = {
        {"running", true, false, true, true, true, {42}, {40}},
        {"never started (swim page before the first jump)", false, false, true, false, false, {}, {}},
        {"stopped (a fall or the top)", true, true, true, false, false, {}, {}},
        {"running and never paused", true, false, false, false, false, {22}, {20}},
    };
    for (const Row& row : rows) {
        Stepper s;
        if (row.start) s.countdown.Start(22);
        s.Run(10);
        if (row.stopBefore) s.countdown.Stop();
        // With row.pause false the && skips the call to Pause, so the last row's bar runs on.
        const bool paused = row.pause && s.countdown.Pause();
        s.Run(20);
        // Called in each row, so a bar that is stopped, unstarted or still running must refuse it.
        const bool resumed = s.countdown.Resume();
        s.Run(30);
        EXPECT_EQ(paused, row.paused) << row.name;
        EXPECT_EQ(resumed, row.resumed) << row.name;
        EXPECT_EQ(s.timeOuts, row.timeOuts) << row.name;
        EXPECT_EQ(s.clocks, row.clocks) << row.name;
    }
}

TEST(CountdownTest, ARunOutBarCannotBeResumed) {
    Countdown countdown;
    countdown.Start(2);
    EXPECT_TRUE(countdown.Pause());
    EXPECT_TRUE(countdown.Resume());
    // Three seconds on a bar of two: the step overshoots the end and the bar still counts as run
    // out.
    countdown.Advance(3);
    EXPECT_FALSE(countdown.Pause());
    EXPECT_FALSE(countdown.Resume());
    EXPECT_FALSE(countdown.Advance(1).timeOut);
}

}  // namespace
}  // namespace jumpgame
