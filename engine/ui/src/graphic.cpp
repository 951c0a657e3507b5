/*
 * Draws a UI graphic through two cached stages. Submit first lets BuildMesh fill local_ in the
 * rectangle's own space, with uvs running 0-1 over the source picture, then has BuildWorld derive
 * world_ from it with the node's transform, the tints, the alpha and the real texture coordinates.
 * The built* fields remember the inputs of the last run, so a graphic that only moves keeps its
 * local mesh and redoes just the second stage. A new input to either stage has to be compared and
 * recorded in Submit too, or a change to it will not show.
 */
#include "engine/ui/graphic.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Appends four vertices and no indices, while BuildFan in image_mesh.cpp indexes its triangles.
// IsQuads() later decides which of the two forms Submit hands over.
void UiMesh::AddQuad(const Rect& r, const Rect& uv, Rgba8 c) {
    // Corners counter-clockwise from bottom-left; v counts from the top.
    vertices.push_back({{r.x, r.y}, {uv.x, uv.YMax()}, c});
    vertices.push_back({{r.XMax(), r.y}, {uv.XMax(), uv.YMax()}, c});
    vertices.push_back({{r.XMax(), r.YMax()}, {uv.XMax(), uv.y}, c});
    vertices.push_back({{r.x, r.YMax()}, {uv.x, uv.y}, c});
}

RectTransform* Graphic::GetRectTransform() const {
    // The cached handle counts only while it resolves and its component still sits on this node;
    // otherwise it is looked up again. The result may be null, so callers test it.
    if (RectTransform* rt = rect_.Get(); rt && rt->GetNode() == GetNode()) return rt;
    RectTransform* rt = RectTransform::Of(GetNode());
    rect_ = Handle<RectTransform>(rt);
    return rt;
}

bool Graphic::HitsLocalPoint(Vec2 local) {
    RectTransform* rt = GetRectTransform();
    return rt && rt->GetRect().Contains(local);
}

const TexturePtr& Graphic::MainTexture() const {
    // Returned by reference, so the empty value has to outlive the call.
    static const TexturePtr none;
    return none;
}

Rect Graphic::SourceRect() const {
    const TexturePtr& t = MainTexture();
    // In texture pixels: the whole texture here, while Image narrows it to its sprite's rectangle.
    return t ? Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())) : Rect();
}

void Graphic::BuildWorld(const Material& material) {
    const TexturePtr& texture = MainTexture();
    const Rect source = SourceRect();
    if (texture) {
        // The effect cache may answer with another texture and rectangle, so the code below takes
        // its sizes from image_ and not from MainTexture().
        image_ = TakesColorEffects() ? EffectCache::Shared().Apply(texture, source, &material)
                                     : EffectCache::Image{texture, source};
    } else {
        image_ = {};
    }
    const Mat4& m = GetNode()->GetLocalToWorld();
    const Color tint = color * transitionTint_ * material.Tint();
    const float alpha = state_.alpha;
    const float tw = image_.texture ? static_cast<float>(image_.texture->Width()) : 1.0f;
    const float th = image_.texture ? static_cast<float>(image_.texture->Height()) : 1.0f;
    const Rect px = image_.rect;
    world_.resize(local_.vertices.size());
    for (size_t i = 0; i < local_.vertices.size(); ++i) {
        const DrawVertex& v = local_.vertices[i];
        const Vec3 w = m.MultiplyPoint({v.position.x, v.position.y, 0});
        Vec2 uv = v.uv;
        // From 0-1 over the picture to 0-1 over the texture: with px.x = 64, px.w = 32 and a
        // texture 256 wide, u = 0.5 becomes (64 + 16) / 256 = 0.3125.
        if (image_.texture) uv = {(px.x + uv.x * px.w) / tw, (px.y + uv.y * px.h) / th};
        const Color vc = v.color.ToColor();
        const Color c{vc.r * tint.r, vc.g * tint.g, vc.b * tint.b, vc.a * tint.a * alpha};
        world_[i] = {{w.x, w.y}, uv, Rgba8::FromColor(c)};
    }
    indices_.assign(local_.indices.begin(), local_.indices.end());
    quads_ = local_.IsQuads();
}

void Graphic::Submit(RenderContext& context) {
    Node* node = GetNode();
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // With a nonzero pass the answer is already in state_; otherwise the node's own Mask is asked.
    if (state_.pass != 0 ? state_.hiddenByMask : [node] {
            const Mask* mask = node->GetComponent<Mask>();
            return mask && !mask->showMaskGraphic;
        }())
        return;
    // Returns before any rebuild, so dirty_ stays set and the change is picked up by a later
    // Submit that gets past this point.
    if (state_.clipped && (state_.clip.w <= 0 || state_.clip.h <= 0)) return;
    const Rect& rect = rt->CachedRect();
    // ContentChanged() is not called when dirty_ is set, so it must only compare; recording the
    // new content belongs in BuildMesh.
    bool rebuildLocal = dirty_ || ContentChanged() || builtRect_ != rt->RectVersion() ||
                        !(builtRectValue_ == rect);
    if (rebuildLocal) {
        local_.Clear();
        BuildMesh(rect, local_);
        dirty_ = false;
        builtRect_ = rt->RectVersion();
        builtRectValue_ = rect;
    }
    const Material& material = *GetSharedMaterial();
    const TexturePtr& texture = MainTexture();
    const uint32_t textureVersion = texture ? texture->ContentVersion() : 0;
    // world_ is derived from local_, so a local rebuild forces this stage too. The content version
    // catches new pixels in the same texture object, which the pointer alone would miss.
    if (rebuildLocal || !worldBuilt_ || builtTransform_ != node->TransformVersion() ||
        !(builtColor_ == color) || !(builtTint_ == transitionTint_) || builtAlpha_ != state_.alpha || builtMaterial_ != &material ||
        builtMaterialVersion_ != material.Version() || builtTexture_ != texture.get() ||
        builtTextureVersion_ != textureVersion) {
        BuildWorld(material);
        worldBuilt_ = true;
        builtTransform_ = node->TransformVersion();
        builtColor_ = color;
        builtTint_ = transitionTint_;
        builtAlpha_ = state_.alpha;
        builtMaterial_ = &material;
        builtMaterialVersion_ = material.Version();
        builtTexture_ = texture.get();
        builtTextureVersion_ = textureVersion;
    }
    if (world_.empty() || state_.alpha <= 0 || color.a * transitionTint_.a <= 0) return;
    DrawItem item;
    item.texture = image_.texture.get();
    item.blend = material.GetBlendMode();
    // Inside a canvas the sort keys come from state_; outside, the graphic uses its own layer and
    // order, with world z as depth.
    if (state_.inCanvas) {
        item.layer = state_.layer;
        item.order = state_.order;
        item.depth = state_.depth;
    } else {
        item.layer = SortingLayerRank();
        item.order = sortingOrder;
        item.depth = node->GetLocalToWorld().Translation().z;
    }
    item.hierarchy = context.Hierarchy();
    item.cullLayer = node->GetLayer();
    if (state_.clipped) {
        item.clip = ClipMode::Rect;
        item.clipRect = state_.clip;
    }
    if (quads_)
        context.List().AddQuads(item, world_);
    else
        context.List().Add(item, world_, indices_);
}

REGISTER_COMPONENT(Graphic) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
