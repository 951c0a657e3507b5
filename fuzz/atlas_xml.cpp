// Atlas descriptions (the ".xml" beside a sprite sheet among the loose files), any text cut into
// sprites of a small picture by the game's resource manager.
#include "engine/render/texture.h"
#include "fuzz/fuzz_support.h"
#include "game/resources/res_manager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> pixels(64 * 32 * 4, 0xff);
    static const engine::TexturePtr image = engine::Texture::FromPixels(64, 32, pixels.data(), "sheet");
    shell::ResManager::Asset asset("Atlas/sheet.xml", shell::ResManager::AssetType::Sprites,
                                   shell::ResManager::AssetPath::StreamingAssets);
    shell::ResManager::BuildAtlas(asset, std::string(fuzz::Text(data, size)), image);
    for (const auto& [name, sprite] : asset.sprites)
        if (!sprite || name.empty()) __builtin_trap();
    return 0;
}
