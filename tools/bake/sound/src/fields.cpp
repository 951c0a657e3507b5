/*
 * Pulls typed, range-checked values out of one JSON object and turns the first problem into a
 * readable message. The getters don't throw on a bad field: they call Fail and return a usable
 * value, so a caller can read everything and test Ok() once. Get records each key it finds, and
 * RejectUnknown compares the object with that record, so it has to come last.
 */
#include "fields.h"

#include <cmath>
#include <cstdio>

namespace bake::sound {

std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

Fields::Fields(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) Fail("must be a JSON object");
}

// A key whose value is null counts as present, so the typed getters report it instead of falling
// back.
bool Fields::Has(std::string_view key) const {
    return object_.is_object() && object_.contains(key);
}

const nlohmann::json* Fields::Get(std::string_view key) {
    if (!Has(key)) return nullptr;
    // Marked before any type check, so a field with a bad value does not count as unknown too.
    read_.emplace(key);
    return &object_.find(key).value();
}

void Fields::Fail(const std::string& message) {
    if (error_.empty()) error_ = where_ + ": " + message;
}

double Fields::Number(std::string_view key, double min, double max, double fallback) {
    const nlohmann::json* value = Get(key);
    if (value == nullptr) return fallback;
    const std::string name = "'" + std::string(key) + "'";
    const std::string range = "between " + FormatNumber(min) + " and " + FormatNumber(max);
    if (!value->is_number()) {
        Fail(name + " must be a number " + range + " (got " + value->dump() + ")");
        return fallback;
    }
    const double number = value->get<double>();
    // Both limits are allowed. NaN would slip through the two comparisons, hence the separate
    // finite check.
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(name + " must be " + range + " (got " + FormatNumber(number) + ")");
        return fallback;
    }
    return number;
}

double Fields::RequiredNumber(std::string_view key, double min, double max) {
    if (!Has(key)) {
        Fail("'" + std::string(key) + "' is missing (a number between " + FormatNumber(min) +
             " and " + FormatNumber(max) + ")");
        // Only a placeholder so that reading can go on; the recorded error tells that the value is
        // not real.
        return min;
    }
    return Number(key, min, max, min);
}

int Fields::Int(std::string_view key, int min, int max, int fallback) {
    const nlohmann::json* value = Get(key);
    if (value == nullptr) return fallback;
    // A number written as 3.0 is stored as floating point and is rejected here.
    if (!value->is_number_integer()) {
        Fail("'" + std::string(key) + "' must be a whole number between " + std::to_string(min) +
             " and " + std::to_string(max) + " (got " + value->dump() + ")");
        return fallback;
    }
    const long long number = value->get<long long>();
    // Compared while still wide, because a value such as 5000000000 would not survive the cast to
    // int.
    if (number < min || number > max) {
        Fail("'" + std::string(key) + "' must be between " + std::to_string(min) + " and " +
             std::to_string(max) + " (got " + std::to_string(number) + ")");
        return fallback;
    }
    return static_cast<int>(number);
}

bool Fields::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* value = Get(key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) {
        Fail("'" + std::string(key) + "' must be true or false (got " + value->dump() + ")");
        return fallback;
    }
    return value->get<bool>();
}

std::string Fields::String(std::string_view key, std::string fallback) {
    const nlohmann::json* value = Get(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) {
        Fail("'" + std::string(key) + "' must be a text (got " + value->dump() + ")");
        return fallback;
    }
    return value->get<std::string>();
}

std::string Fields::RequiredString(std::string_view key) {
    if (!Has(key)) {
        Fail("'" + std::string(key) + "' is missing");
        return {};
    }
    std::string text = String(key, {});
    // A value of the wrong type also arrives here as empty text, but String has already reported
    // it.
    if (Ok() && text.empty()) Fail("'" + std::string(key) + "' is empty");
    return text;
}

void Fields::RejectUnknown() {
    if (!object_.is_object()) return;
    for (const auto& item : object_.items()) {
        if (!read_.contains(item.key())) {
            Fail("unknown field '" + item.key() + "'");
            return;
        }
    }
}

}  // namespace bake::sound
