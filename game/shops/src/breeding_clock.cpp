/*
 * Reads a breeding stamp against a given time and formats seconds as clock text.
 */
#include "game/shops/breeding_clock.h"

#include <cstdio>

#include "game/records/pref_stamps.h"

namespace shops {

BreedingState ReadBreeding(std::string_view stamp, engine::DateTime now) {
    BreedingState state;
    // Both flags stay false here, so callers can tell no breeding from a damaged record.
    if (stamp.empty()) return state;
    const std::optional<int64_t> seconds =
        records::WholeUnitsSince(stamp, records::TimeUnit::Seconds, now);
    if (!seconds) {
        state.unreadable = true;
        return state;
    }
    state.underWay = true;
    state.elapsed = *seconds;
    return state;
}

std::string ClockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // Minutes never roll over into hours: 3725 seconds give "62:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace shops
