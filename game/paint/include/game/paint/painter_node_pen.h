#pragma once
// ScribleTexturePartTest: drives a ScribblePainter from where a node is
// (drawPoint) rather than where the finger is: while the touch is down the
// painter stamps along the path the draw point takes on screen.
#include <vector>

#include "engine/sched/behaviour.h"
#include "game/paint/scribble_painter.h"

namespace paint {

class ScribleTexturePartTest : public engine::Behaviour {
    COMPONENT(ScribleTexturePartTest, engine::Behaviour)

  public:
    engine::Handle<ScribblePainter> painter;
    engine::Handle<engine::Node> drawPoint;
    std::vector<engine::TexturePtr> penTexs;
    bool m_clickDraw = false;
    bool m_isEraser = false;  // the painter's eraser flag when set up

    // Switches itself off and sets the painter up for a fresh scribble.
    void Init();

  protected:
    void Update() override;

  private:
    bool hasPrevious_ = false;
    engine::Vec3 previous_;
};

}  // namespace paint
