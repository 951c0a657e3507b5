/*
 * Shades pen strokes and the finished canvas picture on the CPU, from values held in materials.
 * PenEffect::FromMaterial reads a pen material into plain values, which StampPen and FillTriangles
 * use to blend strokes into the render texture. ComposeCanvas later joins that texture with the
 * source picture, mask and tint into a picture ready to show, and CanvasDisplayBlend gives the
 * blend to show it with. The last two must agree on whether colour is already multiplied by alpha.
 */
#include "game/paint/paint_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace paint {

using engine::BlendFactor;
using engine::BlendMode;
using engine::MulBytes;
using engine::Rgba8;
using engine::Texture;

namespace {

// The factors are stored as floats, so they are rounded rather than truncated before the lookup. A
// material without them gets ordinary alpha blending.
BlendMode BlendOf(const engine::Material& m) {
    const int src = static_cast<int>(std::lround(m.GetFloat("_BlendSrc", kBlendSrcAlpha)));
    const int dst = static_cast<int>(std::lround(m.GetFloat("_BlendDst", kBlendOneMinusSrcAlpha)));
    return BlendMode::Factors(engine::BlendFactorFromNumber(src),
                              engine::BlendFactorFromNumber(dst));
}

// Saturates instead of wrapping: 200 scaled by 1.5 is 300 and becomes 255.
uint8_t ScaleByte(uint8_t v, float f) {
    return static_cast<uint8_t>(std::clamp(std::lround(v * f), 0L, 255L));
}

// The texel of `t` under normalised (u, v), v from the top; clamped.
Rgba8 SampleUv(const Texture& t, float u, float v) {
    // u = 1 would give the column just past the last one, hence the clamp.
    const int x = std::clamp(static_cast<int>(std::floor(u * t.Width())), 0, t.Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * t.Height())), 0, t.Height() - 1);
    return t.GetPixel(x, y);
}

// Mask alpha at a canvas uv, the mask spread over maskSize pixels.
uint8_t MaskAlpha(const PenEffect& e, float u, float v) {
    // A mask size of zero or less falls back to the mask's own size. With maskSize.x = 256 on a
    // mask 512 wide, u = 0.5 reads column 128; a size larger than the mask repeats its edge texel.
    const float w = e.maskSize.x > 0 ? e.maskSize.x : static_cast<float>(e.mask->Width());
    const float h = e.maskSize.y > 0 ? e.maskSize.y : static_cast<float>(e.mask->Height());
    const int x = std::clamp(static_cast<int>(std::floor(u * w)), 0, e.mask->Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * h)), 0, e.mask->Height() - 1);
    return e.mask->GetPixel(x, y).a;
}

void BlendInto(uint8_t* p, Rgba8 src, const BlendMode& blend) {
    const Rgba8 out = engine::BlendPixel(src, Rgba8{p[0], p[1], p[2], p[3]}, blend);
    p[0] = out.r;
    p[1] = out.g;
    p[2] = out.b;
    p[3] = out.a;
}

// First and one-past-last pixel whose centre lies in [lo, hi), inside [0, limit).
void Covered(float lo, float hi, int limit, int& first, int& end) {
    // For lo = 2.3 and hi = 5.5 this gives first = 2 and end = 5, so pixels 2, 3 and 4. The
    // half-open range keeps two touching rectangles from both blending the pixel column they
    // share.
    first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
    end = std::min(limit, static_cast<int>(std::ceil(hi - 0.5f)));
}

}  // namespace

PenEffect PenEffect::FromMaterial(const engine::Material& pen) {
    PenEffect e;
    e.blend = BlendOf(pen);
    e.tint = Rgba8::FromColor(pen.GetColor("_Color", engine::Color::White()));
    e.alpha = pen.GetFloat("_Alpha", 1);
    e.factorA = pen.GetFloat("_FactorA", 1);
    e.cutoff = pen.GetFloat("_Cutoff", 0);
    if (pen.GetShaderName() == kMaskPenShader) {
        // The effect keeps plain pointers, so the textures must outlive it; it is meant to be used
        // while the material still holds them.
        if (auto s = pen.GetTexture("_SourceTex")) e.source = s.get();
        if (auto m = pen.GetTexture("_MaskTex")) {
            e.mask = m.get();
            const engine::Color size = pen.GetColor("_MaskSize", engine::Color::Clear());
            e.maskSize = {size.r, size.g};
            // The start point decides for the whole stroke: where the mask is transparent or below
            // the cut-off there, StampPen and FillTriangles draw nothing. The test above zero
            // matters when the cut-off is 0, since alpha 0 would pass the first comparison.
            // MaskAlpha uses maskSize, so that is set first.
            const engine::Color start =
                pen.GetColor("_StartPosInMask", engine::Color(0.5f, 0.5f, 0, 1));
            // uv has v up from the bottom; buffers count rows from the top.
            e.startInMask = MaskAlpha(e, start.r, 1.0f - start.g) >= e.cutoff * 255.0f &&
                            MaskAlpha(e, start.r, 1.0f - start.g) > 0;
        }
    }
    return e;
}

