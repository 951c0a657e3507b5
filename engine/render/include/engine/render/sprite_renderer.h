#pragma once
// SpriteRenderer: draws a sprite at its node's world transform.
//
// The sprite's pivot sits on the node's position; the sprite is
// sprite.GetSize() world units big before the node's scale. flipX / flipY
// mirror the drawing about the pivot. colour tints (multiplied with the
// material's "_Color"). In Sliced mode the sprite's 9-slice border keeps
// its corners at their own size while the whole covers `size` world units.
//
// Sorting: sorting layer, then order in layer, then world z (larger z is
// farther and drawn first), then tree order.
//
// The quad is cached in world units and rebuilt only when the node's
// TransformVersion, the sprite, colour, flips, draw mode, size or the
// material (its Version) changed.
#include <array>
#include <cstdint>

#include "engine/render/effects.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

// How a renderer meets the sprite masks of the frame (rectangle clips only).
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1 };

class SpriteRenderer : public Renderable {
    COMPONENT(SpriteRenderer, Renderable)

  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int drawMode = static_cast<int>(SpriteDrawMode::Simple);  // SpriteDrawMode
    Vec2 size{1, 1};                                          // world units, Sliced mode
    int maskInteraction = static_cast<int>(SpriteMaskInteraction::None);  // SpriteMaskInteraction

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr s) { sprite = std::move(s); }

    // The axis-aligned world rectangle the sprite covers (zero size at the
    // node's position without a sprite).
    Rect GetWorldBounds() const;

  protected:
    void Submit(RenderContext& context) override;

  private:
    void Rebuild(const Material& material);
    // Local-space corners of the quads (before flips), UV rects, in order.
    int BuildLocalQuads(const EffectCache::Image& image, std::array<Rect, 9>& local,
                        std::array<Rect, 9>& uv) const;

    // Cached draw data.
    std::array<DrawVertex, 36> verts_{};
    int vertCount_ = 0;
    EffectCache::Image image_;
    uint32_t builtTransform_ = 0;
    const Sprite* builtSprite_ = nullptr;
    const Material* builtMaterial_ = nullptr;
    uint32_t builtMaterialVersion_ = 0;
    uint32_t builtSourceVersion_ = 0;
    Color builtColor_;
    bool builtFlipX_ = false, builtFlipY_ = false;
    int builtMode_ = -1;
    Vec2 builtSize_;
    bool built_ = false;
    float depth_ = 0;
};

}  // namespace engine
