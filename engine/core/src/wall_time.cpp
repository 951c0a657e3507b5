/*
 * Converts between civil date fields, text and a signed count of seconds from 1970/01/01 00:00:00,
 * with no time zone involved. Parse and ParseDay read digits only and leave the range checks to
 * FromFields, which turns the date into days through DaysFromCivil and adds the time of day. The
 * getters go the other way: FloorDiv splits the count into whole days and a remainder, and
 * CivilFromDays rebuilds the date. The Format methods are built on those getters.
 */
#include "engine/core/wall_time.h"

#include <cstdio>

namespace engine {
namespace {

// Days since 1970/01/01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day comes last: 2024/02/29 becomes day 365 (from 0) of year 2023.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, which keeps yoe within 0
    // to 399: year -1 gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970/01/01 the era is 4 and doe is 135080, so the
    // sum is 719468 and the result 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: it splits off the era, then the year, then the month, again with
// years that start in March.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: doe 146096 gives 145999 / 365 = 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// `m` must be 1 to 12, as it indexes the table; FromFields checks the month first.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Rounds down where `/` rounds toward zero, so times before 1970 fall on the right day:
// FloorDiv(-1, 86400) is -1, which is 1969/12/31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads 1 to `maxDigits` digits at `pos`.
bool ReadNumber(std::string_view s, size_t& pos, int maxDigits, int& out) {
    // Digits past `maxDigits` stay unread and make the caller's next Expect or end test fail:
    // "20245/" stops before the 5. The callers ask for at most 4 digits, so `n` cannot overflow.
    int n = 0, digits = 0;
    while (pos < s.size() && digits < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
        n = n * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    out = n;
    return digits > 0;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Stops at the first mismatch and may leave later fields unset, so they count only when it returns
// true. Single digits pass, as in "2024/1/5".
bool ParseDate(std::string_view s, size_t& pos, int& y, int& m, int& d) {
    return ReadNumber(s, pos, 4, y) && Expect(s, pos, '/') && ReadNumber(s, pos, 2, m) &&
           Expect(s, pos, '/') && ReadNumber(s, pos, 2, d);
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute,
                                             int second) {
    // The month has to be checked before DaysInMonth uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day);
    return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int y, mo, d, h, mi, sec;
    if (!ParseDate(text, pos, y, mo, d)) return std::nullopt;
    if (!Expect(text, pos, ' ')) return std::nullopt;
    if (!(ReadNumber(text, pos, 2, h) && Expect(text, pos, ':') && ReadNumber(text, pos, 2, mi) &&
          Expect(text, pos, ':') && ReadNumber(text, pos, 2, sec)))
        return std::nullopt;
    // Trailing text, even a space, rejects the whole string.
    if (pos != text.size()) return std::nullopt;
    return FromFields(y, mo, d, h, mi, sec);
}

std::optional<DateTime> DateTime::ParseDay(std::string_view text) {
    size_t pos = 0;
    int y, mo, d;
    if (!ParseDate(text, pos, y, mo, d) || pos != text.size()) return std::nullopt;
    return FromFields(y, mo, d);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(FloorDiv(seconds_, 86400), y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(seconds_, 86400), y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(seconds_, 86400), y, m, d);
    return d;
}
// Subtracting the floored day leaves 0 to 86399 even for negative counts: -1 leaves 86399, hour
// 23.
int DateTime::Hour() const { return static_cast<int>((seconds_ - FloorDiv(seconds_, 86400) * 86400) / 3600); }
int DateTime::Minute() const { return static_cast<int>((seconds_ - FloorDiv(seconds_, 3600) * 3600) / 60); }
int DateTime::Second() const { return static_cast<int>(seconds_ - FloorDiv(seconds_, 60) * 60); }
DateTime DateTime::DateOnly() const { return DateTime(FloorDiv(seconds_, 86400) * 86400); }

std::string DateTime::Format() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buf;
}

std::string DateTime::FormatDay() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", Year(), Month(), Day());
    return buf;
}

std::string DateTime::FormatCompact() const {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buf;
}

int64_t WholeSecondsBetween(DateTime from, DateTime to) { return to.CivilSeconds() - from.CivilSeconds(); }
// C++ integer division truncates toward zero, as the whole-unit counts must.
int64_t WholeMinutesBetween(DateTime from, DateTime to) { return WholeSecondsBetween(from, to) / 60; }
// Ninety minutes backwards counts as -1 hour, where FloorDiv would say -2.
int64_t WholeHoursBetween(DateTime from, DateTime to) { return WholeSecondsBetween(from, to) / 3600; }
int64_t WholeDaysBetween(DateTime from, DateTime to) { return WholeSecondsBetween(from, to) / 86400; }

}  // namespace engine
