#pragma once
// Fixtures of the bundle tests: PNG headers of a given size, a sample bundle,
// and RawBundle, an encoder written from the format's description alone that
// can also write what BundleWriter refuses (the damaged bundles).
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle_format.h"
#include "engine/assets/bundle_writer.h"

namespace engine::test {

// The start of a PNG file (signature, IHDR) of the given size, then IEND:
// enough for the container, which reads only the header.
inline std::vector<uint8_t> FakePng(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(v >> shift));
    for (int b : {8, 6, 0, 0, 0}) png.push_back(uint8_t(b));  // 8-bit RGBA
    const uint32_t crc = Crc32(std::span(png).subspan(12));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(crc >> shift));
    const uint8_t iend[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    png.insert(png.end(), std::begin(iend), std::end(iend));
    return png;
}

inline const SpriteRecord kButtonRecord{0, {2, 4, 30, 12}, {0.5f, 0}, 3, 2, 3, 2, 100};
inline const SpriteRecord kIconRecord{1, {0, 0, 16, 16}, {0.25f, 0.75f}, 0, 0, 0, 0, 50};

inline const char* const kCellLayout = R"({"name": "Cell", "children": [{"name": "icon"}]})";
inline const char* const kUiLayout =
    R"({"name": "UI", "components": [{"type": "LayoutPanel", "title": "shop"}],
        "children": [{"include": "Cell", "name": "cell{n}", "repeat": 2}]})";

// Two pages, two sprites, two templates (one including the other), two texts.
inline BundleWriter SampleWriter(std::string name = "test.ab") {
    BundleWriter w(std::move(name));
    w.AddTexturePage("page0", FakePng(64, 32));
    w.AddTexturePage("page1", FakePng(16, 16));
    w.AddSprite("btn", kButtonRecord);
    w.AddSprite("icon", kIconRecord);
    w.AddTemplate("UI", kUiLayout);
    w.AddTemplate("Cell", kCellLayout);
    w.AddText("notes", std::string_view("line one\nline two"));
    const uint8_t binary[] = {0, 1, 2, 0xFF, 0};
    w.AddText("blob", std::span<const uint8_t>(binary));
    return w;
}

inline std::vector<uint8_t> SampleBundle() {
    return SampleWriter().Build().Value();
}

struct RawEntry {
    uint16_t kind;
    std::string name;
    std::vector<uint8_t> payload;
    std::optional<uint64_t> offset, size;  // override the true ones
};

struct RawBundle {
    std::string magic = "CCAB";
    uint32_t version = 1;
    std::string name = "test.ab";
    std::vector<RawEntry> entries;
    std::optional<uint32_t> count;         // override the number of entries
    std::optional<uint64_t> declaredSize;  // override the size in the header
    bool validChecksum = true;

    std::vector<uint8_t> Encode() const {
        std::vector<uint8_t> out;
        auto put = [&out](uint64_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
        };
        out.insert(out.end(), magic.begin(), magic.end());
        put(version, 4);
        put(0, 8);  // size, below
        put(count.value_or(uint32_t(entries.size())), 4);
        put(0, 4);  // checksum, below
        put(name.size(), 2);
        out.insert(out.end(), name.begin(), name.end());
        uint64_t offset = out.size();
        for (const RawEntry& e : entries) offset += 20 + e.name.size();
        for (const RawEntry& e : entries) {
            put(e.kind, 2);
            put(e.name.size(), 2);
            put(e.offset.value_or(offset), 8);
            put(e.size.value_or(e.payload.size()), 8);
            out.insert(out.end(), e.name.begin(), e.name.end());
            offset += e.payload.size();
        }
        for (const RawEntry& e : entries) out.insert(out.end(), e.payload.begin(), e.payload.end());
        const uint64_t size = declaredSize.value_or(out.size());
        for (int i = 0; i < 8; ++i) out[8 + i] = uint8_t(size >> (8 * i));
        uint32_t crc = Crc32(std::span(out).subspan(24));
        if (!validChecksum) crc ^= 1;
        for (int i = 0; i < 4; ++i) out[20 + i] = uint8_t(crc >> (8 * i));
        return out;
    }
};

inline std::vector<uint8_t> RecordBytes(const SpriteRecord& r) {
    const auto bytes = EncodeSpriteRecord(r);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The sample bundle's content as raw entries.
inline RawBundle SampleRaw() {
    RawBundle b;
    b.entries = {
        {1, "page0", FakePng(64, 32), {}, {}},
        {1, "page1", FakePng(16, 16), {}, {}},
        {2, "btn", RecordBytes(kButtonRecord), {}, {}},
        {2, "icon", RecordBytes(kIconRecord), {}, {}},
        {3, "UI", Bytes(kUiLayout), {}, {}},
        {3, "Cell", Bytes(kCellLayout), {}, {}},
        {4, "notes", Bytes("line one\nline two"), {}, {}},
        {4, "blob", {0, 1, 2, 0xFF, 0}, {}, {}},
    };
    return b;
}

}  // namespace engine::test
