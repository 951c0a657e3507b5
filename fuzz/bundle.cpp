// Bundles of the installation (atlas pages, sprites, node templates, texts), any bytes opened by
// the game's bundle loader with the game's decoders, every template built and the bundle closed.
//
// The checksum in the header is set right before reading: a mutation then reaches the table and
// the payloads instead of stopping at the checksum (which the reader checks first, and which a
// copy that differs in one byte already fails).
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/bundle_loader.h"
#include "fuzz/fuzz_support.h"
#include "game/resources/bundle_decoders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    shell::InstallBundleDecoders(engine::BundleLoader::Shared());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() >= engine::kBundleHeaderSize) {
        const uint32_t crc = engine::Crc32(std::span(bytes).subspan(engine::kBundleHeaderSize));
        for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
    auto opened = engine::BundleLoader::Shared().OpenMemory("fuzz.ab", std::move(bytes));
    if (!opened) return 0;
    std::unique_ptr<engine::AssetBundle> bundle = std::move(opened).Value();
    bundle->LoadAllTemplates();
    for (const engine::AssetBundle::Asset& asset : bundle->Assets()) {
        if (asset.kind == engine::AssetKind::Text) bundle->GetText(asset.name);
        if (asset.kind == engine::AssetKind::Sprite) bundle->GetSpriteRecord(asset.name);
    }
    bundle->Close();
    return 0;
}
