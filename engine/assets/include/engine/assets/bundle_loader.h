#pragma once
// Opens bundles and turns their entries into objects. This library knows the
// container and keeps node templates and text assets itself; the types of
// texture pages and sprites belong to the render library, which installs a
// decoder per entry kind:
//
//   loader.SetDecoder(AssetKind::TexturePage, [](const DecodeInput& in) -> AssetResult<AssetBox> {
//       auto texture = Texture::FromPng(in.bytes);           // render's own type
//       if (!texture) return AssetError{"PNG does not decode"};
//       return AssetBox::Of(texture);
//   });
//   loader.SetDecoder(AssetKind::Sprite, [](const DecodeInput& in) -> AssetResult<AssetBox> {
//       auto page = in.page->As<Texture>();                  // the decoded page
//       return AssetBox::Of(std::make_shared<Sprite>(page, *in.sprite));
//   });
//
// Decoding order: every texture page (file order), then every sprite, then
// the other kinds; so a sprite's decoder sees its page already decoded. A
// decoder that fails fails the whole bundle, with an error naming the bundle
// and the entry. Kinds without a decoder are kept as stored (their boxes are
// empty). Open* log one error line on failure and return the error.
// Open* and AssetBundle are for the main thread (templates are nodes).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_box.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_result.h"
#include "engine/assets/bundle_reader.h"

namespace engine {

struct DecodeInput {
    const BundleFile& bundle;
    const BundleEntry& entry;
    std::span<const uint8_t> bytes;        // the entry's payload
    const SpriteRecord* sprite = nullptr;  // sprites: the record
    const PageSize* pageSize = nullptr;    // sprites: the size of its page
    const AssetBox* page = nullptr;  // sprites: the decoded page (empty without a page decoder)
};

using AssetDecoder = std::function<AssetResult<AssetBox>(const DecodeInput&)>;

class BundleLoader {
  public:
    // Installs the decoder of `kind`, replacing any; an empty one removes it.
    void SetDecoder(AssetKind kind, AssetDecoder decoder);
    bool HasDecoder(AssetKind kind) const;

    // A bundle file whose prefix has the length BundlePrefixLengthOf gives.
    AssetResult<std::unique_ptr<AssetBundle>> OpenFile(const std::filesystem::path& file) const;
    // A bundle file at an explicit offset (its prefix is skipped, not read).
    AssetResult<std::unique_ptr<AssetBundle>> OpenFile(const std::filesystem::path& file,
                                                       uint64_t prefixLength) const;
    // A bundle held in memory from `offset` on (a whole file read by a web
    // request: offset = its prefix length). `source` names it in messages.
    AssetResult<std::unique_ptr<AssetBundle>> OpenMemory(std::string source,
                                                         std::vector<uint8_t> bytes,
                                                         uint64_t offset = 0) const;
    // A bundle already read and checked.
    AssetResult<std::unique_ptr<AssetBundle>> Open(BundleFile file) const;

    // The program's loader, where the libraries that own asset types install
    // their decoders at start-up.
    static BundleLoader& Shared();

  private:
    AssetResult<std::unique_ptr<AssetBundle>> Logged(
        AssetResult<std::unique_ptr<AssetBundle>> result) const;
    std::array<AssetDecoder, kAssetKindSlots> decoders_;  // by AssetKind value
};

}  // namespace engine
