#pragma once
// Screen-space triangles for SDL_RenderGeometry, gathered into one batch,
// kept within what SDL's software rasteriser computes right.
//
// SDL 2.26's software renderer draws a triangle with 32-bit fixed-point
// sums: its doubled area in pixels, multiplied by the largest texel
// coordinate a vertex reaches (u * texture width, v * texture height; 1
// for an untextured triangle), must stay below 2^29. Past that it samples
// wrong texels, or reads outside the texture and crashes. The texel
// coordinate counts from the texture's corner, not from the triangle's own
// smallest one, so a small corner of a big atlas page overflows as easily as
// the whole page. Unrotated quads whose four corners share one colour are
// copied as rectangles instead (tint and alpha as colour modulation), which
// holds up to tens of thousands of pixels.
//
// So, on a software renderer only:
//   - quads are put in the corner order SDL recognises as a rectangle copy
//     (also on other renderers: it changes nothing there);
//   - a triangle past half the limit is split into four at its edges'
//     midpoints until each part is under it; parts wholly off the target
//     are dropped, and a triangle reaching far outside the target is first
//     clipped to it, so the work stays bounded however large it is;
//   - a rectangle copy that crosses the target's edge is cut to what shows
//     (at a whole scale, where the cut samples the same texels; at others
//     only when more of it lies outside than the target holds, where the
//     cut may move texel edges by up to one texel), so a big picture mostly
//     off screen costs what it shows.
// On every renderer a quad wholly off the target is dropped.
// SDL fills shared edges once (top-left rule), so the parts meet without
// seams or double blending.
#include <SDL.h>

#include <vector>

namespace engine {

class ScreenGeometry {
  public:
    // Half the software rasteriser's limit, for rounding and the texel it
    // may step past the last one.
    static constexpr double kTriangleLimit = 268435456.0;  // 2^28

    ScreenGeometry(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
        : vertices_(vertices), indices_(indices) {}

    // The drawing target in pixels (the viewport the positions are relative
    // to) and whether its renderer is SDL's software one.
    void SetTarget(float width, float height, bool software) {
        width_ = width;
        height_ = height;
        software_ = software;
    }
    // The texture's size in texels for what follows; 0 x 0 for none.
    void SetTexture(int width, int height) {
        texW_ = width;
        texH_ = height;
    }

    // A quad, corners in the order bottom-left, bottom-right, top-right,
    // top-left of the picture (it may be mirrored or turned on screen).
    // May reorder `q`.
    void Quad(SDL_Vertex* q);
    void Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

    // Doubled area in pixels times the largest texel coordinate reached:
    // what must stay under kTriangleLimit on a software renderer.
    static double Load(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW,
                       int texH);

  private:
    void RawQuad(const SDL_Vertex* q);
    void RawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
    void ClipAndSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    bool OffTarget(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    bool OffTarget(const SDL_Vertex* v, int n) const;
    bool FarOutside(const SDL_Vertex* v, int n, float margin) const;
    bool WholeScale(const SDL_Vertex* q) const;
    // Pixels of a canonical rectangle (see ClippedRectangle) off the target.
    double AreaOutside(const SDL_Vertex* q) const;
    void ClippedRectangle(const SDL_Vertex* q);

    std::vector<SDL_Vertex>& vertices_;
    std::vector<int>& indices_;
    float width_ = 0, height_ = 0;
    bool software_ = false;
    int texW_ = 0, texH_ = 0;
};

}  // namespace engine
