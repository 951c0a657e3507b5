/*
 * Turns the current local time into text stamps and measures how many whole units have passed
 * since a stored one. The overloads without a time argument take LocalNow and forward to those
 * with one, so a caller can pass a fixed time to compare several stamps against the same moment.
 */
#include "game/records/pref_stamps.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace records {

// Prefers the running engine's clock, so stamps follow whatever time that clock gives; the system
// clock serves when no engine is current.
engine::DateTime LocalNow() {
    if (engine::Engine* e = engine::Engine::Current()) return e->GetWallClock().Now();
    return engine::SystemWallClock().Now();
}

std::string NowStamp() {
    return LocalNow().Format();
}
std::string TodayStamp() {
    return LocalNow().FormatDay();
}

// Accepts both forms written above, trying the full stamp before the day-only one.
std::optional<engine::DateTime> ParseStamp(std::string_view stamp) {
    if (auto full = engine::DateTime::Parse(stamp)) return full;
    return engine::DateTime::ParseDay(stamp);
}

std::optional<int64_t> WholeUnitsSince(std::string_view stamp, TimeUnit unit,
                                       engine::DateTime now) {
    const std::optional<engine::DateTime> from = ParseStamp(stamp);
    if (!from) return std::nullopt;
    switch (unit) {
        case TimeUnit::Seconds:
            return engine::WholeSecondsBetween(*from, now);
        case TimeUnit::Minutes:
            return engine::WholeMinutesBetween(*from, now);
        case TimeUnit::Hours:
            return engine::WholeHoursBetween(*from, now);
        case TimeUnit::Days:
            return engine::WholeDaysBetween(*from, now);
    }
    return std::nullopt;
}

std::optional<int64_t> WholeUnitsSince(std::string_view stamp, TimeUnit unit) {
    return WholeUnitsSince(stamp, unit, LocalNow());
}

// Compares whole units strictly: with a count of 2 hours it is still false at 2 whole hours and
// turns true at 3. An unreadable stamp gives false, the same answer as too little time.
bool MoreThanSince(std::string_view stamp, TimeUnit unit, int64_t count, engine::DateTime now) {
    const std::optional<int64_t> passed = WholeUnitsSince(stamp, unit, now);
    return passed && *passed > count;
}

bool MoreThanSince(std::string_view stamp, TimeUnit unit, int64_t count) {
    return MoreThanSince(stamp, unit, count, LocalNow());
}

}  // namespace records
