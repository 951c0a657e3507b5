#pragma once
// ColorPanel: a palette picture with a marker (tip). Touching the palette
// puts the marker under the finger and reads the palette's colour there;
// while the touch stays within the palette's radius the marker follows.
//
// The colour is the texture pixel at (marker local x x 100 x the palette's
// local x scale, truncated) + width / 2 across and the same for y (up from
// the bottom row) + height / 2, clamped to the texture.
#include <functional>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/sched/behaviour.h"

namespace paint {

class ColorPanel : public engine::Behaviour {
    COMPONENT(ColorPanel, engine::Behaviour)

  public:
    engine::Handle<engine::Node> tip;
    std::function<void(engine::Color)> GetColor;

    float Radius() const { return radius_; }
    const engine::TexturePtr& PaletteTexture() const { return texture_; }
    // The colour under the marker as it is now (transparent black without
    // a palette picture or marker).
    engine::Color ReadColor() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void MoveTipAndRead(engine::Vec3 world);
    float radius_ = 0;
    engine::TexturePtr texture_;
    bool following_ = false;
};

}  // namespace paint
