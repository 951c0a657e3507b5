/*
 * Collects named payloads and lays them out as a bundle, then writes it to disk behind its prefix.
 * The typed methods end in Add, which refuses bad or repeated names. Pages must be added before
 * the sprites that use them, because AddSprite checks its record against the page's size. Build
 * computes sizes and offsets, writes header, name, entry table and payloads in the order the
 * reader expects, and sets the checksum last. WriteBundleFile works on finished bytes and needs no
 * writer.
 */
#include "engine/assets/bundle_writer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/assets/bundle_prefix.h"
#include "byte_io.h"

namespace engine {

using namespace assets_internal;

BundleWriter::BundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}

AssetResult<uint32_t> BundleWriter::Add(AssetKind kind, std::string name,
                                        std::vector<uint8_t> payload) {
    const std::string what = name_ + ": " + AssetKindName(kind) + " '" + name + "': ";
    if (std::string why = CheckAssetName(name); !why.empty()) return AssetError{what + why};
    uint32_t index = 0;
    for (const Entry& e : entries_) {
        if (e.kind != kind) continue;
        if (e.name == name)
            return AssetError{what + "a " + AssetKindName(kind) + " of that name exists"};
        // Counts earlier entries of the kind; the result is the kindIndex the reader will assign,
        // so a page's result is what SpriteRecord::page takes.
        ++index;
    }
    entries_.push_back({kind, std::move(name), std::move(payload)});
    return index;
}

AssetResult<uint32_t> BundleWriter::AddTexturePage(std::string name, std::vector<uint8_t> png) {
    const std::optional<PageSize> size = ReadPngSize(png);
    if (!size) return AssetError{name_ + ": texture page '" + name + "': not a PNG file"};
    AssetResult<uint32_t> added = Add(AssetKind::TexturePage, std::move(name), std::move(png));
    // Recording the size after a successful Add keeps pages_ in step with the page indexes.
    if (added) pages_.push_back(*size);
    return added;
}

AssetResult<uint32_t> BundleWriter::AddSprite(std::string name, const SpriteRecord& record) {
    const std::string what = name_ + ": sprite '" + name + "': ";
    if (record.page >= pages_.size())
        return AssetError{what + "page " + std::to_string(record.page) + " does not exist (" +
                          std::to_string(pages_.size()) + " pages so far)"};
    if (std::string why = CheckSpriteRecord(record, pages_[record.page]); !why.empty())
        return AssetError{what + why};
    const auto bytes = EncodeSpriteRecord(record);
    return Add(AssetKind::Sprite, std::move(name),
               std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

AssetResult<uint32_t> BundleWriter::AddTemplate(std::string name, std::string_view layoutText) {
    return Add(AssetKind::NodeTemplate, std::move(name),
               std::vector<uint8_t>(layoutText.begin(), layoutText.end()));
}

AssetResult<uint32_t> BundleWriter::AddText(std::string name, std::span<const uint8_t> bytes) {
    return Add(AssetKind::Text, std::move(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

AssetResult<uint32_t> BundleWriter::AddText(std::string name, std::string_view text) {
    return Add(AssetKind::Text, std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

AssetResult<std::vector<uint8_t>> BundleWriter::Build() const {
    // The constructor stores the name unchecked, so a bad one is reported here.
    if (std::string why = CheckAssetName(name_); !why.empty())
        return AssetError{"bundle '" + name_ + "': " + why};
    std::vector<uint8_t> out;
    // The 2 is the length field in front of the bundle name.
    size_t tableEnd = kBundleHeaderSize + 2 + name_.size();
    size_t payloadBytes = 0;
    for (const Entry& e : entries_) {
        tableEnd += kEntryRecordSize + e.name.size();
        payloadBytes += e.payload.size();
    }
    out.reserve(tableEnd + payloadBytes);

    PutText(out, std::string_view(kBundleMagic.data(), kBundleMagic.size()));
    PutU32(out, kBundleVersion);
    PutU64(out, tableEnd + payloadBytes);
    PutU32(out, static_cast<uint32_t>(entries_.size()));
    PutU32(out, 0);  // checksum, patched below
    PutU16(out, static_cast<uint16_t>(name_.size()));
    PutText(out, name_);
    // Offsets count from the start of the bundle. If the table ends at 100, payloads of 30 and 50
    // bytes get 100 and 130, and the total is 180.
    uint64_t offset = tableEnd;
    for (const Entry& e : entries_) {
        PutU16(out, static_cast<uint16_t>(e.kind));
        PutU16(out, static_cast<uint16_t>(e.name.size()));
        PutU64(out, offset);
        PutU64(out, e.payload.size());
        PutText(out, e.name);
        offset += e.payload.size();
    }
    // Same order as above, or the offsets would point at the wrong payloads.
    for (const Entry& e : entries_) out.insert(out.end(), e.payload.begin(), e.payload.end());
    // Byte 20 is where the entry count ends in the header. The sum starts after the header, so
    // patching does not change it.
    PatchU32(out, 20, Crc32(std::span(out).subspan(kBundleHeaderSize)));
    return out;
}

AssetResult<bool> WriteBundleFile(const std::filesystem::path& file,
                                  std::span<const uint8_t> bundle, std::string_view prefix) {
    const std::string fileName = file.filename().string();
    // An empty name would also keep the filler loop from ending.
    if (fileName.empty()) return AssetError{file.string() + ": no file name"};
    const size_t prefixLength = BundlePrefixLengthOf(fileName);
    std::string filler;
    if (prefix.empty()) {
        filler.reserve(prefixLength);
        // The name is repeated and cut to length: "ui.b" filled to 10 bytes gives "ui.bui.bui".
        while (filler.size() < prefixLength)
            filler.append(fileName, 0, std::min(fileName.size(), prefixLength - filler.size()));
        // `prefix` now views `filler`, which must outlive the writes below.
        prefix = filler;
    }
    // BundleLoader derives the length from the file name, so another length would make it look for
    // the bundle in the wrong place.
    if (prefix.size() != prefixLength)
        return AssetError{file.string() + ": the prefix must be " + std::to_string(prefixLength) +
                          " bytes, not " + std::to_string(prefix.size())};

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Writing beside the target and renaming keeps a half-written bundle from appearing under the
    // final name.
    const std::filesystem::path temporary = file.string() + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return AssetError{file.string() + ": cannot be written"};
    const bool written = std::fwrite(prefix.data(), 1, prefix.size(), f) == prefix.size() &&
                         std::fwrite(bundle.data(), 1, bundle.size(), f) == bundle.size();
    // Closed even after a failed write. Buffered bytes may be written out here, so its result
    // counts as well.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        return AssetError{file.string() + ": writing failed"};
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return AssetError{file.string() + ": cannot be replaced (" + ec.message() + ")"};
    }
    return true;
}

}  // namespace engine
