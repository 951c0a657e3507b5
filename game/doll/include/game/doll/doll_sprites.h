#pragma once
// Where the doll's pictures come from: bare sprite names through the game's resource lookup,
// and the hair pictures by path from the built-in resources ("Texture/hair/hair_h_3"). Tests
// install their own source.
#include <functional>
#include <string>

#include "engine/render/sprite.h"

namespace doll {

struct DollSpriteSource {
    std::function<engine::SpritePtr(const std::string& name)> byName;
    std::function<engine::SpritePtr(const std::string& path)> byPath;
};

// The game's source: ResourecesSearcher for names; built-in textures, loaded once per path and
// kept, for paths. A path that finds no file gives none with one warning.
DollSpriteSource GameDollSprites();

}  // namespace doll
