/*
 * Moves a content rectangle under a viewport by dragging, coasting, springing back or setting a
 * normalized position, all by changing the content's anchoredPosition. UpdateBounds expresses both
 * rectangles in the viewport's space, and CalculateOffset, which relies on those bounds being
 * current, tells how far the content must move to get back inside. Drag events place the content
 * and set dragging_. LateUpdate measures velocity while that flag is set and carries the motion on
 * once it is cleared.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "enum_field.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(GetNode());
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                             float dt) {
    // A critically damped spring (the usual closed-form approximation).
    smoothTime = std::max(0.0001f, smoothTime);
    // With no time passed, position and velocity stay as they are, and dt is not zero in the
    // division below.
    if (dt <= 0) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    if ((target - current > 0) == (out > target)) {  // never overshoot
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The pull grows ever more slowly and never reaches viewSize: with a view of 100, going 100
    // over gives about 35 and 1000 over about 85. The sign follows over.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

Vec2 ScrollRect::ContentPosition() const {
    RectTransform* c = content.Get();
    return c ? c->anchoredPosition : Vec2{};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = GetViewport();
    RectTransform* c = content.Get();
    if (!view) return;
    const Rect vr = view->GetRect();
    viewBounds_ = {{vr.x, vr.y}, {vr.XMax(), vr.YMax()}};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // The content's corners in the viewport's space.
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    const Mat4 toView = view->GetNode()->GetWorldToLocal();
    // Starts as an inverted range, so the first corner sets both ends.
    Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 mx{-mn.x, -mn.y};
    for (const Vec3& w : corners) {
        const Vec3 p = toView.MultiplyPoint(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by
    // its pivot, so it rests where its pivot says.
    const Vec2 size = mx - mn, view2 = viewBounds_.Size();
    const Vec2 pivot = c->pivot;
    // With a view of 100, content of 60 and pivot 0 the missing 40 all goes to the max side; pivot
    // 0.5 splits it 20 and 20.
    if (size.x < view2.x) {
        const float grow = view2.x - size.x;
        mn.x -= grow * pivot.x;
        mx.x += grow * (1 - pivot.x);
    }
    if (size.y < view2.y) {
        const float grow = view2.y - size.y;
        mn.y -= grow * pivot.y;
        mx.y += grow * (1 - pivot.y);
    }
    contentBounds_ = {mn, mx};
}

// Returns the correction needed if the content were moved by delta. With a view from 0 to 100 and
// content from 0 to 300, a delta of 20 leaves a gap at the low end and gives -20. Locked axes get
// no correction, and deviations within 0.001 are taken as rounding.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == static_cast<int>(ScrollMovement::Unrestricted)) return offset;
    Vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - mn.x;
        const float maxOffset = viewBounds_.max.x - mx.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - mn.y;
        const float maxOffset = viewBounds_.max.y - mx.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Converts a screen position to the viewport's local space. It fails without a viewport or camera,
// and callers then leave the content where it is.
bool ScrollRect::LocalCursor(const PointerEventData& event, Vec2& out) const {
    RectTransform* view = GetViewport();
    if (!view) return false;
    const Canvas* canvas = Canvas::Of(GetNode());
    const Camera* camera = canvas ? canvas->GetCamera() : Camera::Main();
    if (!camera) return false;
    const Vec3 world = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
    const Vec3 local = view->GetNode()->InverseTransformPoint({world.x, world.y, 0});
    out = {local.x, local.y};
    return true;
}

// Stops content that is still coasting before a drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !content.Get()) return;
    UpdateBounds();
    // From where the finger went down: the content follows it exactly,
    // the distance covered before the drag began included.
    PointerEventData start = event;
    start.position = event.pressPosition;
    if (!LocalCursor(start, pointerStart_)) return;
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !IsActiveAndEnabled() || !content.Get()) return;
    Vec2 cursor;
    if (!LocalCursor(event, cursor)) return;
    UpdateBounds();
    // Computed from the start of the drag rather than step by step, so rounding errors do not add
    // up.
    Vec2 position = contentStart_ + (cursor - pointerStart_);
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    // This puts the content exactly at the edge; elastic movement then gives part of the overshoot
    // back. Dragged 20 too far in a view of 100, the content ends up about 9.9 past the edge.
    position += offset;
    if (movementType == static_cast<int>(ScrollMovement::Elastic)) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate can let the content coast on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::RestartDragAt(const PointerEventData& event) {
    if (!content.Get() || !LocalCursor(event, pointerStart_)) return;
    UpdateBounds();
    // Cursor and content are both taken anew, so the content does not jump when the drag goes on
    // from here.
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    // The content has to be refreshed before its bounds are measured again.
    c->Refresh();
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 offset = CalculateOffset({0, 0});
    // Content that is in bounds and at rest costs nothing more than the bounds update.
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            const float off = axis == 0 ? offset.x : offset.y;
            if (movementType == static_cast<int>(ScrollMovement::Elastic) && off != 0) {
                // The target is the position at the edge. velocity_ carries over between frames,
                // so the spring takes up the speed the content already has.
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the fraction of speed left after one second, whatever the frame
                // rate: with 0.1, a speed of 1000 drops to 100 in a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Coasting may have passed the edge in this step, so the position is pulled back before it
        // is written.
        if (movementType == static_cast<int>(ScrollMovement::Clamped))
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
        // Blends the new speed in gradually, so a single jerky frame does not decide the throw:
        // with dt 0.02 it counts for 20 percent.
        velocity_ = Lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition == prevPosition_)) {
        // The first pass only records the state, so appearing does not count as a change.
        const bool first = !hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition;
        hasPrev_ = true;
        if (!first) onValueChanged.Invoke(GetNormalizedPosition());
    }
}

float ScrollRect::GetHorizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.Size().x - viewBounds_.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 is hidden and the result is 50 /
    // 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.Size().y - viewBounds_.Size().y;
    if (hidden <= 0) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

Vec2 ScrollRect::GetNormalizedPosition() {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = axis == 0 ? contentBounds_.Size().x - viewBounds_.Size().x
                                   : contentBounds_.Size().y - viewBounds_.Size().y;
    const float viewMin = axis == 0 ? viewBounds_.min.x : viewBounds_.min.y;
    const float contentMin = axis == 0 ? contentBounds_.min.x : contentBounds_.min.y;
    // The inverse of the getters: 0.25 with 200 hidden and the view starting at 0 puts the
    // content's min at -50.
    const float wantedMin = viewMin - value * hidden;
    Vec2 pos = c->anchoredPosition;
    (axis == 0 ? pos.x : pos.y) += wantedMin - contentMin;
    const Vec2 before = c->anchoredPosition;
    // Tiny differences are ignored, so setting the present value again does not stop the motion.
    if (std::fabs((axis == 0 ? pos.x - before.x : pos.y - before.y)) > 0.01f) {
        c->anchoredPosition = pos;
        c->Refresh();
        (axis == 0 ? velocity_.x : velocity_.y) = 0;
        UpdateBounds();
    }
}

// Only settings are registered; drag state, velocity and bounds are left out.
REGISTER_COMPONENT(ScrollRect) {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    ui_detail::EnumField(t, "movementType", &ScrollRect::movementType,
                         {"Unrestricted", "Elastic", "Clamped"});
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
}

}  // namespace engine
