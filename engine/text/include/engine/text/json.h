#pragma once
// JSON documents over nlohmann-json, with every failure turned into a value.
//
// Failures of ParseJson are reported once: into `*error` when the caller passes a string (it is
// cleared on success), otherwise as one warning line. The getters are quiet: an absent member or
// a value of another type gives the default, because optional fields are normal in our data.
//
// Strings are UTF-8 throughout; \uXXXX escapes (surrogate pairs included) decode to UTF-8.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The deepest nesting of arrays and objects ParseJson accepts. nlohmann-json copies, compares and
// dumps values recursively, so a hostile file nested a million levels deep would overflow the
// stack long after it was read; our own data stays far below this.
constexpr int kMaxJsonDepth = 256;

// Parses one complete JSON text (a leading UTF-8 byte order mark is skipped; comments, trailing
// commas and trailing content are errors; so is nesting deeper than kMaxJsonDepth). On failure
// returns nullopt with a sentence giving the reason and, for a syntax error, its line and column.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// Writes `value` as text: compact when `indent` is negative, else pretty with that many spaces.
// Non-ASCII text is written as UTF-8, not escaped; invalid UTF-8 inside strings is written as
// U+FFFD instead of failing.
std::string DumpJson(const nlohmann::json& value, int indent = -1);

// The member `key` of `object` (the exact name: no path syntax), or null when `object` is not an
// object or has no such member.
const nlohmann::json* JsonMember(const nlohmann::json& object, std::string_view key);

// The value at the JSON Pointer `pointer` inside `root` (RFC 6901: "/player/gold",
// "/frames/0/name"; "" is `root` itself; "~1" stands for '/' and "~0" for '~' inside a name).
// Null when a step is absent, an index is out of range or not a plain decimal, or the pointer is
// malformed.
const nlohmann::json* JsonAt(const nlohmann::json& root, std::string_view pointer);

// Typed getters of a member by exact name. Int accepts only integer numbers within int's range;
// Float accepts any number within float's range; String only strings; Bool only true/false.
// Anything else, or an absent member, gives `defaultValue`.
int JsonGetInt(const nlohmann::json& object, std::string_view key, int defaultValue = 0);
float JsonGetFloat(const nlohmann::json& object, std::string_view key, float defaultValue = 0.0f);
std::string JsonGetString(const nlohmann::json& object, std::string_view key,
                          std::string_view defaultValue = {});
bool JsonGetBool(const nlohmann::json& object, std::string_view key, bool defaultValue = false);

// The same getters for a nested value named by a JSON Pointer (see JsonAt).
int JsonGetIntAt(const nlohmann::json& root, std::string_view pointer, int defaultValue = 0);
float JsonGetFloatAt(const nlohmann::json& root, std::string_view pointer,
                     float defaultValue = 0.0f);
std::string JsonGetStringAt(const nlohmann::json& root, std::string_view pointer,
                            std::string_view defaultValue = {});
bool JsonGetBoolAt(const nlohmann::json& root, std::string_view pointer, bool defaultValue = false);

}  // namespace engine
