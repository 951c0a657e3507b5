/*
 * Draws a sprite as one quad, or as up to nine when it is sliced, with vertices already in world
 * space. Submit runs for each draw and calls Rebuild only when a recorded input has changed;
 * Rebuild gets the image to draw from the effect cache, lays out quads with BuildLocalQuads and
 * transforms them into verts_. Submit then queues those vertices with sorting and clipping values
 * read afresh. GetWorldBounds works out its box separately from that cache, so it is right even
 * before the first Submit.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "point_bounds.h"

namespace engine {

// Fills local with rectangles in node space and uv with matching texture rectangles, and returns
// how many entries are valid; the rest stay unset. Positions come from the sprite and size, while
// uvs come from the image, whose texture and rectangle may differ from the sprite's own.
int SpriteRenderer::BuildLocalQuads(const EffectCache::Image& image, std::array<Rect, 9>& local,
                                    std::array<Rect, 9>& uv) const {
    const float tw = static_cast<float>(image.texture->Width());
    const float th = static_cast<float>(image.texture->Height());
    const Rect px = image.rect;  // the sprite's pixels in the drawn texture
    const Rect bounds = sprite->GetLocalBounds();
    if (drawMode != static_cast<int>(SpriteDrawMode::Sliced) || sprite->GetBorder().IsZero()) {
        Rect box = bounds;
        // Sliced without borders has nothing to keep unstretched, so a single quad covers the
        // requested size around the pivot.
        if (drawMode == static_cast<int>(SpriteDrawMode::Sliced)) {
            const Vec2 p = sprite->GetPivot();
            box = {-p.x * size.x, -p.y * size.y, size.x, size.y};
        }
        local[0] = box;
        uv[0] = {px.x / tw, px.y / th, px.w / tw, px.h / th};
        return 1;
    }
    // Nine quads: columns left / middle / right, rows bottom / middle / top.
    const SpriteBorder& b = sprite->GetBorder();
    const float ppu = sprite->GetPixelsPerUnit();
    const Vec2 pivot = sprite->GetPivot();
    const float w = size.x, h = size.y;
    const float ox = -pivot.x * w, oy = -pivot.y * h;
    // Borders shrink together when the size is smaller than both of them.
    float sx = 1, sy = 1;
    // With borders of 10 and 10 pixels, 100 pixels per unit and w = 0.1, the borders need 0.2
    // units, so sx = 0.1 * 100 / 20 = 0.5 and each side shrinks to 0.05. The sum test also keeps
    // the division away from zero.
    if ((b.left + b.right) / ppu > w && b.left + b.right > 0) sx = w * ppu / (b.left + b.right);
    if ((b.bottom + b.top) / ppu > h && b.bottom + b.top > 0) sy = h * ppu / (b.bottom + b.top);
    const float xs[4] = {ox, ox + b.left / ppu * sx, ox + w - b.right / ppu * sx, ox + w};
    const float ys[4] = {oy, oy + b.bottom / ppu * sy, oy + h - b.top / ppu * sy, oy + h};
    // Texture columns (left to right) and rows (top of the image first).
    const float us[4] = {px.x / tw, (px.x + b.left) / tw, (px.XMax() - b.right) / tw,
                         px.XMax() / tw};
    // Local y grows upwards but v grows downwards, so this runs from large to small. For a 30
    // pixel high image filling its texture, with borders of 10, it holds 1, 2/3, 1/3, 0, and the
    // bottom row gets vTop = 2/3 and dv = 1/3.
    const float vs[4] = {px.YMax() / th, (px.YMax() - b.bottom) / th, (px.y + b.top) / th,
                         px.y / th};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Columns or rows without extent are dropped, such as a side with no border or a
            // middle squeezed out by shrunken borders, so n can end below nine.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            local[n] = {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // uv rect stored as (u0, vTop, du, dv) like the simple case.
            uv[n] = {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            ++n;
        }
    return n;
}

void SpriteRenderer::Rebuild(const Material& material) {
    // Must come before BuildLocalQuads, which reads the image's size and rectangle. The member
    // also holds on to the texture that Submit passes as a raw pointer.
    image_ = EffectCache::Shared().Apply(sprite->GetTexture(), sprite->GetRect(), &material);
    std::array<Rect, 9> local, uv;
    const int quads = BuildLocalQuads(image_, local, uv);
    const Mat4& m = GetNode()->GetLocalToWorld();
    const Rgba8 c = Rgba8::FromColor(color * material.Tint());
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    vertCount_ = 0;
    for (int q = 0; q < quads; ++q) {
        const Rect& l = local[q];
        const Rect& t = uv[q];
        // Corners counter-clockwise from bottom-left; v counts from the top.
        const Vec2 corners[4] = {
            {l.x, l.y}, {l.XMax(), l.y}, {l.XMax(), l.YMax()}, {l.x, l.YMax()}};
        const Vec2 uvs[4] = {{t.x, t.YMax()}, {t.XMax(), t.YMax()}, {t.XMax(), t.y}, {t.x, t.y}};
        for (int k = 0; k < 4; ++k) {
            // The local origin is the pivot, so negating a coordinate mirrors the sprite about its
            // pivot; the uvs stay with their corners.
            const Vec3 w = m.MultiplyPoint({corners[k].x * fx, corners[k].y * fy, 0});
            verts_[static_cast<size_t>(vertCount_++)] = {{w.x, w.y}, uvs[k], c};
        }
    }
    depth_ = m.Translation().z;
}

void SpriteRenderer::Submit(RenderContext& context) {
    if (!sprite || !sprite->GetTexture()) return;
    Node* node = GetNode();
    const Material& material = *GetSharedMaterial();
    const bool effect = EffectOf(&material).effect != ColorEffect::None;
    // Texture content matters here only when a colour effect is applied. Otherwise both sides
    // compare 0, and painting into the texture does not rebuild the vertices.
    const uint32_t sourceVersion = effect ? sprite->GetTexture()->ContentVersion() : 0;
    // Each value tested here is recorded again after Rebuild. A new input that changes the
    // vertices, tint or depth has to be added in both places, or the old geometry keeps being
    // drawn.
    if (!built_ || builtTransform_ != node->TransformVersion() || builtSprite_ != sprite.get() ||
        builtMaterial_ != &material || builtMaterialVersion_ != material.Version() ||
        builtSourceVersion_ != sourceVersion || !(builtColor_ == color) || builtFlipX_ != flipX ||
        builtFlipY_ != flipY || builtMode_ != drawMode || !(builtSize_ == size)) {
        Rebuild(material);
        built_ = true;
        builtTransform_ = node->TransformVersion();
        builtSprite_ = sprite.get();
        builtMaterial_ = &material;
        builtMaterialVersion_ = material.Version();
        builtSourceVersion_ = sourceVersion;
        builtColor_ = color;
        builtFlipX_ = flipX;
        builtFlipY_ = flipY;
        builtMode_ = drawMode;
        builtSize_ = size;
    }
    if (vertCount_ == 0) return;
    DrawItem item;
    item.texture = image_.texture.get();
    item.blend = material.GetBlendMode();
    // Layer, order, blend mode, cull layer and clipping are looked up on each submit, so changing
    // them needs no rebuild.
    item.layer = SortingLayerRank();
    item.order = sortingOrder;
    item.depth = depth_;
    item.hierarchy = context.Hierarchy();
    item.cullLayer = node->GetLayer();
    if (maskInteraction == static_cast<int>(SpriteMaskInteraction::VisibleInsideMask))
        item.clip = ClipMode::SpriteMask;
    context.List().AddQuads(
        item, std::span<const DrawVertex>(verts_.data(), static_cast<size_t>(vertCount_)));
}

Rect SpriteRenderer::GetWorldBounds() const {
    const Node* node = GetNode();
    if (!node) return {};
    const Mat4& m = node->GetLocalToWorld();
    // Without a sprite the bounds shrink to a point at the node's position, not to an empty
    // rectangle at the world origin.
    if (!sprite) {
        const Vec3 p = m.Translation();
        return {p.x, p.y, 0, 0};
    }
    Rect l = sprite->GetLocalBounds();
    if (drawMode == static_cast<int>(SpriteDrawMode::Sliced)) {
        const Vec2 p = sprite->GetPivot();
        l = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    // Uses the same box and flips as Rebuild; the two must change together, or the bounds stop
    // matching what is drawn.
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    DrawVertex v[4];
    const Vec2 corners[4] = {{l.x, l.y}, {l.XMax(), l.y}, {l.XMax(), l.YMax()}, {l.x, l.YMax()}};
    for (int k = 0; k < 4; ++k) {
        const Vec3 w = m.MultiplyPoint({corners[k].x * fx, corners[k].y * fy, 0});
        v[k].position = {w.x, w.y};
    }
    return PointBounds(v, 4);
}

REGISTER_COMPONENT(SpriteRenderer) {
    // Copies share the sprite itself, so sprites that no resolver knows (a
    // capture, a render texture) survive Instantiate.
    t.CustomField(
        "sprite", [](const SpriteRenderer& r) { return SpriteFieldName(r.sprite); },
        [](SpriteRenderer& r, const std::string& name) {
            // An unknown name returns false and leaves the current sprite in place.
            return AssignSpriteByName(r.sprite, name);
        },
        [](const SpriteRenderer& from, SpriteRenderer& to) { to.sprite = from.sprite; });
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("drawMode", &SpriteRenderer::drawMode);
    t.Field("size", &SpriteRenderer::size);
    t.Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

}  // namespace engine
