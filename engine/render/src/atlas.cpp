/*
 * Collects texture pages and the sprites cut from them, and finds a sprite by its name. A page has
 * to be added before its sprites, which refer to it by the index AddPage returned.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"

namespace engine {

int Atlas::AddPage(TexturePtr page) {
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

SpritePtr Atlas::AddSprite(std::string name, int page, Rect rect, Vec2 pivot, float pixelsPerUnit,
                           SpriteBorder border) {
    if (page < 0 || page >= PageCount() || !pages_[static_cast<size_t>(page)]) {
        Log::Error("Atlas '" + name_ + "': sprite '" + name + "' names missing page " +
                   std::to_string(page));
        return nullptr;
    }
    if (byName_.count(name)) {
        Log::Error("Atlas '" + name_ + "': a second sprite named '" + name + "' is ignored");
        return nullptr;
    }
    // The name is copied here because the map takes it by move below. A failed Create leaves both
    // containers untouched.
    SpritePtr s =
        Sprite::Create(pages_[static_cast<size_t>(page)], rect, pivot, pixelsPerUnit, border, name);
    if (!s) return nullptr;
    sprites_.push_back(s);
    byName_.emplace(std::move(name), s);
    return s;
}

SpritePtr Atlas::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace engine
