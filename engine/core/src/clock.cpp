/*
 * Reads the system clocks: monotonic seconds for frame timing and local calendar time for dates.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemFrameClock::Now() {
    using namespace std::chrono;
    // The epoch is arbitrary, so only differences between two readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemWallClock::Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: May 2024 arrives as 124 and 4.
    auto dt = DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, local.tm_sec);
    return dt ? *dt : DateTime();
}

}  // namespace engine
