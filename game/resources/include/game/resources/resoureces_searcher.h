#pragma once
// The name lookup that game code uses to fetch sprites, textures and node
// templates: a plain singleton without state of its own that forwards to the
// lookups of ResourcesManager, so its answers depend on the logical scene
// that is loaded.
//
// Bare names ("ui_fish3", "bubblefood") find a common sprite before a scene
// sprite, and among scene sprites the one of the bundle loaded first;
// "group/name" looks in one group (the group in any case: "Main/btn").
// A name that finds nothing gives none and the lookup's log line; so does
// every lookup while no ResourcesManager exists.
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/resources/bundle_object.h"
#include "game/context/singleton.h"

namespace shell {

class ResourecesSearcher : public Singleton<ResourecesSearcher> {
  public:
    engine::SpritePtr GetSprite(const std::string& spriteName) const;
    // `isGameOrUI` is accepted for the callers' sake and changes nothing.
    ObjectPtr GetObject(const std::string& name, bool isGameOrUI = true) const;
    ObjectPtr GetCommonObject(const std::string& name) const;
    engine::TexturePtr GetTexture2D(const std::string& textureName) const;
};

}  // namespace shell
