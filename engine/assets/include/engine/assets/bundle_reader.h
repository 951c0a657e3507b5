#pragma once
// Reads bundles (bundle_format.h) from a file at an offset (past the file's
// prefix, which is never read) or from memory. Everything is checked before
// a BundleFile is handed out: sizes, offsets, the checksum, names, kinds,
// duplicate names, sprite records against their pages, the PNG header of each
// page. A damaged or truncated bundle gives an error that names the source
// and what is wrong; nothing is read outside the buffer. These functions do
// not log: the error is the value (BundleLoader logs it). They touch no
// shared state, so a loader may read on another thread and open the result
// (BundleLoader::Open) on the main thread.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_result.h"
#include "engine/assets/bundle_format.h"

namespace engine {

struct BundleEntry {
    AssetKind kind;
    std::string name;
    uint32_t kindIndex = 0;  // index among the entries of its kind, in file order
    uint64_t offset = 0;     // from the start of the bundle proper
    uint64_t size = 0;
};

class BundleFile {
  public:
    // The name the bundle reports ("mainatlas.ab").
    const std::string& Name() const { return name_; }
    // Where it was read from (a path or a caller's label), for messages.
    const std::string& Source() const { return source_; }
    const std::vector<BundleEntry>& Entries() const { return entries_; }
    const BundleEntry* Find(AssetKind kind, std::string_view name) const;

    // The payload of an entry of this bundle.
    std::span<const uint8_t> Payload(const BundleEntry& entry) const;
    // Texture page sizes by page index; sprite records by sprite index
    // (BundleEntry::kindIndex).
    const std::vector<PageSize>& Pages() const { return pages_; }
    const std::vector<SpriteRecord>& Sprites() const { return sprites_; }

    // Frees the payload bytes (the table, page sizes and sprite records
    // stay); Payload gives empty spans from then on.
    void ReleasePayloads();
    bool HasPayloads() const { return !released_; }

  private:
    friend AssetResult<BundleFile> ReadBundleMemory(std::string source, std::vector<uint8_t> bytes,
                                                    uint64_t offset);
    std::string source_;
    std::string name_;
    std::vector<uint8_t> bytes_;
    size_t base_ = 0;  // where the bundle proper starts inside bytes_
    bool released_ = false;
    std::vector<BundleEntry> entries_;
    std::vector<PageSize> pages_;
    std::vector<SpriteRecord> sprites_;
};

// The bundle stored in `bytes` from `offset` on (the bytes before it, a file
// prefix, are ignored). `source` names it in errors.
AssetResult<BundleFile> ReadBundleMemory(std::string source, std::vector<uint8_t> bytes,
                                         uint64_t offset = 0);

// The bundle stored in `file` after `prefixLength` bytes (BundlePrefixLengthOf
// gives it for bundle files); the prefix is skipped, not read.
AssetResult<BundleFile> ReadBundleFile(const std::filesystem::path& file, uint64_t prefixLength);

}  // namespace engine
