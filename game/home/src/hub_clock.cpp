/*
 * Formats a count of seconds for display and compares a stored stamp with the present by calendar
 * date.
 */
#include "hub_clock.h"

#include "game/records/pref_stamps.h"

namespace home {

std::string FormatOnlineClock(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long minutes = seconds / 60;
    const long long rest = seconds % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool IsLaterDay(std::string_view stamp, engine::DateTime now) {
    const std::optional<engine::DateTime> then = records::ParseStamp(stamp);
    if (!then) return false;
    // From 23:59 to 00:01 the next day counts as 1.
    return engine::WholeDaysBetween(then->DateOnly(), now.DateOnly()) > 0;
}

}  // namespace home
