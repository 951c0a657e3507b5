/*
 * Works out from stored stamps how long eggs still have to wait and which are ready, and keeps the
 * tick counter of the shells and the queue of newborns. Nothing here runs on its own: callers pass
 * in the time and drive the counter. Finding a due hatch does not clear it, so the caller must
 * empty the stamp or the same egg is reported again.
 */
#include "game/hatchery/hatch_clock.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/hatchery/eggfish_data.h"
#include "game/records/pref_stamps.h"

namespace hatchery {

// Minutes are not carried into hours: 75 gives "01:15" and 3600 gives "60:00". A negative count
// shows as "00:00".
std::string CalcuteTime(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// No value means that no wait can be measured. Zero or less means the wait is over: a wait of 600
// with 630 elapsed gives -30.
std::optional<int64_t> SecondsLeft(int egg, engine::DateTime now) {
    const std::optional<int64_t> elapsed =
        records::WholeUnitsSince(EggfishData::HatchStamp(egg), records::TimeUnit::Seconds, now);
    if (!elapsed) return std::nullopt;
    return WaitSecondsOf(EggfishData::HatchFish(egg)) - *elapsed;
}

// Brings stamp and tools back into agreement: a fully cared egg needs a readable stamp, and an egg
// short of tools needs an empty one. Pairs that already agree are left alone.
void SettleStoredHatch(int egg, engine::DateTime now) {
    const std::string stamp = EggfishData::HatchStamp(egg);
    const bool cared = EggfishData::Instance().StepCount(egg) == kToolCount;
    const bool readable = records::ParseStamp(stamp).has_value();
    const std::string key = "\"EggTime" + std::to_string(egg) + "\"";
    if (cared && !readable) {
        engine::Log::Warning("Hatchery: egg " + std::to_string(egg) + " has its three tools but " + key +
                             (stamp.empty() ? " is empty" : " cannot be read") + "; its wait starts again now");
        EggfishData::SetHatchStamp(egg, now.Format());
    } else if (!cared && !stamp.empty()) {
        engine::Log::Warning("Hatchery: " + key + " is set on an egg without its three tools; cleared");
        EggfishData::SetHatchStamp(egg, "");
    }
}

std::vector<Hatch> DueHatches(engine::DateTime now) {
    std::vector<Hatch> due;
    for (int egg = 1; egg <= kEggCount; ++egg) {
        const std::optional<int64_t> left = SecondsLeft(egg, now);
        if (left && *left <= 0) due.push_back({egg, EggfishData::HatchFish(egg)});
    }
    return due;
}

// The count runs from 0 to kCloseAt, so a full cycle takes kCloseAt + 1 ticks; the closing tick
// resets the count without adding to it.
ShellClock::Change ShellClock::Tick() {
    if (shellTime_ == kCloseAt) {
        shellTime_ = 0;
        return Change::Close;
    }
    const bool open = shellTime_ == kOpenAt;
    ++shellTime_;
    return open ? Change::Open : Change::None;
}

// Leaves the number in the queue, so a newborn stays at the front until Pop is called.
std::optional<int> NewbornQueue::Front() const {
    if (waiting_.empty()) return std::nullopt;
    return waiting_.front();
}

void NewbornQueue::Pop() {
    if (!waiting_.empty()) waiting_.pop_front();
}

}  // namespace hatchery
