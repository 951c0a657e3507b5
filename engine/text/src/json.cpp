/*
 * Wraps nlohmann::json so that malformed text and missing or mistyped values come back as results,
 * not exceptions. Parsing scans the raw text for excessive nesting first, then hands it to the
 * library and turns whatever that throws into one reported sentence. Reads take two stages: a
 * lookup by key or by JSON Pointer yields a pointer into the caller's value, or null, and a
 * converter makes a plain type of it or falls back to the default. Those pointers own nothing, so
 * they last only while that value stays alive and unchanged.
 */
#include "engine/text/json.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "failure.h"

namespace engine {

namespace {

using nlohmann::json;

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the sentence.
std::string WithoutExceptionTag(const char* what) {
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

// True when brackets outside strings nest deeper than `limit`. Exact for valid JSON; text it
// misjudges is malformed and fails to parse anyway. (A parser callback could count instead, but
// nlohmann's callback parser is many times slower.)
bool NestingExceeds(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character cannot end the string
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[" passes and the third bracket of "[[[" returns at once,
            // leaving the rest unscanned.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// One reference token of a JSON Pointer with its escapes undone; false when an escape is not
// "~0" or "~1".
bool UnescapeToken(std::string_view token, std::string& out) {
    out.clear();
    for (size_t i = 0; i < token.size(); ++i) {
        if (token[i] != '~') {
            out.push_back(token[i]);
            continue;
        }
        if (i + 1 >= token.size()) return false;
        char next = token[++i];
        // Both escapes are undone in one pass, so "~01" becomes "~1": the 0 is consumed with its
        // tilde, and the new tilde never joins the 1 to make a slash.
        if (next == '0') {
            out.push_back('~');
        } else if (next == '1') {
            out.push_back('/');
        } else {
            return false;
        }
    }
    return true;
}

// An array index as RFC 6901 writes it: "0" or digits without a leading zero. "-" (the element
// after the last) never names an existing value, so it is not an index here.
std::optional<size_t> ParseIndex(std::string_view token, size_t size) {
    if (token.empty() || (token.size() > 1 && token.front() == '0')) return std::nullopt;
    size_t index = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        size_t digit = static_cast<size_t>(c - '0');
        // Tested before multiplying, because size_t wraps silently: index * 10 + digit fits
        // exactly when index is at most (max - digit) / 10. Without this a huge number could wrap
        // round to the index of an existing element.
        if (index > (std::numeric_limits<size_t>::max() - digit) / 10) return std::nullopt;
        index = index * 10 + digit;
    }
    if (index >= size) return std::nullopt;
    return index;
}

std::optional<int> AsInt(const json* value) {
    if (!value) return std::nullopt;
    // Must come before the signed test, since is_number_integer() is true for unsigned values too.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check.
    if (value->is_number_unsigned()) {
        auto v = value->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value->is_number_integer()) {
        auto v = value->get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// Integers are accepted too, so 2 reads as 2.0f, while 1e39 is a valid double but too large for a
// float and gives none.
std::optional<float> AsFloat(const json* value) {
    if (!value || !value->is_number()) return std::nullopt;
    double v = value->get<double>();
    // Converting a double beyond float's range is undefined, so such values count as wrong.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(v);
}

std::string AsString(const json* value, std::string_view defaultValue) {
    if (!value || !value->is_string()) return std::string(defaultValue);
    return value->get_ref<const std::string&>();
}

bool AsBool(const json* value, bool defaultValue) {
    if (!value || !value->is_boolean()) return defaultValue;
    return value->get<bool>();
}

}  // namespace

std::optional<json> ParseJson(std::string_view text, std::string* error) {
    if (NestingExceeds(text, kMaxJsonDepth)) {
        text_internal::ReportFailure(error,
                                     "JSON parse error: arrays and objects nested deeper than " +
                                         std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    try {
        json value = json::parse(text.begin(), text.end());
        // Cleared only on success, so a string reused across calls does not keep an old message.
        text_internal::ClearError(error);
        return value;
    } catch (const std::exception& e) {
        text_internal::ReportFailure(error, "JSON " + WithoutExceptionTag(e.what()));
        return std::nullopt;
    }
}

std::string DumpJson(const json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, json::error_handler_t::replace);
    } catch (const std::exception& e) {
        // With the replacing error handler only a lack of memory is left to fail.
        Log::Error("JSON dump failed: " + WithoutExceptionTag(e.what()));
        return {};
    }
}

// A member that holds JSON null still gives a pointer; nullptr means no such key or not an object.
// The typed getters treat both alike, since no converter accepts null.
const json* JsonMember(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Follows one token per level: in {"a":[5,{"b":7}]} the pointer "/a/1/b" passes member a and
// element 1 to reach 7. The empty pointer names the root, but "/" names the member whose key is
// empty.
const json* JsonAt(const json& root, std::string_view pointer) {
    if (pointer.empty()) return &root;
    if (pointer.front() != '/') return nullptr;
    const json* current = &root;
    std::string token;
    size_t start = 1;
    while (true) {
        size_t end = pointer.find('/', start);
        std::string_view raw = pointer.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!UnescapeToken(raw, token)) return nullptr;
        if (current->is_object()) {
            auto it = current->find(token);
            if (it == current->end()) return nullptr;
            current = &*it;
        } else if (current->is_array()) {
            auto index = ParseIndex(token, current->size());
            if (!index) return nullptr;
            // The const operator[] does not check bounds, so this relies on ParseIndex having
            // compared the index with the size.
            current = &(*current)[*index];
        } else {
            return nullptr;
        }
        if (end == std::string_view::npos) return current;
        start = end + 1;
    }
}

// The default stands for a missing key, a wrong type and an out-of-range number alike; a caller
// that must tell them apart needs JsonMember.
int JsonGetInt(const json& object, std::string_view key, int defaultValue) {
    return AsInt(JsonMember(object, key)).value_or(defaultValue);
}

float JsonGetFloat(const json& object, std::string_view key, float defaultValue) {
    return AsFloat(JsonMember(object, key)).value_or(defaultValue);
}

std::string JsonGetString(const json& object, std::string_view key, std::string_view defaultValue) {
    return AsString(JsonMember(object, key), defaultValue);
}

bool JsonGetBool(const json& object, std::string_view key, bool defaultValue) {
    return AsBool(JsonMember(object, key), defaultValue);
}

int JsonGetIntAt(const json& root, std::string_view pointer, int defaultValue) {
    return AsInt(JsonAt(root, pointer)).value_or(defaultValue);
}

float JsonGetFloatAt(const json& root, std::string_view pointer, float defaultValue) {
    return AsFloat(JsonAt(root, pointer)).value_or(defaultValue);
}

std::string JsonGetStringAt(const json& root, std::string_view pointer,
                            std::string_view defaultValue) {
    return AsString(JsonAt(root, pointer), defaultValue);
}

bool JsonGetBoolAt(const json& root, std::string_view pointer, bool defaultValue) {
    return AsBool(JsonAt(root, pointer), defaultValue);
}

}  // namespace engine
