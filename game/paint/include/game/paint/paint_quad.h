#pragma once
// PaintQuad: the flat quad a painter shows its canvas on, centred on the
// node, drawn with the canvas material (sorted like sprites, by sorting
// layer and order). The picture is the canvas material's composite
// (paint_effects.h), remade only when the material or one of its textures
// changed.
#include <array>
#include <cstdint>

#include "engine/render/render_texture.h"
#include "engine/render/renderable.h"
#include "game/paint/paint_effects.h"

namespace paint {

class PaintQuad : public engine::Renderable {
    COMPONENT(PaintQuad, engine::Renderable)

  public:
    // Half extents of the quad in the node's local units.
    void SetHalfSize(engine::Vec2 halfSize);
    engine::Vec2 HalfSize() const { return halfSize_; }
    // The composite as it is now (remade if out of date); nullptr when the
    // material names no render texture.
    const engine::RenderTexture* Picture();
    // The painter drew only inside `box` of the render texture, moving its
    // content version from `before` to `after`: the next composite redoes
    // just those pixels (anything else that changed still redoes all).
    void NoteDrawn(const PixelBox& box, uint32_t before, uint32_t after);

  protected:
    void Submit(engine::RenderContext& context) override;

  private:
    bool Refresh();
    // Everything the composite reads except the strokes' content version.
    uint64_t TexturesStamp(const engine::Material& m) const;
    const engine::Texture* StrokesOf(const engine::Material& m) const;

    engine::Vec2 halfSize_{2.56f, 2.56f};
    engine::RenderTexturePtr picture_ = engine::RenderTexture::Create(1, 1, "painter canvas");
    bool hasPicture_ = false;
    const engine::Material* composedMaterial_ = nullptr;
    uint32_t composedVersion_ = 0;
    uint64_t composedStamp_ = 0;
    uint32_t composedStrokes_ = 0;
    PixelBox pending_;
    uint32_t pendingBase_ = 0, pendingEnd_ = 0;
    bool pendingValid_ = false;
    std::array<engine::DrawVertex, 4> verts_{};
    uint32_t builtTransform_ = 0;
    engine::Vec2 builtHalf_{-1, -1};
};

}  // namespace paint
