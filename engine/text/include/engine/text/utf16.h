#pragma once
// UTF-8 <-> UTF-16 conversion, exact and strict: invalid input is a failure, never replaced.
//
// UTF-8 must be well-formed as Unicode defines it: no overlong forms, no encoded surrogates
// (U+D800..U+DFFF), nothing beyond U+10FFFF, no stray or missing continuation bytes. UTF-16 must
// pair every surrogate. A byte order mark is neither added nor removed: U+FEFF is an ordinary
// character here.
//
// Failures are reported once: into `*error` when the caller passes a string (it is cleared on
// success), otherwise as one warning line. The sentence names the offending offset.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 to UTF-16 code units; characters beyond U+FFFF become surrogate pairs.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8, std::string* error = nullptr);

// UTF-8 to UTF-16 little-endian bytes (two per code unit, low byte first).
std::optional<std::vector<std::uint8_t>> Utf8ToUtf16Le(std::string_view utf8,
                                                       std::string* error = nullptr);

// UTF-16 code units to UTF-8; an unpaired surrogate is a failure.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16, std::string* error = nullptr);

// UTF-16 little-endian bytes to UTF-8; an odd byte count or an unpaired surrogate is a failure.
std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes,
                                         std::string* error = nullptr);

// The number of UTF-16 code units `utf8` converts to (a character beyond U+FFFF counts 2), which
// is the length other platforms' UTF-16 strings report.
std::optional<std::size_t> Utf16Length(std::string_view utf8, std::string* error = nullptr);

// UTF-8 to code points for showing text: never fails; each byte that starts no well-formed
// character becomes U+FFFD (the same rules as above decide what is well-formed).
std::u32string Utf8ToCodePoints(std::string_view utf8);
// Code points to UTF-8 (each is taken as it is: callers pass scalar values).
std::string CodePointsToUtf8(std::u32string_view codePoints);

}  // namespace engine
