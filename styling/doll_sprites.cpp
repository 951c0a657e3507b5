#include "styling/doll_sprites.h"

#include <map>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/texture.h"
#include "shell/resoureces_searcher.h"

namespace styling {
namespace {

engine::SpritePtr LoadBuiltinSprite(const std::string& path) {
    static std::map<std::string, engine::SpritePtr> loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    const engine::BuiltinResources resources(engine::Paths::Resources());
    const auto file = resources.Resolve(path, engine::ResourceKind::Texture);
    if (!file) {
        engine::Log::Warning("The built-in picture " + path + " does not exist");
        return nullptr;
    }
    engine::TexturePtr texture = engine::Texture::LoadFile(file->string());
    if (!texture) return nullptr;
    const size_t slash = path.find_last_of('/');
    engine::SpritePtr sprite = engine::Sprite::FromTexture(
        texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit,
        slash == std::string::npos ? path : path.substr(slash + 1));
    loaded.emplace(path, sprite);
    return sprite;
}

}  // namespace

DollSpriteSource GameDollSprites() {
    return {[](const std::string& name) { return shell::ResourecesSearcher::Instance().GetSprite(name); },
            &LoadBuiltinSprite};
}

}  // namespace styling
