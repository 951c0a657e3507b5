#pragma once
// The painters' "shaders": what the pen and canvas materials' properties do,
// computed on the CPU over RenderTexture buffers (docs/painter.md has the
// full contract with worked numbers).
//
// Pen (shader kPenShader, or kMaskPenShader for ScribblePainter):
//   src      = _Color x pen sample (a stamp; vector strokes use the vertex
//              colour alone, so a translucent pen is not squared)
//   src.a   *= _Alpha;  src.rgb *= _FactorA (1 when unset)
//   discard when src.a < _Cutoff, else blend with "_BlendSrc"/"_BlendDst",
//   the same factors for colour and alpha.
//   kMaskPenShader also: src.rgb from _SourceTex at the pixel's canvas uv
//   when set; src.a *= _MaskTex alpha at that uv (sampled over _MaskSize);
//   and nothing is drawn when the mask is clear under _StartPosInMask.
// Canvas (what the quad shows, straight alpha over the scene):
//   kScribbleShader: rgb = _SourceTex.rgb x _Color.rgb,
//                    a   = _SourceTex.a x _RenderTex.a x _Alpha x _MaskTex.a
//   others:          rgb = _MainTex.rgb x _Color.rgb,
//                    a   = _MainTex.a x _Alpha x _MaskTex.a
//   _Color.a is never used (the scribble canvas colour is transparent on
//   purpose); pixels with a < _Cutoff are clear. A canvas blended 1/10 holds
//   premultiplied colour and is turned into straight alpha for display.
//
// Coverage: a pixel is drawn when its centre lies inside the shape; every
// read and write is clipped to its buffer. Bytes round as blend.h says.
#include <span>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace paint {

inline constexpr const char* kPenShader = "Painter/Pen";
inline constexpr const char* kScribbleShader = "Painter/Scribble";
inline constexpr const char* kCanvasShader = "Painter/Canvas";
inline constexpr const char* kMaskPenShader = "Painter/MaskPen";

// Blend factor numbers of "_BlendSrc" / "_BlendDst".
inline constexpr int kBlendZero = 0;
inline constexpr int kBlendOne = 1;
inline constexpr int kBlendSrcAlpha = 5;
inline constexpr int kBlendOneMinusSrcAlpha = 10;

// The pen material, read once per stroke step.
struct PenEffect {
    engine::BlendMode blend;
    engine::Rgba8 tint{255, 255, 255, 255};  // _Color
    float alpha = 1;                         // _Alpha
    float factorA = 1;                       // _FactorA
    float cutoff = 0;                        // _Cutoff, 0-1
    // Pen-in-mask pens only.
    const engine::Texture* source = nullptr;
    const engine::Texture* mask = nullptr;
    engine::Vec2 maskSize;
    bool startInMask = true;

    static PenEffect FromMaterial(const engine::Material& pen);
    // A colour through the pen: alpha x _Alpha, rgb x _FactorA.
    engine::Rgba8 Shade(engine::Rgba8 colour) const;
    bool Discards(engine::Rgba8 shaded) const { return shaded.a < cutoff * 255.0f; }
};

// Draws `pen` stretched over `dest` (canvas pixels, top-left origin) into
// `canvas` through `effect`. Nearest sample; clipped to the canvas.
void StampPen(engine::RenderTexture& canvas, const engine::Texture& pen, const engine::Rect& dest,
              const PenEffect& effect);

// Draws triangles of one colour through `effect` (vertex colours ignored).
void FillTriangles(engine::RenderTexture& canvas, std::span<const engine::RasterVertex> vertices,
                   std::span<const int> indices, engine::Rgba8 colour, const PenEffect& effect);

// A box of whole pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    // The pixels a shape with these float bounds may touch, inside w x h.
    static PixelBox Around(const engine::Rect& r, int w, int h);
    PixelBox Union(const PixelBox& o) const;
};

// The canvas material's picture, as the quad shows it with normal alpha
// blending. `out` takes the render texture's size. With `region`, only those
// pixels are composed again (the rest of `out` is kept). False when the
// material names no render texture.
bool ComposeCanvas(const engine::Material& canvas, engine::RenderTexture& out,
                   const PixelBox* region = nullptr);
// The blend the composed picture is drawn with onto the scene.
engine::BlendMode CanvasDisplayBlend(const engine::Material& canvas);

}  // namespace paint
