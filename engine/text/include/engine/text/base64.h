#pragma once
// Base64 (RFC 4648, standard alphabet "+/", '=' padding) over mbedtls.
//
// A decoding failure is reported once: into `*error` when the caller passes a string (it is
// cleared on success), otherwise as one warning line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Encodes `data` as one line of padded Base64 (no line breaks); empty data gives "".
std::string Base64Encode(std::span<const std::uint8_t> data);

// Decodes padded Base64. Line breaks ("\n", "\r\n"), and spaces just before a line break or the
// end, are skipped. Anything else outside the alphabet (spaces inside a line, tabs, the URL-safe
// "-_"), missing or misplaced '=' padding, or a character count that is not a multiple of 4 is a
// failure. "" decodes to no bytes.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text,
                                                      std::string* error = nullptr);

}  // namespace engine