// factorA scales the three colour channels and leaves alpha alone; alpha scales only the fourth.
Rgba8 PenEffect::Shade(Rgba8 c) const {
    return {ScaleByte(c.r, factorA), ScaleByte(c.g, factorA), ScaleByte(c.b, factorA),
            ScaleByte(c.a, alpha)};
}

void StampPen(engine::RenderTexture& canvas, const Texture& pen, const engine::Rect& dest,
              const PenEffect& effect) {
    if (dest.w <= 0 || dest.h <= 0 || !effect.startInMask) return;
    const int cw = canvas.Width(), ch = canvas.Height();
    int x0, x1, y0, y1;
    Covered(dest.x, dest.XMax(), cw, x0, x1);
    Covered(dest.y, dest.YMax(), ch, y0, y1);
    // Leaving before MarkChanged means a stamp wholly off the canvas does not make the picture
    // count as changed.
    if (x0 >= x1 || y0 >= y1) return;
    uint8_t* pixels = canvas.MutablePixels();
    for (int py = y0; py < y1; ++py) {
        const float v = (static_cast<float>(py) + 0.5f - dest.y) / dest.h;
        const float canvasV = (static_cast<float>(py) + 0.5f) / static_cast<float>(ch);
        for (int px = x0; px < x1; ++px) {
            // Two coordinate systems meet here: u and v run across the stamp, canvasU and canvasV
            // across the whole canvas. With dest.x = 10 and dest.w = 4, pixel 10 samples the pen
            // at u = 0.125.
            const float u = (static_cast<float>(px) + 0.5f - dest.x) / dest.w;
            const Rgba8 s = SampleUv(pen, u, v);
            Rgba8 c{MulBytes(s.r, effect.tint.r), MulBytes(s.g, effect.tint.g),
                    MulBytes(s.b, effect.tint.b), MulBytes(s.a, effect.tint.a)};
            if (effect.source || effect.mask) {
                const float canvasU = (static_cast<float>(px) + 0.5f) / static_cast<float>(cw);
                if (effect.source) {
                    // The picture replaces the pen's colour and tint, but alpha still comes from
                    // the pen, which keeps the stroke's shape. Sampling by canvas position makes
                    // neighbouring stamps continue the same picture.
                    const Rgba8 src = SampleUv(*effect.source, canvasU, canvasV);
                    c.r = src.r;
                    c.g = src.g;
                    c.b = src.b;
                }
                if (effect.mask) c.a = MulBytes(c.a, MaskAlpha(effect, canvasU, canvasV));
            }
            c = effect.Shade(c);
            // Tested after tint, mask and Shade, so the decision uses the final alpha.
            if (effect.Discards(c)) continue;
            BlendInto(pixels + (static_cast<size_t>(py) * cw + px) * 4, c, effect.blend);
        }
    }
    canvas.MarkChanged();
}

void FillTriangles(engine::RenderTexture& canvas, std::span<const engine::RasterVertex> vertices,
                   std::span<const int> indices, Rgba8 colour, const PenEffect& effect) {
    // The fill has one colour, so shading and the discard test are done once. The mask counts here
    // only through startInMask; neither it nor the source picture is sampled per pixel.
    const Rgba8 shaded = effect.Shade(colour);
    if (effect.Discards(shaded) || !effect.startInMask) return;
    // The raster colours each pixel from the vertices; give them the shade.
    thread_local std::vector<engine::RasterVertex> tinted;
    // The caller's vertices are read-only, so the colour goes into a copy; thread_local keeps its
    // storage for the next call.
    tinted.assign(vertices.begin(), vertices.end());
    for (auto& v : tinted) v.color = shaded;
    canvas.DrawTriangles(tinted, indices, nullptr, effect.blend);
}

// Adds a pixel of margin per side, with x1 and y1 exclusive. A rectangle from x = 2.3 to 5.3 gives
// x0 = 1 and x1 = 7 on a wide enough canvas; one wholly past the right edge collapses to x0 = x1 =
// w.
PixelBox PixelBox::Around(const engine::Rect& r, int w, int h) {
    PixelBox b;
    b.x0 = std::clamp(static_cast<int>(std::floor(r.x)) - 1, 0, w);
    b.y0 = std::clamp(static_cast<int>(std::floor(r.y)) - 1, 0, h);
    b.x1 = std::clamp(static_cast<int>(std::ceil(r.XMax())) + 1, 0, w);
    b.y1 = std::clamp(static_cast<int>(std::ceil(r.YMax())) + 1, 0, h);
    return b;
}

