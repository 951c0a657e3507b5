/*
 * Looks up sprites, objects and textures by name for callers that need not check whether a
 * ResourcesManager is running. Each getter asks Manager for the current instance and passes the
 * name on, or gives back null with one warning in the log when there is none.
 */
#include "game/resources/resoureces_searcher.h"

#include "engine/core/log.h"
#include "game/resources/resources_manager.h"

namespace shell {

namespace {

ResourcesManager* Manager(const std::string& name) {
    ResourcesManager* rm = ResourcesManager::Instance();
    if (!rm) engine::Log::Warning("ResourecesSearcher: no ResourcesManager is running; '" + name + "' is not found");
    return rm;
}

}  // namespace

engine::SpritePtr ResourecesSearcher::GetSprite(const std::string& spriteName) const {
    ResourcesManager* rm = Manager(spriteName);
    return rm ? rm->GetSprite(spriteName) : nullptr;
}

// The flag has no effect: true and false give the same lookup.
ObjectPtr ResourecesSearcher::GetObject(const std::string& name, bool /*isGameOrUI*/) const {
    ResourcesManager* rm = Manager(name);
    return rm ? rm->GetObject(name) : nullptr;
}

ObjectPtr ResourecesSearcher::GetCommonObject(const std::string& name) const {
    ResourcesManager* rm = Manager(name);
    return rm ? rm->GetCommonObject(name) : nullptr;
}

engine::TexturePtr ResourecesSearcher::GetTexture2D(const std::string& textureName) const {
    ResourcesManager* rm = Manager(textureName);
    return rm ? rm->GetTexture2D(textureName) : nullptr;
}

}  // namespace shell
