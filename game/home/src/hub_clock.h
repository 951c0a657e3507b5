#pragma once
// The hub's time rules, free of any page: the online clock's text and the "a new calendar day
// since the stamp" test behind the daily button tips (the online gifts' waits are the gift page's).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_time.h"

namespace home {

// "m:ss": minutes unpadded, seconds padded to two digits (65 -> "1:05", 600 -> "10:00").
// Negative counts (a clock turned back) read as 0.
std::string FormatOnlineClock(long long seconds);

// The calendar day of `now` is later than the day of `stamp` (either stamp form). False for an
// empty or unreadable stamp and for a stamp on a later day than `now`.
bool IsLaterDay(std::string_view stamp, engine::DateTime now);

}  // namespace home
