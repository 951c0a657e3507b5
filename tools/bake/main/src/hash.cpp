/*
 * Folds bytes, texts, numbers and files into one running 64-bit state. The other overloads end in
 * the byte-span Add, so the order of calls changes the result.
 */
#include "hash.h"

#include <fstream>
#include <vector>

namespace bake {

Fingerprint& Fingerprint::Add(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) {
        state_ ^= b;
        state_ *= 0x100000001b3ull;
    }
    return *this;
}

Fingerprint& Fingerprint::Add(std::string_view text) {
    // With the length first, "ab" then "c" differs from "a" then "bc".
    Add(static_cast<uint64_t>(text.size()));
    return Add(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Fingerprint& Fingerprint::Add(uint64_t value) {
    uint8_t bytes[8];
    // Low byte first on any machine: 258 goes in as 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return Add(std::span<const uint8_t>(bytes, 8));
}

Fingerprint& Fingerprint::AddFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Add(std::string_view("<missing file>"));
    std::vector<uint8_t> buffer(1 << 16);
    uint64_t total = 0;
    while (in) {
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<size_t>(in.gcount());
        total += got;
        Add(std::span<const uint8_t>(buffer.data(), got));
    }
    return Add(total);
}

}  // namespace bake
