/*
 * Draws on the CPU into a texture's own RGBA bytes. Quads and triangles each find the pixels whose
 * centres they cover, take one texel per pixel, multiply it by a tint or interpolated colour and
 * pass the result to BlendAt, which blends it into the target. Clipping happens before that step,
 * so the innermost write does no checks. MarkChanged follows the finished pixel loops instead of
 * each write.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

Rgba8 Modulate(Rgba8 a, Rgba8 b) {
    return {MulBytes(a.r, b.r), MulBytes(a.g, b.g), MulBytes(a.b, b.b), MulBytes(a.a, b.a)};
}

// First and one-past-last pixel whose centre lies in [lo, hi).
void CoveredRange(float lo, float hi, int limit, int& first, int& end) {
    // Example: lo 1.5 and hi 3.5 give first 1 and end 3, so pixel 3, centred on 3.5, is left to
    // the next span and adjoining spans never share a pixel. A span off the target yields first >=
    // end, which the caller must test.
    first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
    end = std::min(limit, static_cast<int>(std::ceil(hi - 0.5f)));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, std::string name)
    : Texture(width, height, std::move(name)) {
    SetFilter(TextureFilter::Linear);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    return std::make_shared<RenderTexture>(width, height, std::move(name));
}

void RenderTexture::Resize(int width, int height) {
    Texture::Resize(width, height);
}

void RenderTexture::Clear(Rgba8 colour) {
    uint8_t* p = MutablePixels();
    const size_t count = static_cast<size_t>(Width()) * Height();
    // The raw copy relies on Rgba8 being four bytes in r, g, b, a order, the layout BlendAt reads
    // back.
    for (size_t i = 0; i < count; ++i) std::memcpy(p + i * 4, &colour, 4);
    MarkChanged();
}

void RenderTexture::Blit(const Texture& source) {
    DrawQuad(
        source, Rect(0, 0, static_cast<float>(source.Width()), static_cast<float>(source.Height())),
        Rect(0, 0, static_cast<float>(Width()), static_cast<float>(Height())), BlendMode::Copy());
}

// No bounds check here: x and row must already be inside the target, which both callers ensure by
// clamping their loops.
void RenderTexture::BlendAt(int x, int row, Rgba8 src, const BlendMode& blend) {
    uint8_t* p = MutablePixels() + (static_cast<size_t>(row) * Width() + x) * 4;
    const Rgba8 dst{p[0], p[1], p[2], p[3]};
    const Rgba8 out = BlendPixel(src, dst, blend);
    p[0] = out.r;
    p[1] = out.g;
    p[2] = out.b;
    p[3] = out.a;
}

void RenderTexture::DrawQuad(const Texture& texture, const Rect& sourceRect, const Rect& destRect,
                             const BlendMode& blend, Rgba8 tint) {
    // A negative width or height mirrors: x 10 with w -4 covers 6 to 10, and pixel 6 has its u of
    // 0.125 turned into 0.875, so it samples the source's far end.
    const bool flipX = destRect.w < 0, flipY = destRect.h < 0;
    const float x0 = flipX ? destRect.x + destRect.w : destRect.x;
    const float y0 = flipY ? destRect.y + destRect.h : destRect.y;
    const float w = std::fabs(destRect.w), h = std::fabs(destRect.h);
    if (w <= 0 || h <= 0 || sourceRect.w <= 0 || sourceRect.h <= 0) return;
    int px0, px1, py0, py1;
    CoveredRange(x0, x0 + w, Width(), px0, px1);
    CoveredRange(y0, y0 + h, Height(), py0, py1);
    if (px0 >= px1 || py0 >= py1) return;
    // Source samples stay inside the source rect and the texture.
    const int sxMin = std::max(0, static_cast<int>(std::floor(sourceRect.x)));
    const int syMin = std::max(0, static_cast<int>(std::floor(sourceRect.y)));
    // Last texel the rect touches, inclusive: right edges of 8 and 7.5 both give 7.
    const int sxMax =
        std::min(texture.Width() - 1, static_cast<int>(std::ceil(sourceRect.XMax())) - 1);
    const int syMax =
        std::min(texture.Height() - 1, static_cast<int>(std::ceil(sourceRect.YMax())) - 1);
    // Also protects std::clamp below, which is undefined when its lower bound exceeds the upper.
    if (sxMin > sxMax || syMin > syMax) return;
    const bool plainTint = tint == Rgba8{255, 255, 255, 255};
    for (int py = py0; py < py1; ++py) {
        float v = (static_cast<float>(py) + 0.5f - y0) / h;
        if (flipY) v = 1.0f - v;
        const int sy =
            std::clamp(static_cast<int>(std::floor(sourceRect.y + v * sourceRect.h)), syMin, syMax);
        for (int px = px0; px < px1; ++px) {
            float u = (static_cast<float>(px) + 0.5f - x0) / w;
            if (flipX) u = 1.0f - u;
            const int sx = std::clamp(static_cast<int>(std::floor(sourceRect.x + u * sourceRect.w)),
                                      sxMin, sxMax);
            Rgba8 s = texture.GetPixel(sx, sy);
            if (!plainTint) s = Modulate(s, tint);
            BlendAt(px, py, s, blend);
        }
    }
    MarkChanged();
}

// Without indices the vertices are taken in threes. With them, a triangle naming a vertex out of
// range is skipped and the rest still draw. Leftover entries at the end are ignored.
void RenderTexture::DrawTriangles(std::span<const RasterVertex> vertices,
                                  std::span<const int> indices, const Texture* texture,
                                  const BlendMode& blend) {
    const int n = static_cast<int>(vertices.size());
    if (indices.empty()) {
        for (int i = 0; i + 2 < n; i += 3)
            DrawTriangle(vertices[i], vertices[i + 1], vertices[i + 2], texture, blend);
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            DrawTriangle(vertices[a], vertices[b], vertices[c], texture, blend);
        }
    }
    MarkChanged();
}

// Tests each pixel centre in the clipped bounding box against the three edges; the same edge
// values, divided by the area, then weight the corners' colours and texture coordinates.
void RenderTexture::DrawTriangle(const RasterVertex& va, const RasterVertex& vb0,
                                 const RasterVertex& vc0, const Texture* texture,
                                 const BlendMode& blend) {
    // Orient so the signed area is positive.
    const RasterVertex* a = &va;
    const RasterVertex* b = &vb0;
    const RasterVertex* c = &vc0;
    // Twice the signed area of p, q and the point: zero on the line through p and q, positive on
    // the inner side once the corners are oriented.
    auto edge = [](Vec2 p, Vec2 q, double x, double y) {
        return (static_cast<double>(q.x) - p.x) * (y - p.y) -
               (static_cast<double>(q.y) - p.y) * (x - p.x);
    };
    double area = edge(a->position, b->position, c->position.x, c->position.y);
    // Collinear corners cover nothing, and area is a divisor further down.
    if (area == 0) return;
    if (area < 0) {
        // Swapping two corners flips the sign, so either winding draws and inside means that no
        // edge value is negative.
        std::swap(b, c);
        area = -area;
    }
    // A pixel centre exactly on an edge belongs to the triangle only for
    // edges going one way, so the two triangles sharing an edge (it runs the
    // other way in the second) never both draw it.
    auto owns = [](Vec2 p, Vec2 q) {
        // Example: an edge running from y 0 to y 4 is owned; the neighbour runs it from 4 to 0 and
        // gives it up. This needs both triangles oriented alike first.
        const float dy = q.y - p.y, dx = q.x - p.x;
        return dy > 0 || (dy == 0 && dx < 0);
    };
    const bool own0 = owns(b->position, c->position);  // edge opposite a
    const bool own1 = owns(c->position, a->position);  // opposite b
    const bool own2 = owns(a->position, b->position);  // opposite c
    const float minX = std::min({a->position.x, b->position.x, c->position.x});
    const float maxX = std::max({a->position.x, b->position.x, c->position.x});
    const float minY = std::min({a->position.y, b->position.y, c->position.y});
    const float maxY = std::max({a->position.y, b->position.y, c->position.y});
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(Width() - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(Height() - 1, static_cast<int>(std::ceil(maxY)));
    const bool uniform = a->color == b->color && b->color == c->color;
    for (int py = y0; py <= y1; ++py) {
        const double cy = py + 0.5;
        for (int px = x0; px <= x1; ++px) {
            const double cx = px + 0.5;
            const double e0 = edge(b->position, c->position, cx, cy);
            const double e1 = edge(c->position, a->position, cx, cy);
            const double e2 = edge(a->position, b->position, cx, cy);
            if (e0 < 0 || e1 < 0 || e2 < 0) continue;
            if ((e0 == 0 && !own0) || (e1 == 0 && !own1) || (e2 == 0 && !own2)) continue;
            // The edge values sum to area, so the weights sum to 1. For corners (0,0), (4,0),
            // (0,4) area is 16 and the centre (0.5,0.5) gives 12, 2, 2: weights 0.75, 0.125,
            // 0.125.
            const double w0 = e0 / area, w1 = e1 / area, w2 = e2 / area;
            Rgba8 colour = a->color;
            if (!uniform) {
                auto mix = [&](uint8_t ca, uint8_t cb, uint8_t cc) {
                    const double v = w0 * ca + w1 * cb + w2 * cc;
                    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
                };
                colour = {mix(a->color.r, b->color.r, c->color.r),
                          mix(a->color.g, b->color.g, c->color.g),
                          mix(a->color.b, b->color.b, c->color.b),
                          mix(a->color.a, b->color.a, c->color.a)};
            }
            if (texture) {
                const double u = w0 * a->uv.x + w1 * b->uv.x + w2 * c->uv.x;
                const double v = w0 * a->uv.y + w1 * b->uv.y + w2 * c->uv.y;
                // Coordinates here are fractions of the texture, unlike DrawQuad's texel rect.
                // They clamp instead of wrapping: u 1 on a 64-wide texture gives 64, held to 63.
                const int tx = std::clamp(static_cast<int>(std::floor(u * texture->Width())), 0,
                                          texture->Width() - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(v * texture->Height())), 0,
                                          texture->Height() - 1);
                colour = Modulate(texture->GetPixel(tx, ty), colour);
            }
            BlendAt(px, py, colour, blend);
        }
    }
}

}  // namespace engine
