#pragma once
// A render texture: a CPU RGBA8 buffer that code paints into with exact
// integer maths (blend.h), shown like any texture (a sprite made from it, an
// interface image). The GPU copy is uploaded only after it changed.
//
// Coordinates are the buffer's pixels with the origin at its TOP-LEFT corner,
// x to the right and y downward (the "pixel matrix" 0..width, height..0 of
// the painters). A pixel is covered when its centre (x + 0.5, y + 0.5) lies
// inside the shape; every write is clipped to the buffer.
#include <memory>
#include <span>
#include <string>

#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

// A vertex of DrawTriangles: position in buffer pixels, colour, and texture
// coordinates (0-1, v from the top) used when a texture is given.
struct RasterVertex {
    Vec2 position;
    Rgba8 color{255, 255, 255, 255};
    Vec2 uv{0.5f, 0.5f};
};

class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, std::string name = {});
    static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = {});

    // New size, cleared to transparent black. Sizes below 1 become 1.
    void Resize(int width, int height);

    void Clear(Rgba8 colour);
    void Clear(const Color& colour) { Clear(Rgba8::FromColor(colour)); }
    // Copies `source` over the whole buffer, scaled (nearest sample).
    void Blit(const Texture& source);
    // Draws `sourceRect` of `texture` (its pixels, rows from the top) into
    // `destRect` of this buffer, each sample multiplied by `tint`, then
    // blended. A negative width or height mirrors the image. Nearest sample.
    void DrawQuad(const Texture& texture, const Rect& sourceRect, const Rect& destRect,
                  const BlendMode& blend = BlendMode::Normal(), Rgba8 tint = {255, 255, 255, 255});
    // Triangles: every three indices (or, with no indices, every three
    // vertices) make one, blended one after another. Colours interpolate
    // across a triangle; with a texture each pixel is its sample (nearest)
    // times the colour. Edges shared by two triangles are drawn once.
    void DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices = {},
                       const Texture* texture = nullptr,
                       const BlendMode& blend = BlendMode::Normal());

    Rgba8 ReadPixel(int x, int row) const { return GetPixel(x, row); }

  private:
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      const Texture* texture, const BlendMode& blend);
    void BlendAt(int x, int row, Rgba8 src, const BlendMode& blend);
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
