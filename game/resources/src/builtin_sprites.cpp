#include "game/resources/builtin_sprites.h"

#include <map>
#include <set>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/texture.h"

namespace shell {

bool IsBuiltinSpritePath(std::string_view name) { return name.rfind("Texture/", 0) == 0; }

engine::SpritePtr LoadBuiltinSprite(const std::string& path) {
    static std::map<std::string, engine::SpritePtr> loaded;
    static std::set<std::string> missing;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    if (missing.count(path)) return nullptr;
    const engine::BuiltinResources resources(engine::Paths::Resources());
    const auto file = resources.Resolve(path, engine::ResourceKind::Texture);
    engine::TexturePtr texture = file ? engine::Texture::LoadFile(file->string()) : nullptr;
    if (!texture) {
        missing.insert(path);
        engine::Log::Warning("The built-in picture " + path + " does not exist");
        return nullptr;
    }
    const size_t slash = path.find_last_of('/');
    engine::SpritePtr sprite = engine::Sprite::FromTexture(
        texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit,
        slash == std::string::npos ? path : path.substr(slash + 1));
    loaded.emplace(path, sprite);
    return sprite;
}

}  // namespace shell
