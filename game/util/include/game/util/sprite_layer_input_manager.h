#pragma once
// Touch dispatch for scenes made of sprites: each frame it follows the
// pointer over the 2D colliders and sends "OnDown", "OnMove", "OnClick",
// "OnClickNone" and "OnUp" as messages (Node::SendMessage).
//
// Receivers register handlers of those names taking the manager
// (void OnClick(SpriteLayerInputManager* input)) and read the touch from
// input->m_event. Messages go to messageReceiver alone when it is set;
// otherwise to the node under the pointer and also to the node first
// touched when that is another one. A node without such a handler is not
// an error.
//
// - More than one finger on the screen: nothing happens that frame.
// - A touch that begins over the interface is ignored (isCheckOnUGUI).
// - "OnDown" only when the touch begins on a collider; "OnMove" every frame
//   the touch is held, the first included; at release "OnClick" when it
//   ends on the collider it began on, within clickDelta seconds and less
//   than clickMoveValid world units from where it began, or "OnClickNone"
//   when it began and ended on no collider within clickDelta and
//   clickNoneMoveValid; then "OnUp".
// - A press and release within one frame (a quick tap) is a whole touch:
//   down, one move and up in that frame.
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/sched/behaviour.h"

namespace shell {

class SpriteLayerInputManager : public engine::Behaviour {
    COMPONENT(SpriteLayerInputManager, engine::Behaviour)
  public:
    struct TouchEvent {
        engine::Vec3 pressPosition;  // world point where the touch began
        engine::Vec3 position;       // world point now
        engine::Vec3 detal;          // movement since the last move message
        engine::Handle<engine::Node> pressObject;      // touched at the start, or none
        engine::Handle<engine::Node> pointerOnObject;  // under the pointer now, or none
    };

    // The touch in progress (set while messages go out).
    std::optional<TouchEvent> m_event;
    bool m_isTouchDown = false;
    float m_touchTimeDelta = 0;  // real time (seconds) when the touch began
    engine::Handle<engine::Collider2D> m_touchTarget;

    bool isCheckOnUGUI = true;
    int layerMask = engine::Physics2D::kAllLayers;
    engine::Handle<engine::Camera> raycastCamera;  // none: the main camera, taken when first enabled
    engine::Handle<engine::Node> messageReceiver;
    float clickDelta = 0.5f;
    float clickMoveValid = 10000;
    float clickNoneMoveValid = 10000;

  protected:
    void Start() override;
    void Update() override;

  private:
    void TouchDown();
    void TouchMove();
    void TouchUp();
    void Send(const char* message);
    std::optional<engine::Vec3> PointerWorld() const;
    engine::Node* NodeAt(engine::Vec3 world) const;
};

}  // namespace shell
