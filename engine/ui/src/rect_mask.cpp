/*
 * Finds the rectangle a node is clipped to by intersecting the world rectangles of the enabled
 * RectMask2D components above it.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Without overlap the size is zero, not negative: spans 0 to 10 and 20 to 30 give width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect RectMask2D::GetClipRect() const {
    RectTransform* rt = RectTransform::Of(GetNode());
    return rt ? rt->GetWorldRect() : Rect{};
}

bool ClipRectOf(const Node* node, Rect& out) {
    bool any = false;
    // Starts at the parent, so a mask does not clip its own node. With no mask found, out stays
    // untouched.
    for (const Node* n = node ? node->GetParent() : nullptr; n; n = n->GetParent()) {
        const RectMask2D* m = n->GetComponent<RectMask2D>();
        if (!m || !m->IsEnabled()) continue;
        const Rect r = m->GetClipRect();
        out = any ? IntersectRects(out, r) : r;
        any = true;
    }
    return any;
}

REGISTER_COMPONENT(RectMask2D) {}

REGISTER_COMPONENT(Mask) {
    t.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace engine
