#pragma once
// SpriteMask: renderers whose maskInteraction is VisibleInsideMask show only
// inside the rectangle its sprite covers (the sprite's world bounds, axis
// aligned). The mask itself draws nothing. With several active masks in the
// frame, masked renderers show inside the rectangle around all of them; with
// none, masked renderers are not drawn.
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Renderable {
    COMPONENT(SpriteMask, Renderable)

  public:
    SpritePtr sprite;

    // The rectangle it lets masked renderers show in (world units).
    Rect GetWorldBounds() const;

  protected:
    void Submit(RenderContext& context) override;
};

}  // namespace engine
