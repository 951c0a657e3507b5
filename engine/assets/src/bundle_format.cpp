/*
 * Holds the rules and encodings that the bundle reader and writer share. Sprite records are
 * converted to and from a fixed-size byte form, page sizes are taken from PNG headers, and the
 * Check functions return an empty string for valid input or the reason it is refused. Decoding
 * tests just the length of a record, so CheckSpriteRecord must follow with the size of the page it
 * names.
 */
#include "engine/assets/bundle_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <zlib.h>

#include "byte_io.h"

namespace engine {
namespace {

using assets_internal::ByteCursor;

std::string Num(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

uint32_t BigEndian32(std::span<const uint8_t> b, size_t at) {
    // Widening before the shift keeps a byte of 0x80 or more from overflowing int. Bytes 00 00 01
    // 00 give 256. The caller ensures that four bytes exist at `at`.
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
           uint32_t(b[at + 3]);
}

}  // namespace

std::string AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::TexturePage:
            return "texture page";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::NodeTemplate:
            return "node template";
        case AssetKind::Text:
            return "text";
    }
    return "kind " + std::to_string(static_cast<unsigned>(kind));
}

bool IsKnownAssetKind(uint16_t kind) {
    for (AssetKind k : kAllAssetKinds)
        if (static_cast<uint16_t>(k) == kind) return true;
    return false;
}

std::array<uint8_t, kSpriteRecordSize> EncodeSpriteRecord(const SpriteRecord& r) {
    std::vector<uint8_t> out;
    out.reserve(kSpriteRecordSize);
    assets_internal::PutU32(out, r.page);
    // DecodeSpriteRecord reads the values in this order, so the two lists must change together.
    // The page and eleven floats, at four bytes each, make 48 bytes, and the array must hold them.
    for (float f : {r.rect.x, r.rect.y, r.rect.w, r.rect.h, r.pivot.x, r.pivot.y, r.borderLeft,
                    r.borderBottom, r.borderRight, r.borderTop, r.pixelsPerUnit})
        assets_internal::PutF32(out, f);
    std::array<uint8_t, kSpriteRecordSize> bytes{};
    std::copy(out.begin(), out.end(), bytes.begin());
    return bytes;
}

// Leaves `out` unchanged on failure.
bool DecodeSpriteRecord(std::span<const uint8_t> bytes, SpriteRecord& out) {
    if (bytes.size() != kSpriteRecordSize) return false;
    ByteCursor in(bytes);
    SpriteRecord r;
    // The size was checked, so none of these reads can fail.
    in.U32(r.page);
    for (float* f :
         {&r.rect.x, &r.rect.y, &r.rect.w, &r.rect.h, &r.pivot.x, &r.pivot.y, &r.borderLeft,
          &r.borderBottom, &r.borderRight, &r.borderTop, &r.pixelsPerUnit})
        in.F32(*f);
    out = r;
    return true;
}

std::optional<PageSize> ReadPngSize(std::span<const uint8_t> png) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height (big-endian).
    if (png.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (png[i] != kSignature[i]) return std::nullopt;
    if (BigEndian32(png, 8) != 13 || png[12] != 'I' || png[13] != 'H' || png[14] != 'D' ||
        png[15] != 'R')
        return std::nullopt;
    // The chunk type ends at byte 16, so width is bytes 16 to 19 and height 20 to 23, which is why
    // 24 bytes suffice. The image data is not looked at.
    PageSize size{BigEndian32(png, 16), BigEndian32(png, 20)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

std::string CheckSpriteRecord(const SpriteRecord& r, PageSize page) {
    // Comes first because comparisons with NaN are false, so a NaN would slip through the range
    // tests below. The pivot has no further limit.
    for (float f : {r.rect.x, r.rect.y, r.rect.w, r.rect.h, r.pivot.x, r.pivot.y, r.borderLeft,
                    r.borderBottom, r.borderRight, r.borderTop, r.pixelsPerUnit})
        if (!std::isfinite(f)) return "a value is not a finite number";
    const std::string rect = "rectangle [" + Num(r.rect.x) + ", " + Num(r.rect.y) + ", " +
                             Num(r.rect.w) + ", " + Num(r.rect.h) + "]";
    if (r.rect.w <= 0 || r.rect.h <= 0) return rect + " is empty";
    // Compared in double: page sizes above 2^24 pixels are not exact as floats.
    if (r.rect.x < 0 || r.rect.y < 0 || double(r.rect.x) + r.rect.w > page.width ||
        double(r.rect.y) + r.rect.h > page.height)
        return rect + " is outside the " + std::to_string(page.width) + " x " +
               std::to_string(page.height) + " page";
    // Borders may touch: 10 and 20 fit a width of 30, 10 and 21 do not.
    if (r.borderLeft < 0 || r.borderBottom < 0 || r.borderRight < 0 || r.borderTop < 0 ||
        r.borderLeft + r.borderRight > r.rect.w || r.borderBottom + r.borderTop > r.rect.h)
        return "borders do not fit inside the " + rect;
    if (r.pixelsPerUnit <= 0) return "pixels per unit must be positive";
    return {};
}

std::string CheckAssetName(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.size() > kMaxAssetNameLength)
        return "name of " + std::to_string(name.size()) + " bytes (at most " +
               std::to_string(kMaxAssetNameLength) + ")";
    // As unsigned char, UTF-8 bytes from 0x80 up pass; as negative chars they would count as
    // control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return "control character in name";
        if (c == '/' || c == '\\') return "name '" + std::string(name) + "' contains a slash";
    }
    return {};
}

// Passing an earlier result as `crc` continues it, so data can be summed in pieces.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
    // zlib answers a null buffer with its initial value, not `crc`: an empty span may be null.
    if (bytes.empty()) return crc;
    return static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

}  // namespace engine
