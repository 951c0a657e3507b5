#pragma once
// The bundle container: our own binary format, written by the baker and read
// by the game. All integers are little-endian; floats are IEEE-754 binary32
// stored as their 32-bit pattern. Offsets count from the first byte of the
// header (the prefix ahead of it, see bundle_prefix.h, is not part of it).
//
//   header (24 bytes)
//     0   4  magic "CCAB"
//     4   4  u32 format version (kBundleVersion)
//     8   8  u64 size of the bundle in bytes, header included
//    16   4  u32 number of entries
//    20   4  u32 CRC-32 (ISO-HDLC, as zlib's crc32) of every byte after the header
//   bundle name
//    24   2  u16 length N, then N bytes: the bundle's own name ("mainatlas.ab")
//   entry table, one record per entry, in file order
//         2  u16 kind (AssetKind)
//         2  u16 name length N
//         8  u64 payload offset
//         8  u64 payload size
//         N  name bytes
//   payloads, each inside [end of table, end of bundle]
//
// Names (bundle and entries) are 1 to kMaxAssetNameLength bytes of UTF-8
// without control characters, '/' or '\'; within one kind, entry names are
// unique (a sprite and a texture page may share a name).
//
// Payloads by kind:
//   TexturePage  a PNG file; its image size is read from the IHDR chunk
//   Sprite       kSpriteRecordSize bytes, see SpriteRecord
//   NodeTemplate layout text (JSON, see layout_loader.h)
//   Text         any bytes (a text asset)
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

inline constexpr std::array<char, 4> kBundleMagic = {'C', 'C', 'A', 'B'};
inline constexpr uint32_t kBundleVersion = 1;
inline constexpr size_t kBundleHeaderSize = 24;
inline constexpr size_t kEntryRecordSize = 20;  // without the name bytes
inline constexpr size_t kMaxAssetNameLength = 255;
inline constexpr size_t kSpriteRecordSize = 48;
// The largest side of a texture page, in pixels: the baker packs pages of at most this size
// ("atlasPage" maxSize), so a reader refuses a page that declares more before decoding it.
inline constexpr uint32_t kMaxPageSide = 8192;
// The most entries a bundle may list; the baker's largest bundles hold a few hundred.
inline constexpr uint32_t kMaxBundleEntries = 65536;

enum class AssetKind : uint16_t {
    TexturePage = 1,
    Sprite = 2,
    NodeTemplate = 3,
    Text = 4,
};
// Every AssetKind value is below this (tables indexed by kind use it).
inline constexpr size_t kAssetKindSlots = 5;
inline constexpr AssetKind kAllAssetKinds[] = {AssetKind::TexturePage, AssetKind::Sprite,
                                               AssetKind::NodeTemplate, AssetKind::Text};

// "texture page", "sprite", "node template", "text"; "kind N" for others.
std::string AssetKindName(AssetKind kind);
bool IsKnownAssetKind(uint16_t kind);

// A sprite of an atlas page. Pixels of the page, origin at its bottom-left
// corner (y grows upwards, as everywhere in the engine).
//   payload: u32 page, f32 x y w h, f32 pivot x y, f32 border left bottom right top, f32 ppu
struct SpriteRecord {
    uint32_t page = 0;       // index among the bundle's texture pages, in file order
    Rect rect;               // pixels
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle, (0, 0) its bottom-left corner
    // Nine-slice borders in pixels, inside the rectangle.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;

    bool operator==(const SpriteRecord&) const = default;
};

std::array<uint8_t, kSpriteRecordSize> EncodeSpriteRecord(const SpriteRecord& record);
// False when `bytes` is not exactly kSpriteRecordSize long.
bool DecodeSpriteRecord(std::span<const uint8_t> bytes, SpriteRecord& out);

struct PageSize {
    uint32_t width = 0, height = 0;
};
// The image size of a PNG file (signature and IHDR chunk), or nullopt when
// the bytes do not start like a PNG file.
std::optional<PageSize> ReadPngSize(std::span<const uint8_t> png);

// Empty when the record is sound for a page of `page` size; otherwise what is
// wrong ("rectangle [0, 0, 80, 80] is outside the 64 x 64 page").
std::string CheckSpriteRecord(const SpriteRecord& record, PageSize page);

// Empty when `name` may name a bundle or an entry; otherwise why not.
std::string CheckAssetName(std::string_view name);

// CRC-32 (the polynomial of zlib and PNG), continuing from `crc`.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace engine
