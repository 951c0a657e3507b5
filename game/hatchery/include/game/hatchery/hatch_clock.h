#pragma once
// The hatchery's clocks, apart from any scene so they can be checked alone.
//
// Hatching runs on the wall clock: egg k began at the stamp "EggTime" + k and its fish n is due
// once the whole seconds since then reach (>=) the fish's wait. A stamp in the future (the clock
// was turned back) is not due until the clock catches up.
//
// The clam shells count the play side's one-second ticks: the tick that finds the count at 11
// opens them, the one that finds it at 13 closes them and starts the count again, so they are
// open for two ticks in every fourteen.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_time.h"

namespace hatchery {

// "mm:ss" for a number of seconds, minutes not capped ("100:00"); below 0 reads "00:00".
std::string CalcuteTime(int64_t seconds);

// Seconds still to wait for egg `egg`; none when it is not hatching (no readable stamp).
std::optional<int64_t> SecondsLeft(int egg, engine::DateTime now);

// What a stored hatch looks like at the scene's opening, brought to a state the clock can run:
// a stamp that cannot be read starts again now when the egg had its three tools (the care is
// kept, the wait restarts) and is cleared otherwise; an egg with three tools and no stamp starts
// hatching now; a stamp on an egg without its three tools is cleared. One log line per repair.
void SettleStoredHatch(int egg, engine::DateTime now);

struct Hatch {
    int egg = 0;
    int fishNum = 0;
};
// The eggs whose fish are due at `now`, in egg order. Nothing is changed.
std::vector<Hatch> DueHatches(engine::DateTime now);

class ShellClock {
  public:
    enum class Change { None, Open, Close };
    static constexpr int kOpenAt = 11;
    static constexpr int kCloseAt = 13;

    // One tick of the play side's clock.
    Change Tick();
    int Count() const { return shellTime_; }

  private:
    int shellTime_ = 0;
};

// The newborns waiting for their page: every hatch is queued, the page shows the first, and a
// claim takes it off so the next one shows. No hatch is paid twice or lost.
class NewbornQueue {
  public:
    void Push(int fishNum) { waiting_.push_back(fishNum); }
    bool Empty() const { return waiting_.empty(); }
    size_t Size() const { return waiting_.size(); }
    // The newborn whose page shows; none when the queue is empty.
    std::optional<int> Front() const;
    void Pop();
    void Clear() { waiting_.clear(); }

  private:
    std::deque<int> waiting_;
};

}  // namespace hatchery
