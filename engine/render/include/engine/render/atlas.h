#pragma once
// An atlas: texture pages and the named sprites cut from them. The asset
// pipeline fills atlases from its descriptions; sprites of one page drawn one
// after another batch into one draw call.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Atlas {
  public:
    explicit Atlas(std::string name = {}) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }
    // Returns the page's index.
    int AddPage(TexturePtr page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const TexturePtr& GetPage(int index) const { return pages_.at(static_cast<size_t>(index)); }

    // Cuts a sprite from a page (rect in the page's pixels, rows from the
    // top; see sprite.h). nullptr and one log line for an unknown page, a
    // bad rect or a name already taken (the first sprite of a name stays).
    SpritePtr AddSprite(std::string name, int page, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                        float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit,
                        SpriteBorder border = {});
    // nullptr when absent (no log: callers decide what a miss means).
    SpritePtr Find(std::string_view name) const;
    // In the order they were added.
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }

  private:
    std::string name_;
    std::vector<TexturePtr> pages_;
    std::vector<SpritePtr> sprites_;
    std::map<std::string, SpritePtr, std::less<>> byName_;
};

}  // namespace engine
