#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale
// and an optional 9-slice border. Sprites are immutable shared resources
// (std::shared_ptr<Sprite>): renderers, images and atlases hold them, and a
// sprite keeps its texture alive.
//
// Conventions:
//   rect    texture pixels, x from the left, y in rows from the TOP (as image
//           files and atlas descriptions write them);
//   pivot   normalised in the rect, (0, 0) its bottom-left corner, (0.5, 0.5)
//           its centre: the point that sits on the node's position;
//   size    rect size / pixelsPerUnit world units (100 pixels a unit);
//   border  9-slice insets in pixels: left, bottom, right, top.
//
// Finding a sprite by name is the asset layer's business: it installs a
// resolver (Sprite::SetResolver) that components use for their "sprite"
// fields in layouts.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // nullptr (and one log line) without a texture; a rect reaching outside
    // the texture is clipped to it (logged).
    static SpritePtr Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {},
                            std::string name = {});
    // The whole texture.
    static SpritePtr FromTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f},
                                 float pixelsPerUnit = kDefaultPixelsPerUnit,
                                 std::string name = {});

    const TexturePtr& GetTexture() const { return texture_; }
    Texture* GetTexturePtr() const { return texture_.get(); }
    const Rect& GetRect() const { return rect_; }
    Vec2 GetPivot() const { return pivot_; }
    float GetPixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& GetBorder() const { return border_; }
    const std::string& GetName() const { return name_; }

    // Size in world units (before the node's scale).
    Vec2 GetSize() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }
    // Local bounds: the rect placed so the pivot is at the origin.
    Rect GetLocalBounds() const;
    // Texture coordinates of the rect: u from the left, v from the top, 0-1.
    Rect GetUvRect() const;

    // --- lookup by name (installed by the asset layer) ----------------------
    using Resolver = std::function<SpritePtr(std::string_view name)>;
    static void SetResolver(Resolver resolver);
    // The named sprite, or nullptr (and one log line) when none resolves or
    // no resolver is installed. An empty name is none without a log line.
    static SpritePtr Resolve(std::string_view name);

  private:
    Sprite() = default;
    TexturePtr texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    SpriteBorder border_;
    std::string name_;
};

// Helpers for components with a "sprite" field in layouts (read and written
// as the sprite's name through Sprite::Resolve).
inline std::string SpriteFieldName(const SpritePtr& sprite) {
    return sprite ? sprite->GetName() : std::string();
}
// An empty name clears the sprite; an unknown one leaves it and is false.
bool AssignSpriteByName(SpritePtr& target, const std::string& name);

}  // namespace engine
