/*
 * Keeps a number within its limits and shows it by moving the anchors of a fill and a handle. A
 * press or drag becomes a fraction of the track, then a value; Set clamps it, redraws and tells
 * the listeners, in that order. shownValue_ is the value last drawn, and Update compares it with
 * the field to catch direct writes.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "enum_field.h"
#include "engine/ui/rect_transform.h"
#include "widget_handlers.h"

namespace engine {

// The limits may be given in either order; they are sorted because std::clamp needs the lower one
// first. With minValue 10 and maxValue 0, 12 becomes 10.
float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Swapped limits still work, as both signs cancel: 7.5
    // between 10 and 0 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // An equal value still goes on when it isn't the one drawn, as after a direct write to the
    // field. The visuals are then redrawn, but no listener is called.
    if (v == value && shownValue_ == value) return;
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (!notify || !changed) return;
    const Handle<Component> self = GetHandle();
    valueChanged.Invoke(value);
    InvokeWidgetHandlers(*this, self, onValueChanged, MessageArg(value));
}

// Only the anchors along the slider's axis change. At n = 0.3 the fill spans 0 to 0.3 and the
// handle sits at 0.3; reversed, the fill spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    shownValue_ = value;
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 mn = fill->anchorMin, mx = fill->anchorMax;
        float& lo = axis == 0 ? mn.x : mn.y;
        float& hi = axis == 0 ? mx.x : mx.y;
        if (Reversed()) {
            lo = 1 - n;
            hi = 1;
        } else {
            lo = 0;
            hi = n;
        }
        fill->anchorMin = mn;
        fill->anchorMax = mx;
        fill->Refresh();
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 mn = handle->anchorMin, mx = handle->anchorMax;
        const float at = Reversed() ? 1 - n : n;
        (axis == 0 ? mn.x : mn.y) = at;
        (axis == 0 ? mx.x : mx.y) = at;
        handle->anchorMin = mn;
        handle->anchorMax = mx;
        handle->Refresh();
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so clamping on enable calls no listener.
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    // The value field may be written directly (layouts, code).
    if (value != shownValue_) Set(value, false);
}

void Slider::UpdateDrag(const PointerEventData& event) {
    // The handle's anchors are fractions of its parent, so the pointer is measured in that same
    // rectangle. The fill's parent comes next, then the slider's own rectangle.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = RectTransform::Of(h->GetNode()->GetParent());
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = RectTransform::Of(f->GetNode()->GetParent());
    if (!area) area = RectTransform::Of(GetNode());
    if (!area) return;
    const Canvas* canvas = Canvas::Of(GetNode());
    const Camera* camera = canvas ? canvas->GetCamera() : Camera::Main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
    const Vec3 local = area->GetNode()->InverseTransformPoint({world.x, world.y, 0});
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? r.w : r.h;
    if (size <= 0) return;
    // With r.x = -50, width 200 and local.x = 100 this is 150 / 200 = 0.75. Reversed it becomes
    // 0.25, which is 2.5 on a range of 0 to 10. Outside the track the value stays at the nearer
    // end.
    float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
    n = Clamp01(n);
    if (Reversed()) n = 1 - n;
    SetValue(Lerp(minValue, maxValue, n));
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) UpdateDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) UpdateDrag(event);
}

// Dragging starts without the usual minimum distance, so the handle follows small movements too.
void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

REGISTER_COMPONENT(Slider) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value);
    ui_detail::EnumField(t, "direction", &Slider::direction,
                         {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Handler("SetValue", &Slider::SetValue);
}

}  // namespace engine
