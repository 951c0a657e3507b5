#pragma once
// ScribblePeopleTest: feeds the primary touch to a painter. While switched on,
// every frame: with the touch down, a stroke step at the touch point +
// drawOffset (main camera, culling on); with it up, the stroke ends.
#include "engine/core/math.h"
#include "engine/sched/behaviour.h"
#include "game/paint/render_texture_painter.h"

namespace paint {

class ScribblePeopleTest : public engine::Behaviour {
    COMPONENT(ScribblePeopleTest, engine::Behaviour)

  public:
    engine::Handle<RenderTexturePainter> eyeshadow;
    engine::Vec2 drawOffset;  // screen pixels
    bool m_isEraser = false;  // kept for layouts; the painter's own flag decides

    // Sets the painter up, then switches this feeder off until a page turns it on.
    void Init();

  protected:
    void Update() override;
};

}  // namespace paint
