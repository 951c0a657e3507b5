#pragma once
// Byte helpers shared by the text tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// "6665b7..." to bytes; the tests' vectors are written in hex as openssl prints them.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) -> std::uint8_t {
        return static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    };
    std::vector<std::uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    }
    return out;
}

}  // namespace engine::test
