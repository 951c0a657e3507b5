/*
 * Turns built-in pictures into sprites and remembers each path's outcome, good or bad, in a cache
 * held by the current GameContext, so a path is read at most once while that cache lives.
 */
#include "game/resources/builtin_sprites.h"

#include <map>
#include <set>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/texture.h"
#include "game/context/game_context.h"

namespace shell {

// Looks only at position 0 and minds case: "Texture/sea" passes, "ui/Texture/sea" does not.
bool IsBuiltinSpritePath(std::string_view name) { return name.rfind("Texture/", 0) == 0; }

namespace {

// The built-in pictures a run has read (their textures belong to that run's renderer) and the
// paths it found missing (logged once).
struct BuiltinSpriteCache {
    std::map<std::string, engine::SpritePtr> loaded;
    std::set<std::string> missing;
};

}  // namespace

engine::SpritePtr LoadBuiltinSprite(const std::string& path) {
    BuiltinSpriteCache& cache = game::GameContext::Current().Get<BuiltinSpriteCache>();
    auto& loaded = cache.loaded;
    auto& missing = cache.missing;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    // A miss is final for this cache: a file that appears later is not noticed.
    if (missing.count(path)) return nullptr;
    const engine::BuiltinResources resources(engine::Paths::Resources());
    const auto file = resources.Resolve(path, engine::ResourceKind::Texture);
    engine::TexturePtr texture = file ? engine::Texture::LoadFile(file->string()) : nullptr;
    if (!texture) {
        missing.insert(path);
        engine::Log::Warning("The built-in picture " + path + " does not exist");
        return nullptr;
    }
    // The sprite is named by the last path part: "Texture/bg/sea" gives "sea".
    const size_t slash = path.find_last_of('/');
    engine::SpritePtr sprite = engine::Sprite::FromTexture(
        texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit,
        slash == std::string::npos ? path : path.substr(slash + 1));
    loaded.emplace(path, sprite);
    return sprite;
}

}  // namespace shell
