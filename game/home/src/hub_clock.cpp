#include "hub_clock.h"

#include <array>

#include "game/records/pref_stamps.h"

namespace home {

std::string FormatOnlineClock(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long minutes = seconds / 60;
    const long long rest = seconds % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string OnlineClockText(std::string_view onlineTimeStr, engine::DateTime now) {
    const std::optional<int64_t> elapsed =
        records::WholeUnitsSince(onlineTimeStr, records::TimeUnit::Seconds, now);
    return elapsed ? FormatOnlineClock(*elapsed) : std::string();
}

std::optional<int> OnlineGiftWaitMinutes(int rewardType) {
    static constexpr std::array<int, 8> kWaits = {1, 1, 1, 2, 3, 5, 8, 10};
    if (rewardType < 1 || rewardType > static_cast<int>(kWaits.size())) return std::nullopt;
    return kWaits[static_cast<size_t>(rewardType - 1)];
}

bool IsLaterDay(std::string_view stamp, engine::DateTime now) {
    const std::optional<engine::DateTime> then = records::ParseStamp(stamp);
    if (!then) return false;
    return engine::WholeDaysBetween(then->DateOnly(), now.DateOnly()) > 0;
}

}  // namespace home
