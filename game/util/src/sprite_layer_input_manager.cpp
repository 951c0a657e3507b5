/*
 * Turns the primary button and the pointer position into touch messages for nodes with 2D
 * colliders. Update chooses which of TouchDown, TouchMove and TouchUp run in a frame, with
 * m_isTouchDown as the gate; they fill m_event, and Send delivers the message. TouchDown must come
 * first, since it records the time and place that TouchUp measures against. TouchUp clears the
 * event after its last message.
 */
#include "game/util/sprite_layer_input_manager.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/ui/input.h"
#include "game/util/input_util.h"

namespace shell {

using engine::Input;
using engine::Node;
using engine::Vec3;

REGISTER_COMPONENT(SpriteLayerInputManager) {
    t.Field("isCheckOnUGUI", &SpriteLayerInputManager::isCheckOnUGUI);
    t.Field("layerMask", &SpriteLayerInputManager::layerMask);
    t.Field("raycastCamera", &SpriteLayerInputManager::raycastCamera);
    t.Field("messageReceiver", &SpriteLayerInputManager::messageReceiver);
    t.Field("clickDelta", &SpriteLayerInputManager::clickDelta);
    t.Field("clickMoveValid", &SpriteLayerInputManager::clickMoveValid);
    t.Field("clickNoneMoveValid", &SpriteLayerInputManager::clickNoneMoveValid);
}

void SpriteLayerInputManager::Start() {
    if (!raycastCamera) raycastCamera = engine::Handle<engine::Camera>(engine::Camera::Main());
}

void SpriteLayerInputManager::Update() {
    if (Input::TouchCount() > 1) return;
    if (Input::GetMouseButtonDown(0)) {
        if (!(isCheckOnUGUI && InputUtil::CheckMouseOnUI())) {
            m_isTouchDown = true;
            TouchDown();
        }
    } else if (m_isTouchDown && Input::GetMouseButtonUp(0)) {
        // A release in a later frame than the press ends the touch here; the cleared flag then
        // keeps the move below from running.
        m_isTouchDown = false;
        TouchUp();
    }
    const bool held = Input::GetMouseButton(0);
    // A press released within the same frame gets its one move, then ends.
    if (m_isTouchDown && (held || Input::GetMouseButtonUp(0))) TouchMove();
    // Only a press and release within one frame gets here, because the button-down test above
    // skipped the release branch.
    if (m_isTouchDown && !held && Input::GetMouseButtonUp(0)) {
        m_isTouchDown = false;
        TouchUp();
    }
}

std::optional<Vec3> SpriteLayerInputManager::PointerWorld() const {
    const engine::Camera* camera = raycastCamera.Get();
    // Chosen anew at each call, so the pointer still has a world position when the handle gives no
    // camera.
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(Input::MousePosition());
}

Node* SpriteLayerInputManager::NodeAt(Vec3 world) const {
    engine::Collider2D* c = engine::Physics2D::OverlapPoint(world.XY(), layerMask);
    return c ? c->GetNode() : nullptr;
}

void SpriteLayerInputManager::TouchDown() {
    m_touchTimeDelta = static_cast<float>(engine::Time::RealtimeSinceStartup());
    m_event = TouchEvent{};
    const auto world = PointerWorld();
    if (!world) return;
    // Both start at the press point, so the first move is measured from there and not from the
    // default position of a new event.
    m_event->pressPosition = m_event->position = *world;
    engine::Collider2D* c = engine::Physics2D::OverlapPoint(world->XY(), layerMask);
    if (!c) return;
    m_touchTarget = engine::Handle<engine::Collider2D>(c);
    m_event->pressObject = c->GetNode()->GetHandle();
    Send("OnDown");
}

void SpriteLayerInputManager::TouchMove() {
    // m_event is public and a receiver may have emptied it, so a blank one is put in place before
    // the writes below.
    if (!m_event) m_event = TouchEvent{};
    const auto world = PointerWorld();
    if (!world) return;
    m_event->detal = *world - m_event->position;
    m_event->position = *world;
    Node* over = NodeAt(*world);
    m_event->pointerOnObject = over ? over->GetHandle() : engine::Handle<Node>();
    Send("OnMove");
}

void SpriteLayerInputManager::TouchUp() {
    if (!m_event) m_event = TouchEvent{};
    // Without a camera the last known position stands and is used for the distance.
    if (const auto world = PointerWorld()) m_event->position = *world;
    const float elapsed = static_cast<float>(engine::Time::RealtimeSinceStartup()) - m_touchTimeDelta;
    const float moved = engine::Distance(m_event->pressPosition, m_event->position);
    if (Node* over = NodeAt(m_event->position)) {
        m_event->pointerOnObject = over->GetHandle();
        // Nodes are compared, not colliders, so ending on another collider of the same node still
        // counts as a click. With clickDelta 0.5, a release 0.3 s after the press passes and one
        // after 0.6 s does not.
        if (elapsed < clickDelta && m_event->pressObject.Get() == over && moved < clickMoveValid)
            Send("OnClick");
    } else {
        if (!m_event->pressObject && elapsed < clickDelta && moved < clickNoneMoveValid)
            Send("OnClickNone");
        // Tested again because an OnClickNone receiver may have emptied the event.
        if (m_event) m_event->pointerOnObject = {};
    }
    // Sent after any click message, while the event is still filled for its receivers to read.
    Send("OnUp");
    m_event.reset();
    m_touchTarget = {};
    m_touchTimeDelta = 0;
}

void SpriteLayerInputManager::Send(const char* message) {
    if (!m_event) return;
    const engine::MessageArg arg = engine::Handle<engine::Component>(this);
    if (Node* receiver = messageReceiver.Get()) {
        receiver->SendMessage(message, arg);
        return;
    }
    // Read both before sending: a receiver may change the event.
    const engine::Handle<Node> over = m_event->pointerOnObject;
    const engine::Handle<Node> press = m_event->pressObject;
    if (Node* n = over.Get()) n->SendMessage(message, arg);
    // The handle is resolved only now, after the first send, because that receiver may have
    // destroyed this node. When both handles are equal the node has already had the message and
    // does not get it twice.
    if (Node* p = press.Get(); p && !(over == press)) p->SendMessage(message, arg);
}

}  // namespace shell
