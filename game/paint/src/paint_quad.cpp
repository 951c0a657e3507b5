/*
 * Keeps a composed picture of a painter's canvas and submits it as one quad. Between refreshes
 * NoteDrawn gathers the box of changed pixels and the range of stroke versions it covers. Refresh,
 * which both Picture and Submit go through, compares the current inputs with those last composed
 * and then redoes nothing, that box or the whole picture.
 */
#include "game/paint/paint_quad.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "game/paint/paint_effects.h"

namespace paint {

using engine::Vec2;
using engine::Vec3;

void PaintQuad::SetHalfSize(Vec2 halfSize) { halfSize_ = halfSize; }

const engine::Texture* PaintQuad::StrokesOf(const engine::Material& m) const {
    const engine::TexturePtr t =
        m.GetTexture(m.GetShaderName() == kScribbleShader ? "_RenderTex" : "_MainTex");
    return t.get();
}

// The stroke texture adds its id but not its content version, so drawing alone does not look like
// a change of inputs and can still be composed in part. Folding the slots in order makes the
// result depend on which slot holds which texture.
uint64_t PaintQuad::TexturesStamp(const engine::Material& m) const {
    const engine::Texture* strokes = StrokesOf(m);
    uint64_t stamp = 1469598103934665603ull;
    for (const char* name : {"_MainTex", "_RenderTex", "_SourceTex", "_MaskTex"}) {
        const engine::TexturePtr t = m.GetTexture(name);
        uint64_t v = 0;
        if (t) v = (t->Id() << 32) ^ (t.get() == strokes ? 0u : t->ContentVersion());
        stamp = (stamp ^ v) * 1099511628211ull;
    }
    return stamp;
}

void PaintQuad::NoteDrawn(const PixelBox& box, uint32_t before, uint32_t after) {
    // Notes join only when their versions meet: 5 to 6 and then 6 to 7 become one range, 5 to 7. A
    // note starting at 8 would leave a change with no known box.
    if (pendingValid_ && pendingEnd_ == before) {
        pending_ = pending_.Union(box);
    } else if (!pendingValid_ && pending_.Empty()) {
        pending_ = box;
        pendingBase_ = before;
        pendingValid_ = true;
    } else {
        pendingValid_ = false;  // a gap: compose everything
    }
    pendingEnd_ = after;
}

bool PaintQuad::Refresh() {
    const engine::Material& m = *GetSharedMaterial();
    const uint64_t stamp = TexturesStamp(m);
    const engine::Texture* strokes = StrokesOf(m);
    const uint32_t strokesVersion = strokes ? strokes->ContentVersion() : 0;
    const bool sameInputs =
        composedMaterial_ == &m && composedVersion_ == m.Version() && composedStamp_ == stamp;
    if (!sameInputs || composedStrokes_ != strokesVersion) {
        // The box is enough only if its range starts at the composed version and ends at the
        // current one; otherwise stale pixels could remain outside it.
        const bool partial = sameInputs && hasPicture_ && pendingValid_ &&
                             pendingBase_ == composedStrokes_ && pendingEnd_ == strokesVersion;
        hasPicture_ = ComposeCanvas(m, *picture_, partial ? &pending_ : nullptr);
        composedMaterial_ = &m;
        composedVersion_ = m.Version();
        composedStamp_ = stamp;
        composedStrokes_ = strokesVersion;
    }
    pending_ = {};
    pendingValid_ = false;
    return hasPicture_;
}

const engine::RenderTexture* PaintQuad::Picture() { return Refresh() ? picture_.get() : nullptr; }

void PaintQuad::Submit(engine::RenderContext& context) {
    if (!Refresh()) return;
    engine::Node* node = GetNode();
    // Corners are rebuilt only when the node has moved or the size has changed.
    if (builtTransform_ != node->TransformVersion() || !(builtHalf_ == halfSize_)) {
        const engine::Mat4& m = node->GetLocalToWorld();
        const float w = halfSize_.x, h = halfSize_.y;
        // Bottom-left, bottom-right, top-right, top-left; v from the top.
        const Vec2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            const Vec3 p = m.MultiplyPoint({corners[i].x, corners[i].y, 0});
            // White vertices, because ComposeCanvas has already applied the tint. The corner's z
            // is dropped; depth is taken from the node below.
            verts_[i] = {{p.x, p.y}, uvs[i], {255, 255, 255, 255}};
        }
        builtTransform_ = node->TransformVersion();
        builtHalf_ = halfSize_;
    }
    engine::DrawItem item;
    item.texture = picture_.get();
    item.blend = CanvasDisplayBlend(*GetSharedMaterial());
    item.layer = SortingLayerRank();
    item.order = sortingOrder;
    item.depth = node->GetLocalToWorld().Translation().z;
    item.hierarchy = context.Hierarchy();
    item.cullLayer = node->GetLayer();
    context.List().AddQuads(item, verts_);
}

// The sorting fields are the renderer base's.
REGISTER_COMPONENT(PaintQuad) {}

}  // namespace paint
