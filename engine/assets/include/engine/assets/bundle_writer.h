#pragma once
// Builds bundles (the baker's side of bundle_format.h). Every Add checks its
// entry at once, with the reader's own rules, so a bundle that Build returns
// always reads back; nothing is added when an Add fails.
//
//   BundleWriter w("mainatlas.ab");
//   uint32_t page = w.AddTexturePage("mainatlas_0", pngBytes).Value();
//   w.AddSprite("btn", {.page = page, .rect = {0, 0, 64, 32}});
//   WriteBundleFile(folder / "Atlas/mainatlas.ab", w.Build());
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_result.h"
#include "engine/assets/bundle_format.h"

namespace engine {

class BundleWriter {
  public:
    // The name the bundle reports when read (its file name, "mainatlas.ab").
    explicit BundleWriter(std::string bundleName);

    const std::string& Name() const { return name_; }

    // Each returns the entry's index among the entries of its kind (for a
    // texture page: the page index sprites refer to), or why it was refused.
    AssetResult<uint32_t> AddTexturePage(std::string name, std::vector<uint8_t> png);
    AssetResult<uint32_t> AddSprite(std::string name, const SpriteRecord& record);
    AssetResult<uint32_t> AddTemplate(std::string name, std::string_view layoutText);
    AssetResult<uint32_t> AddText(std::string name, std::span<const uint8_t> bytes);
    AssetResult<uint32_t> AddText(std::string name, std::string_view text);

    size_t EntryCount() const { return entries_.size(); }
    // The bundle proper (header, table, payloads), without the file prefix.
    // Fails only when the bundle's own name is not allowed.
    AssetResult<std::vector<uint8_t>> Build() const;

  private:
    struct Entry {
        AssetKind kind;
        std::string name;
        std::vector<uint8_t> payload;
    };
    AssetResult<uint32_t> Add(AssetKind kind, std::string name, std::vector<uint8_t> payload);

    std::string name_;
    std::vector<Entry> entries_;
    std::vector<PageSize> pages_;
};

// Writes `prefix` then `bundle` to `file` (through a temporary file renamed
// into place, so a reader never sees half a bundle). An empty `prefix` is
// made of the file name repeated to the length BundlePrefixLengthOf gives; a
// given one must have that length.
AssetResult<bool> WriteBundleFile(const std::filesystem::path& file,
                                  std::span<const uint8_t> bundle, std::string_view prefix = {});

}  // namespace engine
