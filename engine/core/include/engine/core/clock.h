#pragma once
// The two clocks of the game, both injected so tests and --virtual-clock run
// without waiting:
//   FrameClock  monotonic seconds that drive game time (frames, tweens, timers);
//   WallClock   the player's local date and time, for stamps that must run on
//               while the game is closed (baby fish, eggs, daily cards).
#include <cstdint>

#include "engine/core/wall_time.h"

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since an arbitrary origin; never decreases.
    virtual double Now() = 0;
};

class SystemFrameClock final : public FrameClock {
public:
    double Now() override;
};

class ManualFrameClock final : public FrameClock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() = 0;
};

// The system's local time.
class SystemWallClock final : public WallClock {
public:
    DateTime Now() override;
};

// Stands still until told; starts at the time it is given.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(DateTime start) : now_(start) {}
    DateTime Now() override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace engine
