#pragma once
// DES in CBC mode with PKCS#7 padding, over mbedtls. DES is weak; we use it only because stored
// data that must stay readable was written with it.
//
// Failures are reported once: into `*error` when the caller passes a string (it is cleared on
// success), otherwise as one warning line.
//
// Padding is the only check DES-CBC itself offers: a wrong key or damaged data is caught when the
// last block does not end in valid padding, which is about 255 times in 256. A caller that must
// be sure checks the result too (for instance by parsing it).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A DES key or initialisation vector: 8 bytes (the low bit of each key byte, DES's parity bit, is
// ignored by the cipher).
using DesBlock = std::array<std::uint8_t, 8>;

// Encrypts `plain`; the result is padded to the next multiple of 8 bytes above its length (an
// empty input gives one block). Fails only if the cipher cannot be set up.
std::optional<std::vector<std::uint8_t>> DesEncrypt(std::span<const std::uint8_t> plain,
                                                    const DesBlock& key, const DesBlock& iv,
                                                    std::string* error = nullptr);

// Decrypts `cipher` and removes its padding. Fails when the length is zero or not a multiple of
// 8, or when the padding is not valid, which is how a wrong key or damaged data shows (see
// above). A wrong IV garbles only the first block, so it shows only in a one-block text.
std::optional<std::vector<std::uint8_t>> DesDecrypt(std::span<const std::uint8_t> cipher,
                                                    const DesBlock& key, const DesBlock& iv,
                                                    std::string* error = nullptr);

}  // namespace engine
