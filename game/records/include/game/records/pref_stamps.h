#pragma once
// The time stamps every record keeps in the preference store, and the one way they are compared.
//
// A stamp is the player's local time as text: "yyyy/MM/dd HH:mm:ss", or the day stamp
// "yyyy/MM/dd", which reads as midnight of that day. The empty string means "no stamp" (never
// happened, no timer running). Elapsed time is now minus the stamp, counted in one whole unit
// truncated toward zero, and tested with a strict "more than": a stamp in the future (the clock
// was turned back) gives a negative count and passes no such test, and so does an empty or
// unreadable stamp.
//
// "Now" is the engine's wall clock (manual in tests and under --virtual-clock), or the system's
// local time when no engine runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_time.h"

namespace records {

enum class TimeUnit { Seconds, Minutes, Hours, Days };

engine::DateTime LocalNow();
// LocalNow() as "yyyy/MM/dd HH:mm:ss" and as "yyyy/MM/dd".
std::string NowStamp();
std::string TodayStamp();

// Either stamp form; none for the empty string or any other text.
std::optional<engine::DateTime> ParseStamp(std::string_view stamp);

// Whole units from the stamp to `now`; none when there is no readable stamp.
std::optional<int64_t> WholeUnitsSince(std::string_view stamp, TimeUnit unit, engine::DateTime now);
std::optional<int64_t> WholeUnitsSince(std::string_view stamp, TimeUnit unit);

// More than `count` whole units have passed since the stamp (false without a readable stamp).
bool MoreThanSince(std::string_view stamp, TimeUnit unit, int64_t count, engine::DateTime now);
bool MoreThanSince(std::string_view stamp, TimeUnit unit, int64_t count);

}  // namespace records
