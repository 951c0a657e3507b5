/*
 * Turns a mask's sprite into a world-space rectangle and hands it to the render context. Only the
 * bounding box is passed on, so the sprite's transparent pixels do not shape the mask, and without
 * a sprite nothing is submitted.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"

namespace engine {

Rect SpriteMask::GetWorldBounds() const {
    const Node* node = GetNode();
    if (!node || !sprite) return {};
    const Mat4& m = node->GetLocalToWorld();
    const Rect l = sprite->GetLocalBounds();
    const Vec3 c[4] = {m.MultiplyPoint({l.x, l.y, 0}), m.MultiplyPoint({l.XMax(), l.y, 0}),
                       m.MultiplyPoint({l.XMax(), l.YMax(), 0}),
                       m.MultiplyPoint({l.x, l.YMax(), 0})};
    // The box stays axis-aligned, so it grows under rotation: a 2 x 2 sprite turned by 45 degrees
    // yields about 2.83 x 2.83.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteMask::Submit(RenderContext& context) {
    if (sprite) context.AddSpriteMask(GetWorldBounds());
}

REGISTER_COMPONENT(SpriteMask) {
    t.CustomField(
        "sprite", [](const SpriteMask& m) { return SpriteFieldName(m.sprite); },
        [](SpriteMask& m, const std::string& name) { return AssignSpriteByName(m.sprite, name); },
        [](const SpriteMask& from, SpriteMask& to) { to.sprite = from.sprite; });
}

}  // namespace engine
