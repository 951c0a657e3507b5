/*
 * Turns a bundle file or a block of memory into an AssetBundle with decoded objects. Both routes
 * have the bytes read and checked first and then meet in Open, which runs the decoder registered
 * for each entry's kind. Decoders must therefore be set before a bundle is opened. Failures go
 * through Logged, so they are both logged and returned.
 */
#include "engine/assets/bundle_loader.h"

#include "engine/assets/bundle_prefix.h"
#include "engine/core/log.h"

namespace engine {

void BundleLoader::SetDecoder(AssetKind kind, AssetDecoder decoder) {
    const auto k = static_cast<size_t>(kind);
    // A kind beyond the table is ignored; an empty decoder removes the earlier one.
    if (k < decoders_.size()) decoders_[k] = std::move(decoder);
}

bool BundleLoader::HasDecoder(AssetKind kind) const {
    const auto k = static_cast<size_t>(kind);
    return k < decoders_.size() && static_cast<bool>(decoders_[k]);
}

AssetResult<std::unique_ptr<AssetBundle>> BundleLoader::Logged(
    AssetResult<std::unique_ptr<AssetBundle>> result) const {
    if (!result) Log::Error("Bundle " + result.Error());
    return result;
}

AssetResult<std::unique_ptr<AssetBundle>> BundleLoader::OpenFile(
    const std::filesystem::path& file) const {
    return OpenFile(file, BundlePrefixLengthOf(file.filename().string()));
}

AssetResult<std::unique_ptr<AssetBundle>> BundleLoader::OpenFile(const std::filesystem::path& file,
                                                                 uint64_t prefixLength) const {
    AssetResult<BundleFile> read = ReadBundleFile(file, prefixLength);
    if (!read) return Logged(AssetError{read.Error()});
    return Open(std::move(read).Value());
}

AssetResult<std::unique_ptr<AssetBundle>> BundleLoader::OpenMemory(std::string source,
                                                                   std::vector<uint8_t> bytes,
                                                                   uint64_t offset) const {
    AssetResult<BundleFile> read = ReadBundleMemory(std::move(source), std::move(bytes), offset);
    if (!read) return Logged(AssetError{read.Error()});
    return Open(std::move(read).Value());
}

AssetResult<std::unique_ptr<AssetBundle>> BundleLoader::Open(BundleFile file) const {
    std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(file)));
    // `file` has been moved from, so everything below reads the bundle's own member.
    const BundleFile& f = bundle->file_;
    const auto& entries = f.Entries();
    std::vector<size_t> pageEntries;  // page index -> entry index
    // Matches the reader's page order. With entries page, sprite, page this holds 0 and 2, so a
    // sprite on page 1 finds entry 2.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == AssetKind::TexturePage) pageEntries.push_back(i);
    auto decode = [&](size_t i) -> std::string {
        const BundleEntry& e = entries[i];
        const AssetDecoder& decoder = decoders_[static_cast<size_t>(e.kind)];
        // Without a decoder the asset keeps its empty box, which is not an error.
        if (!decoder) return {};
        DecodeInput input{f, e, f.Payload(e)};
        if (e.kind == AssetKind::Sprite) {
            input.sprite = &f.Sprites()[e.kindIndex];
            input.pageSize = &f.Pages()[input.sprite->page];
            // The reader checked that the page exists.
            input.page = &bundle->assets_[pageEntries[input.sprite->page]].object;
        }
        AssetResult<AssetBox> made = decoder(input);
        if (!made)
            return bundle->GetSource() + ": " + AssetKindName(e.kind) + " '" + e.name +
                   "': " + made.Error();
        bundle->assets_[i].object = std::move(made).Value();
        return {};
    };
    // Pages first, then sprites (which use their page), then the rest.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < entries.size(); ++i) {
            const AssetKind k = entries[i].kind;
            const int entryPass = k == AssetKind::TexturePage ? 0 : k == AssetKind::Sprite ? 1 : 2;
            if (entryPass != pass) continue;
            // The first failure ends the loading; returning destroys the bundle with whatever it
            // holds so far.
            if (std::string error = decode(i); !error.empty()) return Logged(AssetError{error});
        }
    }
    return bundle;
}

// Callers share one loader, built on first use, so a decoder set on it applies to the bundles
// opened through it afterwards.
BundleLoader& BundleLoader::Shared() {
    static BundleLoader loader;
    return loader;
}

}  // namespace engine
