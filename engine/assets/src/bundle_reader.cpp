/*
 * Reads a bundle into memory and checks it before anything else uses it. ReadBundleFile loads the
 * bytes after the prefix and hands them to ReadBundleMemory, which goes through header, checksum,
 * name, entry table and typed payloads in that order, since later steps rely on earlier checks.
 * The first problem ends the reading with an error that names the source. The resulting BundleFile
 * owns the bytes; its page and sprite lists follow entry order, so the kindIndex of a page or
 * sprite entry selects its item in them.
 */
#include "engine/assets/bundle_reader.h"

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "byte_io.h"

namespace engine {
namespace {

using assets_internal::ByteCursor;

// Larger files are refused rather than read (no bundle of ours comes near).
constexpr uint64_t kMaxBundleBytes = uint64_t(1) << 31;

AssetError Fail(const std::string& source, const std::string& what) {
    return AssetError{source + ": " + what};
}

std::string EntryLabel(size_t index, AssetKind kind, std::string_view name) {
    return "entry " + std::to_string(index) + " (" + AssetKindName(kind) + " '" +
           std::string(name) + "')";
}

struct BundleFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

const BundleEntry* BundleFile::Find(AssetKind kind, std::string_view name) const {
    for (const BundleEntry& e : entries_)
        if (e.kind == kind && e.name == name) return &e;
    return nullptr;
}

std::span<const uint8_t> BundleFile::Payload(const BundleEntry& entry) const {
    // After the release the entries keep their offsets but the buffer is gone, so the flag is
    // tested before they are used.
    if (released_) return {};
    // Offsets and sizes were checked against the buffer when it was read.
    return std::span<const uint8_t>(bytes_).subspan(base_ + entry.offset, entry.size);
}

void BundleFile::ReleasePayloads() {
    released_ = true;
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    std::vector<uint8_t>().swap(bytes_);
}

// Takes over `bytes`; `offset` is the length of the prefix to skip, and the bundle's own offsets
// count from where that prefix ends.
AssetResult<BundleFile> ReadBundleMemory(std::string source, std::vector<uint8_t> bytes,
                                         uint64_t offset) {
    // subspan needs an offset within the buffer. One equal to the size leaves zero bytes, which
    // the header check refuses.
    if (offset > bytes.size())
        return Fail(source, "shorter (" + std::to_string(bytes.size()) +
                                " bytes) than its prefix of " + std::to_string(offset) + " bytes");
    const std::span<const uint8_t> bundle = std::span<const uint8_t>(bytes).subspan(offset);
    const uint64_t actual = bundle.size();

    // Header.
    if (actual < kBundleHeaderSize)
        return Fail(source, "truncated header (" + std::to_string(actual) + " of " +
                                std::to_string(kBundleHeaderSize) + " bytes)");
    for (size_t i = 0; i < kBundleMagic.size(); ++i)
        if (bundle[i] != uint8_t(kBundleMagic[i])) return Fail(source, "not a bundle (bad magic)");
    ByteCursor in(bundle, kBundleMagic.size());
    uint32_t version = 0, count = 0, checksum = 0;
    uint64_t declared = 0;
    // These reads need no check because the whole header is known to be present. Their order is
    // that of BundleWriter::Build.
    in.U32(version);
    in.U64(declared);
    in.U32(count);
    in.U32(checksum);
    if (version != kBundleVersion)
        return Fail(source, "format version " + std::to_string(version) + " (this program reads " +
                                std::to_string(kBundleVersion) + ")");
    if (declared != actual)
        return Fail(source, (declared > actual ? "truncated: " : "trailing bytes: ") +
                                std::to_string(actual) + " bytes where the header says " +
                                std::to_string(declared));
    // The header itself is not summed, as it holds the checksum. A match shows that the bytes are
    // as they were written, not that they make sense, so the checks go on.
    if (Crc32(bundle.subspan(kBundleHeaderSize)) != checksum)
        return Fail(source, "damaged (checksum mismatch)");

    BundleFile file;
    file.source_ = std::move(source);
    // `source` has been moved from, so later messages use this reference.
    const std::string& src = file.source_;

    // Bundle name.
    uint16_t nameLength = 0;
    std::string_view name;
    if (!in.U16(nameLength) || !in.Text(nameLength, name))
        return Fail(src, "truncated bundle name");
    if (std::string why = CheckAssetName(name); !why.empty())
        return Fail(src, "bundle name: " + why);
    file.name_ = std::string(name);

    // Entry table. The count is only trusted as far as the bytes can hold it.
    if (count > kMaxBundleEntries)
        return Fail(src, std::to_string(count) + " entries (at most " +
                             std::to_string(kMaxBundleEntries) + ")");
    // A false count must not cause a huge allocation: 200 remaining bytes hold at most 10 records
    // of 20 bytes, even before their names.
    file.entries_.reserve(std::min<uint64_t>(count, in.Remaining() / kEntryRecordSize));
    // Keys include the kind, so a sprite and a text may share a name. The views point into
    // `bytes`, which is not changed while the table is read.
    std::map<std::pair<uint16_t, std::string_view>, size_t> seen;
    uint32_t perKind[kAssetKindSlots] = {};
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t kind = 0, length = 0;
        uint64_t at = 0, size = 0;
        std::string_view entryName;
        if (!in.U16(kind) || !in.U16(length) || !in.U64(at) || !in.U64(size) ||
            !in.Text(length, entryName))
            return Fail(src, "entry table truncated at entry " + std::to_string(i) + " of " +
                                 std::to_string(count));
        // Must come before perKind is indexed with the kind.
        if (!IsKnownAssetKind(kind))
            return Fail(src, "entry " + std::to_string(i) + " '" + std::string(entryName) +
                                 "': unknown kind " + std::to_string(kind));
        const AssetKind assetKind = static_cast<AssetKind>(kind);
        if (std::string why = CheckAssetName(entryName); !why.empty())
            return Fail(src, EntryLabel(i, assetKind, entryName) + ": " + why);
        if (!seen.emplace(std::make_pair(kind, entryName), i).second)
            return Fail(src, EntryLabel(i, assetKind, entryName) + ": duplicate name");
        // kindIndex counts entries of the same kind: page, sprite, page get 0, 0 and 1.
        file.entries_.push_back({assetKind, std::string(entryName), perKind[kind]++, at, size});
    }
    const uint64_t tableEnd = in.Position();
    // Offsets can be tested once the whole table is read, because its end is where payloads may
    // begin. An offset equal to the bundle's size is accepted for an empty payload.
    for (size_t i = 0; i < file.entries_.size(); ++i) {
        const BundleEntry& e = file.entries_[i];
        if (e.offset < tableEnd || e.offset > actual)
            return Fail(src, EntryLabel(i, e.kind, e.name) + ": offset " +
                                 std::to_string(e.offset) + " outside the payload area [" +
                                 std::to_string(tableEnd) + ", " + std::to_string(actual) + "]");
        // With 100 bytes and offset 90, size 10 passes and 11 does not. The subtraction cannot
        // wrap because the offset was checked above.
        if (e.size > actual - e.offset)  // written so that it cannot overflow
            return Fail(src, EntryLabel(i, e.kind, e.name) + ": size " + std::to_string(e.size) +
                                 " runs past the end of the bundle");
    }

