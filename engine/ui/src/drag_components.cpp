/*
 * Lets nodes follow the pointer and passes clicks and presses on to listeners. For a drag, Grab
 * records the node's position and its offset from the pointer, OnBeginDrag asks the listeners,
 * OnDrag moves the node and OnEndDrag may send it back with a tween. grabbed_ says the offset is
 * recorded and dragging_ that the begin was accepted; moves and the end event depend on the
 * latter. Listeners may destroy the component, so a handle is checked before its members are used
 * again.
 */
#include "engine/ui/drag_components.h"

#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "widget_handlers.h"

namespace engine {

bool DragFollower::PointerWorld(const PointerEventData& event, Vec3& out) const {
    const Canvas* canvas = Canvas::Of(GetNode());
    const Camera* camera = canvas ? canvas->GetCamera() : Camera::Main();
    if (!camera) return false;
    out = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
    return true;
}

// Keeps the grip point: a node at (5, 3) taken at (4, 1) stores the offset (1, 2), so a pointer at
// (10, 10) later puts it at (11, 12). The return tween is killed first, or it would go on moving
// the node under the pointer.
void DragFollower::Grab(const PointerEventData& event) {
    back_.Kill();
    start_ = GetNode()->GetPosition();
    Vec3 finger;
    offset_ = PointerWorld(event, finger) ? Vec3{start_.x - finger.x, start_.y - finger.y, 0}
                                          : Vec3{};
    grabbed_ = true;
}

void DragFollower::OnPointerDown(PointerEventData& event) { Grab(event); }

void DragFollower::OnInitializePotentialDrag(PointerEventData& event) {
    // Skipped when the press already grabbed here; a press handled by another node first arrives
    // at this point.
    if (!grabbed_) Grab(event);
}

void DragFollower::OnPointerDownHandler(PointerEventData& event) {
    if (!IsActiveAndEnabled()) return;
    // Grabs before BeginDragFrom, which calls back into OnInitializePotentialDrag and OnBeginDrag
    // at once and finds the offset ready.
    Grab(event);
    EventSystem::Current()->BeginDragFrom(event, GetNode());
}

void DragFollower::OnPointerDownHandler() {
    OnPointerDownHandler(EventSystem::Current()->CurrentPointer());
}

void DragFollower::OnBeginDrag(PointerEventData& event) {
    if (!grabbed_) Grab(event);
    const Handle<Component> self = GetHandle();
    RaisePreBegin(event);
    // A listener may switch the drag off or destroy the node.
    if (!self.Get() || !IsActiveAndEnabled()) return;
    dragging_ = true;
    RaiseBegin(event);
}

void DragFollower::OnDrag(PointerEventData& event) {
    if (!dragging_) return;
    Vec3 finger;
    if (!PointerWorld(event, finger)) return;
    Node* node = GetNode();
    // The depth is kept; the pointer drives x and y alone.
    const float z = node->GetPosition().z;
    node->SetPosition({finger.x + offset_.x, finger.y + offset_.y, z});
}

void DragFollower::OnEndDrag(PointerEventData& event) {
    grabbed_ = false;
    if (!dragging_) return;
    // Cleared before the listeners run, so one that disables the component does not make OnDisable
    // cancel a drag that is already ending.
    dragging_ = false;
    const Handle<Component> self = GetHandle();
    RaiseEnd(event);
    if (self.Get() && !IsBeingDestroyed() && releaseAutoBack) BackPosition();
}

void DragFollower::BackPosition() {
    back_.Kill();
    // Returns to where the last Grab found the node, not to a position from the layout.
    back_ = DOMove(GetNode(), start_, backDuration).SetEase(backEase);
}

void DragFollower::OnDisable() {
    // The drag is dropped without its end event.
    grabbed_ = false;
    if (dragging_) {
        dragging_ = false;
        if (UiSystem* ui = UiSystem::Find()) ui->GetEventSystem().CancelDrag(GetNode());
    }
}

REGISTER_COMPONENT(DragFollower) {
    t.Field("releaseAutoBack", &DragFollower::releaseAutoBack);
    t.Field("backDuration", &DragFollower::backDuration);
    t.CustomField(
        "backEase", [](const DragFollower& d) { return std::string(EaseName(d.backEase)); },
        [](DragFollower& d, const std::string& name) {
            const std::optional<Ease> e = EaseFromName(name);
            // An unknown name leaves the ease as it was and reports failure.
            if (e) d.backEase = *e;
            return e.has_value();
        });
    t.Handler("BackPosition", &DragFollower::BackPosition);
}

REGISTER_COMPONENT(SpriteDrag) {}
REGISTER_COMPONENT(UGUIDrag) {}

void SpriteTouch::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled()) return;
    const Handle<Component> self = GetHandle();
    clicked.Invoke();
    InvokeWidgetHandlers(*this, self, onClick);
}

REGISTER_COMPONENT(SpriteTouch) {
    t.Field("onClick", &SpriteTouch::onClick);
}

void PointerDownTrigger::OnPointerDown(PointerEventData& event) {
    if (!IsActiveAndEnabled()) return;
    const Handle<Component> self = GetHandle();
    pointerDown.Invoke(event);
    InvokeWidgetHandlers(*this, self, onPointerDown);
}

REGISTER_COMPONENT(PointerDownTrigger) {
    t.Field("onPointerDown", &PointerDownTrigger::onPointerDown);
}

}  // namespace engine
