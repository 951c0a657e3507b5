/*
 * Reads whole numbers from the preferences and replaces values that do not fit. Each reader looks
 * at the stored kind before the value, stays silent about an absent key, and logs one warning when
 * it answers with something other than what is stored. The stored value itself is not rewritten,
 * so the warning returns on the next read.
 */
#include "game/records/stored_number.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace records {
namespace {

using engine::Prefs;
using engine::PrefsKind;

void Say(std::string_view key, const std::string& stored, const std::string& readAs) {
    engine::Log::Warning("The stored \"" + std::string(key) + "\" " + stored + " reads as " +
                         readAs);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Pulls a count to the nearest limit: with a ceiling of 9, a stored 12 reads as 9 and -1 as 0. A
// value of another kind reads as 0.
int ReadStoredCount(std::string_view key, int ceiling) {
    const PrefsKind kind = Prefs::Kind(key);
    if (kind == PrefsKind::None) return 0;
    if (kind != PrefsKind::Int) {
        Say(key, "is not a whole number", "0");
        return 0;
    }
    const int value = Prefs::GetInt(key, 0);
    if (value < 0) {
        Say(key, "count " + std::to_string(value) + " is below 0", "0");
        return 0;
    }
    if (value > ceiling) {
        Say(key, "count " + std::to_string(value) + " is above its limit of " +
                     std::to_string(ceiling),
            std::to_string(ceiling));
        return ceiling;
    }
    return value;
}

// Unlike a count, an index outside its range is not moved to the nearest end but replaced by the
// default. The default is returned as given, without a check against first and last.
int ReadStoredIndex(std::string_view key, int first, int last, int defaultValue) {
    const PrefsKind kind = Prefs::Kind(key);
    if (kind == PrefsKind::None) return defaultValue;
    if (kind != PrefsKind::Int) {
        Say(key, "is not a whole number", std::to_string(defaultValue));
        return defaultValue;
    }
    const int value = Prefs::GetInt(key, defaultValue);
    if (value < first || value > last) {
        Say(key, std::to_string(value) + " is outside " + std::to_string(first) + " to " +
                     std::to_string(last),
            std::to_string(defaultValue));
        return defaultValue;
    }
    return value;
}

// Text counts as absent and gives the default, whereas a number that cannot be a balance gives 0.
// Whole floats are still accepted: 3.0 reads as 3, 3.5 and -4.0 as 0.
int ReadStoredBalance(std::string_view key, int defaultValue) {
    switch (Prefs::Kind(key)) {
        case PrefsKind::None:
            return defaultValue;
        case PrefsKind::String:
            Say(key, "is the text " + Quoted(Prefs::GetString(key)),
                "absent (" + std::to_string(defaultValue) + ")");
            return defaultValue;
        case PrefsKind::Float: {
            // Held as a double because it represents both int limits exactly. As a float the upper
            // limit would round up to 2147483648, and a stored value of that size would pass the
            // test and overflow the cast.
            const double value = Prefs::GetFloat(key, 0.0f);
            const bool whole = std::isfinite(value) && value == std::floor(value) &&
                               value <= std::numeric_limits<int>::max() &&
                               value >= std::numeric_limits<int>::min();
            if (!whole) {
                Say(key, "balance " + std::to_string(value) + " is not a whole number an int holds",
                    "0");
                return 0;
            }
            const int asInt = static_cast<int>(value);
            Say(key, "balance is stored as a float", std::to_string(asInt < 0 ? 0 : asInt));
            return asInt < 0 ? 0 : asInt;
        }
        case PrefsKind::Int:
            break;
    }
    const int value = Prefs::GetInt(key, defaultValue);
    if (value < 0) {
        Say(key, "balance " + std::to_string(value) + " is below 0", "0");
        return 0;
    }
    return value;
}

}  // namespace records
