#pragma once
// Sizes a scene's Game root to its interface canvas: the root's local scale
// is 100 times the canvas's local scale on each axis, so one unit of the Game
// root is one canvas pixel at 100 pixels per unit. While enabled it follows
// the canvas when the canvas scaler changes its scale (a resized window);
// switched off, it leaves the root's scale alone.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class Native2DLayerScaler : public engine::Behaviour {
    COMPONENT(Native2DLayerScaler, engine::Behaviour)
  public:
    static constexpr float kPixelsPerUnit = 100.0f;

    engine::Handle<engine::Node> referenceCanvas;

    // Remembers the canvas and applies its scale at once.
    void SetCanvas(engine::Node* canvas);

  protected:
    void LateUpdate() override;

  private:
    void Apply();
};

}  // namespace shell