PixelBox PixelBox::Union(const PixelBox& o) const {
    // An empty box must not take part in the min and max, or its coordinates would stretch the
    // result.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Returns false and leaves `out` untouched when the material has no stroke texture. With a region,
// pixels outside it keep their last composed values, so the region must cover whatever changed
// since then.
bool ComposeCanvas(const engine::Material& canvas, engine::RenderTexture& out,
                   const PixelBox* region) {
    const bool scribble = canvas.GetShaderName() == kScribbleShader;
    const engine::TexturePtr rt = canvas.GetTexture(scribble ? "_RenderTex" : "_MainTex");
    if (!rt) return false;
    const engine::TexturePtr source = scribble ? canvas.GetTexture("_SourceTex") : nullptr;
    const engine::TexturePtr mask = canvas.GetTexture("_MaskTex");
    const Rgba8 tint = Rgba8::FromColor(canvas.GetColor("_Color", engine::Color::White()));
    const uint8_t alpha = Rgba8::FromColor(
        engine::Color(0, 0, 0, std::clamp(canvas.GetFloat("_Alpha", 1), 0.0f, 1.0f))).a;
    const float cutoff = canvas.GetFloat("_Cutoff", 0) * 255.0f;
    const BlendMode blend = BlendOf(canvas);
    const bool premultiplied =
        blend.srcColor == BlendFactor::One && blend.dstColor == BlendFactor::OneMinusSrcAlpha;
    const int w = rt->Width(), h = rt->Height();
    PixelBox box{0, 0, w, h};
    // After a resize the old pixels are no use, so the region is ignored and the full box
    // composed.
    if (out.Width() != w || out.Height() != h)
        out.Resize(w, h);
    else if (region)
        box = {std::max(0, region->x0), std::max(0, region->y0), std::min(w, region->x1),
               std::min(h, region->y1)};
    const uint8_t* rtp = rt->Pixels();
    uint8_t* op = out.MutablePixels();
    const bool sourceSameSize = source && source->Width() == w && source->Height() == h;
    for (int y = box.y0; y < box.y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = box.x0; x < box.x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            Rgba8 c;
            uint8_t a;
            if (scribble) {
                Rgba8 s{255, 255, 255, 255};
                if (sourceSameSize) {
                    const uint8_t* sp = source->Pixels() + i;
                    s = {sp[0], sp[1], sp[2], sp[3]};
                } else if (source) {
                    s = SampleUv(*source, (static_cast<float>(x) + 0.5f) / w, v);
                }
                c = s;
                // Colour comes from the picture, and the strokes only uncover it: picture alpha
                // 255 under stroke alpha 128 gives 128.
                a = MulBytes(s.a, rtp[i + 3]);
            } else {
                c = {rtp[i], rtp[i + 1], rtp[i + 2], rtp[i + 3]};
                a = c.a;
            }
            a = MulBytes(a, alpha);
            if (mask) a = MulBytes(a, SampleUv(*mask, (static_cast<float>(x) + 0.5f) / w, v).a);
            // The zero test also protects unpremultiply below from dividing by zero.
            if (a == 0 || a < cutoff) {
                op[i] = op[i + 1] = op[i + 2] = op[i + 3] = 0;
                continue;
            }
            uint8_t r = MulBytes(c.r, tint.r), g = MulBytes(c.g, tint.g), b = MulBytes(c.b, tint.b);
            if (premultiplied) {
                // Undoes the alpha already in the colour, because CanvasDisplayBlend picks a blend
                // that multiplies by it again. Channel 64 at alpha 128 becomes (16320 + 64) / 128
                // = 128; the cap handles a channel larger than its alpha.
                auto unpremultiply = [a](uint8_t ch) {
                    return static_cast<uint8_t>(std::min(255u, (ch * 255u + a / 2) / a));
                };
                r = unpremultiply(r);
                g = unpremultiply(g);
                b = unpremultiply(b);
            }
            op[i] = r;
            op[i + 1] = g;
            op[i + 2] = b;
            op[i + 3] = a;
        }
    }
    out.MarkChanged();
    return true;
}

// Both alpha modes end in Normal because ComposeCanvas has already turned premultiplied colour
// into straight colour. Other factor pairs pass through unchanged.
BlendMode CanvasDisplayBlend(const engine::Material& canvas) {
    const BlendMode b = BlendOf(canvas);
    if (b.dstColor == BlendFactor::OneMinusSrcAlpha &&
        (b.srcColor == BlendFactor::One || b.srcColor == BlendFactor::SrcAlpha))
        return BlendMode::Normal();
    return b;
}

}  // namespace paint
