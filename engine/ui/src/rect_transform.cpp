/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into a node position and a rectangle around
 * the pivot. Apply does the computing from the parent's stored rectangle, so Refresh walks up and
 * applies the ancestors first. Most setters change only the input fields, and their effect appears
 * at the next Refresh or GetRect; SetLocalPosition applies at once. Moves made directly on the
 * node are folded back into anchoredPosition.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"

namespace engine {

RectTransform* RectTransform::Of(const Node* node) {
    return node ? node->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect(const Node* node) {
    const Node* parent = node ? node->GetParent() : nullptr;
    RectTransform* prt = Of(parent);
    // Returns what the parent last computed, without refreshing it.
    return prt ? prt->rect_ : Rect{};
}

void RectTransform::Apply() {
    Node* node = GetNode();
    if (!node) return;
    const Rect parent = ParentRect(node);
    const Vec3 current = node->GetLocalPosition();
    // A move made through the node's transform since we last wrote it.
    if (written_ && (current.x != lastLocal_.x || current.y != lastLocal_.y))
        anchoredPosition += Vec2{current.x - lastLocal_.x, current.y - lastLocal_.y};

    // With a parent 200 wide starting at x -100, anchors 0.25 to 0.75, sizeDelta 20, pivot 0.5 and
    // no anchored offset, the span is 100, the size 120, the local x 0 and the rectangle starts at
    // -60.
    const Vec2 span{parent.w * (anchorMax.x - anchorMin.x), parent.h * (anchorMax.y - anchorMin.y)};
    const Vec2 size = span + sizeDelta;
    const Vec2 refMin{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
    const Vec2 local{refMin.x + span.x * pivot.x + anchoredPosition.x,
                     refMin.y + span.y * pivot.y + anchoredPosition.y};
    node->SetLocalPosition({local.x, local.y, current.z});
    // Kept so that the next Apply can tell its own write from a move made elsewhere.
    lastLocal_ = local;
    written_ = true;

    const Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The version counts changes of the rectangle only; a pure move leaves it alone.
    if (!(r == rect_)) {
        rect_ = r;
        ++rectVersion_;
    }
}

void RectTransform::Refresh() {
    // Parents first, so the chain sees fresh rectangles.
    if (Node* node = GetNode())
        if (RectTransform* p = Of(node->GetParent())) p->Refresh();
    Apply();
}

void RectTransform::Awake() { Refresh(); }

Rect RectTransform::GetRect() {
    Refresh();
    return rect_;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) {
    // GetRect must come before the matrix is read, because refreshing can move the node.
    const Rect r = GetRect();
    const Mat4& m = GetNode()->GetLocalToWorld();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.YMax(), 0});
    out[2] = m.MultiplyPoint({r.XMax(), r.YMax(), 0});
    out[3] = m.MultiplyPoint({r.XMax(), r.y, 0});
}

Rect RectTransform::GetWorldRect() {
    Vec3 c[4];
    GetWorldCorners(c);
    // The result is the box around all four corners, so a rotated rectangle yields a larger one.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::GetOffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::GetOffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Moves the min corner and leaves the max corner fixed. With pivot 0.5, a delta of 10 shrinks
    // sizeDelta by 10 and shifts the position by 5.
    const Vec2 delta = offset - GetOffsetMin();
    sizeDelta -= delta;
    anchoredPosition += Vec2{delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 delta = offset - GetOffsetMax();
    sizeDelta += delta;
    anchoredPosition += Vec2{delta.x * pivot.x, delta.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Rect parent = ParentRect(GetNode());
    // Takes off what the anchors already span: 150 in a parent 200 wide with anchors 0 to 1 stores
    // -50.
    if (axis == RectAxis::Horizontal)
        sizeDelta.x = size - parent.w * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.h * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    if (vertical) {
        // Both anchors collapse onto the edge, which ends any stretching on this axis.
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        // From the top, inset 10, size 40 and pivot 0.5 give -10 - 20 = -30.
        anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    } else {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    }
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

void RectTransform::SetLocalPosition(Vec3 local) {
    Node* node = GetNode();
    if (!node) return;
    // Takes in pending outside moves first, so that lastLocal_ is current for the difference
    // below.
    Refresh();
    // Shift the anchored position by how far the pivot has to move.
    anchoredPosition += Vec2{local.x - lastLocal_.x, local.y - lastLocal_.y};
    const Vec3 cur = node->GetLocalPosition();
    // Only z is written here. Writing x and y too would look like an outside move to Apply and add
    // the shift twice.
    node->SetLocalPosition({cur.x, cur.y, local.z});
    Apply();
}

REGISTER_COMPONENT(RectTransform) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
    t.Field("pivot", &RectTransform::pivot);
}

}  // namespace engine