    // Typed payloads.
    file.bytes_ = std::move(bytes);
    // Payload works from here on, since it needs both bytes_ and base_.
    file.base_ = static_cast<size_t>(offset);
    for (size_t i = 0; i < file.entries_.size(); ++i) {
        const BundleEntry& e = file.entries_[i];
        if (e.kind != AssetKind::TexturePage) continue;
        const std::optional<PageSize> size = ReadPngSize(file.Payload(e));
        if (!size) return Fail(src, EntryLabel(i, e.kind, e.name) + ": not a PNG file");
        if (size->width > kMaxPageSide || size->height > kMaxPageSide)
            return Fail(src, EntryLabel(i, e.kind, e.name) + ": a page of " +
                                 std::to_string(size->width) + " x " +
                                 std::to_string(size->height) + " pixels (each side at most " +
                                 std::to_string(kMaxPageSide) + ")");
        file.pages_.push_back(*size);
    }
    // A second pass, because a sprite may name a page that stands later in the table.
    for (size_t i = 0; i < file.entries_.size(); ++i) {
        const BundleEntry& e = file.entries_[i];
        if (e.kind != AssetKind::Sprite) continue;
        SpriteRecord record;
        if (!DecodeSpriteRecord(file.Payload(e), record))
            return Fail(src, EntryLabel(i, e.kind, e.name) + ": record of " +
                                 std::to_string(e.size) + " bytes (a sprite record has " +
                                 std::to_string(kSpriteRecordSize) + ")");
        if (record.page >= file.pages_.size())
            return Fail(src, EntryLabel(i, e.kind, e.name) + ": page " +
                                 std::to_string(record.page) + " does not exist (" +
                                 std::to_string(file.pages_.size()) + " pages)");
        if (std::string why = CheckSpriteRecord(record, file.pages_[record.page]); !why.empty())
            return Fail(src, EntryLabel(i, e.kind, e.name) + ": " + why);
        file.sprites_.push_back(record);
    }
    return file;
}

AssetResult<BundleFile> ReadBundleFile(const std::filesystem::path& path, uint64_t prefixLength) {
    const std::string source = path.string();
    std::unique_ptr<std::FILE, BundleFileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return Fail(source, "cannot be opened");
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return Fail(source, "cannot be read");
    const long end = std::ftell(f.get());
    // ftell reports failure as -1, which would become a huge size once unsigned.
    if (end < 0) return Fail(source, "cannot be read");
    const uint64_t fileSize = static_cast<uint64_t>(end);
    // Keeps the subtractions below from wrapping.
    if (fileSize < prefixLength)
        return Fail(source, "shorter (" + std::to_string(fileSize) + " bytes) than its prefix of " +
                                std::to_string(prefixLength) + " bytes");
    if (fileSize - prefixLength > kMaxBundleBytes)
        return Fail(source, "too large (" + std::to_string(fileSize) + " bytes)");
    // Only the bytes after the prefix are read.
    std::vector<uint8_t> bytes(static_cast<size_t>(fileSize - prefixLength));
    // A file that shrinks after it was measured gives a short read and is refused.
    if (std::fseek(f.get(), static_cast<long>(prefixLength), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        return Fail(source, "cannot be read");
    // The prefix was left out of the buffer, so the bundle starts at 0.
    return ReadBundleMemory(source, std::move(bytes), 0);
}

}  // namespace engine
