#include "engine/text/base64.h"

#include <mbedtls/base64.h>

#include <algorithm>

#include "failure.h"

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    // Four characters per started group of three bytes, plus the terminating zero mbedtls writes.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    size_t written = 0;
    int code = mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(),
                                     &written, data.data(), data.size());
    if (code != 0) {
        // Only a size overflow can fail, and no buffer in memory is that large.
        Log::Error("Base64 encode failed: mbedtls error " + std::to_string(code));
        return {};
    }
    text.resize(written);
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text, std::string* error) {
    // mbedtls decodes a final group of two or three characters without padding, and silently
    // drops a lone trailing character, so the length is checked here first. The characters
    // mbedtls may skip (line breaks, spaces before them) are not counted; it rejects the rest.
    size_t characters = static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return c != '\r' && c != '\n' && c != ' '; }));
    if (characters % 4 != 0) {
        text_internal::ReportFailure(error, "Base64 decode failed: " + std::to_string(characters) +
                                                " characters is not a multiple of 4");
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(characters / 4 * 3);
    size_t written = 0;
    int code =
        mbedtls_base64_decode(out.data(), out.size(), &written,
                              reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (code != 0) {
        text_internal::ReportFailure(
            error, code == MBEDTLS_ERR_BASE64_INVALID_CHARACTER
                       ? "Base64 decode failed: a character outside the alphabet or a misplaced '='"
                       : "Base64 decode failed: mbedtls error " + std::to_string(code));
        return std::nullopt;
    }
    out.resize(written);
    text_internal::ClearError(error);
    return out;
}

}  // namespace engine
