/*
 * Encodes numbers and text as little-endian bytes and decodes them again, building values by
 * shifts so the result does not depend on the host's byte order. Numeric reads share one
 * bounds-checked routine in the cursor; writes append to a vector, and the patch functions replace
 * a number already appended.
 */
#pragma once
// Internal to engine/assets: little-endian reads with bounds checks and
// appends to a byte buffer.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace engine::assets_internal {

// Reads forward through a span; every read fails (and leaves the cursor
// where it was) instead of passing the end.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const uint8_t> bytes, size_t position = 0)
        : bytes_(bytes), position_(position) {}

    size_t Position() const { return position_; }
    // Guards the unsigned subtraction: a starting position past the end yields 0 instead of
    // wrapping.
    size_t Remaining() const { return position_ <= bytes_.size() ? bytes_.size() - position_ : 0; }

    bool U16(uint16_t& out) { return Unsigned(out); }
    bool U32(uint32_t& out) { return Unsigned(out); }
    bool U64(uint64_t& out) { return Unsigned(out); }
    bool F32(float& out) {
        uint32_t bits = 0;
        if (!U32(bits)) return false;
        out = std::bit_cast<float>(bits);
        return true;
    }
    // The view points into the cursor's bytes without copying, so it is valid only as long as they
    // are.
    bool Text(size_t length, std::string_view& out) {
        if (length > Remaining()) return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return true;
    }

  private:
    template <typename T>
    bool Unsigned(T& out) {
        if (sizeof(T) > Remaining()) return false;
        T v = 0;
        // Byte i fills bits 8*i and up: the bytes 0x34 0x12 read as U16 give 0x1234.
        for (size_t i = 0; i < sizeof(T); ++i) v |= T(bytes_[position_ + i]) << (8 * i);
        position_ += sizeof(T);
        out = v;
        return true;
    }

    std::span<const uint8_t> bytes_;
    size_t position_;
};

inline void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
inline void PutU64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
inline void PutF32(std::vector<uint8_t>& out, float v) {
    PutU32(out, std::bit_cast<uint32_t>(v));
}
// Appends the characters alone, with no length or terminator; Text needs the length from
// elsewhere.
inline void PutText(std::vector<uint8_t>& out, std::string_view s) {
    out.insert(out.end(), s.begin(), s.end());
}
// Overwrites 4 or 8 bytes at `at` (the buffer must hold them).
inline void PatchU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}
inline void PatchU64(std::vector<uint8_t>& out, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

}  // namespace engine::assets_internal
