#pragma once
// Local date and time as the game stores it in text stamps:
// "yyyy/MM/dd HH:mm:ss" and the day stamp "yyyy/MM/dd".
//
// A DateTime is a count of civil seconds (local time, no zone, no daylight
// saving), so differences are plain subtraction, as the game's stamps expect:
// the stored text says nothing of zones either. Whole-unit differences
// truncate toward zero, so a stamp in the future gives a negative count and
// fails every "more than N" test.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    DateTime() = default;
    // Civil fields; out-of-range fields are not checked here (use FromFields).
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0,
                                              int minute = 0, int second = 0);
    static DateTime FromCivilSeconds(int64_t seconds) { return DateTime(seconds); }

    // "yyyy/MM/dd HH:mm:ss"; one-digit fields are accepted as the stamps of
    // older saves may have them; trailing or missing parts fail.
    static std::optional<DateTime> Parse(std::string_view text);
    // "yyyy/MM/dd".
    static std::optional<DateTime> ParseDay(std::string_view text);

    std::string Format() const;     // "2026/12/23 09:05:00"
    std::string FormatDay() const;  // "2026/12/23"
    // Fourteen digits, yyyyMMddHHmmss (picture file names).
    std::string FormatCompact() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime DateOnly() const;

    DateTime AddSeconds(int64_t s) const { return DateTime(seconds_ + s); }
    DateTime AddDays(int64_t d) const { return DateTime(seconds_ + d * 86400); }
    int64_t CivilSeconds() const { return seconds_; }

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t s) : seconds_(s) {}
    int64_t seconds_ = 0;  // since 1970/01/01 00:00:00 local
};

// Whole units from `from` to `to`, truncated toward zero.
int64_t WholeSecondsBetween(DateTime from, DateTime to);
int64_t WholeMinutesBetween(DateTime from, DateTime to);
int64_t WholeHoursBetween(DateTime from, DateTime to);
int64_t WholeDaysBetween(DateTime from, DateTime to);

}  // namespace engine
