// Rectangle copies cut to the target draw exactly the pixels the uncut copy
// drew on SDL's software renderer: every scale, offset and edge crossed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/screen_geometry.h"

namespace engine {
namespace {

// Draws one textured rectangle twice on a software renderer, once as a plain two-triangle quad and
// once through ScreenGeometry, and compares the two pictures pixel by pixel. Each parameter case
// goes through Draw for both pictures, and the second call also reports whether the vertices it
// got stayed near the target. The noise texture comes from a fixed seed, so both draws and the
// later texel lookup work on identical data. Differing pixels are then judged by which texel they
// show.
constexpr int kTargetW = 768, kTargetH = 1024;

struct CopyCase {
    const char* name;
    int texW, texH;
    float x, y, w, h;  // on screen, top-left corner and size in pixels
    // Fractions of the texture: u0,v0 belongs to the top-left corner and u1,v1 to the
    // bottom-right, so u0 > u1 mirrors the picture. In atlas_cell_across_left, 0.5 to 0.625 of
    // 2048 is texels 1024 to 1280, 256 texels over 256 pixels.
    float u0, v0, u1, v1;
    bool cut;    // the copy reaches the renderer cut to the target
    bool exact;  // else texel edges may move by up to one texel
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CopyCase.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class ClippedCopy : public ::testing::TestWithParam<CopyCase> {};

// Opaque noise, so a texel taken for its neighbour shows.
std::vector<uint32_t> Texels(const CopyCase& c) {
    std::vector<uint32_t> pixels(static_cast<size_t>(c.texW) * c.texH);
    uint32_t seed = 12345;
    for (uint32_t& p : pixels) {
        seed = seed * 1664525u + 1013904223u;
        // Full alpha makes blending replace the background, so a drawn pixel can be compared with
        // a texel for equality.
        p = seed | 0xff000000u;
    }
    return pixels;
}

// Builds and destroys its own surface, renderer and texture, so no pixels carry over between
// calls. `cut` is written only when throughGeometry is true.
std::vector<uint32_t> Draw(const CopyCase& c, bool throughGeometry, bool* cut = nullptr) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kTargetW, kTargetH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, c.texW, c.texH);
    const std::vector<uint32_t> pixels = Texels(c);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), c.texW * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Color white{255, 255, 255, 255};
    // bottom-left, bottom-right, top-right, top-left
    SDL_Vertex q[4] = {{{c.x, c.y + c.h}, white, {c.u0, c.v1}},
                       {{c.x + c.w, c.y + c.h}, white, {c.u1, c.v1}},
                       {{c.x + c.w, c.y}, white, {c.u1, c.v0}},
                       {{c.x, c.y}, white, {c.u0, c.v0}}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    if (throughGeometry) {
        ScreenGeometry g(vertices, indices);
        g.SetTarget(kTargetW, kTargetH, true);
        g.SetTexture(c.texW, c.texH);
        g.Quad(q);
        // An uncut quad fails this check in the cases that expect a cut. In wide_strip_far_beyond
        // a texel is 20000 / 64 = 312.5 pixels wide, so the left edge may lie at -312.5 at the
        // furthest, while the whole copy starts at -9000.5. No vertices at all also counts as not
        // cut.
        if (cut) {
            // Cut edges sit within one texel of the target's.
            const float texel = std::max(c.w / (c.texW * std::fabs(c.u1 - c.u0)),
                                         c.h / (c.texH * std::fabs(c.v1 - c.v0)));
            *cut = !vertices.empty();
            for (const SDL_Vertex& v : vertices)
                *cut = *cut && v.position.x >= -texel && v.position.x <= kTargetW + texel &&
                       v.position.y >= -texel && v.position.y <= kTargetH + texel;
        }
    } else {
        vertices.assign(q, q + 4);
        // Two triangles sharing the diagonal from bottom-right (1) to top-left (3).
        indices = {0, 1, 3, 3, 1, 2};
    }
    if (!indices.empty())
        SDL_RenderGeometry(r, tex, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    // Flushes queued drawing into the surface; its pixels are read directly below.
    SDL_RenderPresent(r);
    std::vector<uint32_t> out(static_cast<size_t>(kTargetW) * kTargetH);
    // Goes row by row because the surface's pitch may be wider than the 768 * 4 bytes of a row.
    for (int y = 0; y < kTargetH; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * kTargetW],
                    static_cast<const uint8_t*>(target->pixels) + y * target->pitch, kTargetW * 4);
    // The texture goes before the renderer that made it, and the surface last, since the renderer
    // draws into it and does not own it.
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return out;
}

TEST_P(ClippedCopy, DrawsWhatTheWholeCopyDrew) {
    const CopyCase& c = GetParam();
    const std::vector<uint32_t> whole = Draw(c, false);
    bool wasCut = false;
    const std::vector<uint32_t> cut = Draw(c, true, &wasCut);
    EXPECT_EQ(wasCut, c.cut);
    // A pixel that differs shows a texel within one of the texel its centre
    // falls on in the picture's own mapping.
    const std::vector<uint32_t> texels = Texels(c);
    // Maps the pixel's centre back to a texel and accepts its 3 by 3 neighbourhood. In
    // grown_twice_across_top, row 0 gives (0.5 + 50) / 200 * 100 = 25.25, so texel rows 24 to 26
    // pass. A pixel left black by the cut copy alone matches no texel unless the noise happens to
    // hold black there.
    auto nearby = [&](int x, int y, uint32_t colour) {
        const double tx = (c.u0 + (c.u1 - c.u0) * (x + 0.5 - c.x) / c.w) * c.texW;
        const double ty = (c.v0 + (c.v1 - c.v0) * (y + 0.5 - c.y) / c.h) * c.texH;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int sx = static_cast<int>(std::floor(tx)) + dx;
                const int sy = static_cast<int>(std::floor(ty)) + dy;
                // At the picture's border part of the neighbourhood lies outside the texture and
                // must not be indexed.
                if (sx >= 0 && sy >= 0 && sx < c.texW && sy < c.texH &&
                    texels[static_cast<size_t>(sy) * c.texW + sx] == colour)
                    return true;
            }
        return false;
    };
    int differing = 0, farOff = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == cut[i]) continue;
        const int x = static_cast<int>(i % kTargetW), y = static_cast<int>(i / kTargetW);
        // The scan runs row by row, so this keeps the topmost difference, leftmost in its row, for
        // the failure message.
        if (differing++ == 0) {
            firstX = x;
            firstY = y;
        }
        farOff += !nearby(x, y, cut[i]);
    }
    if (c.exact) {
        EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
    }
    // Holds for inexact cases too: their texel edges may shift, but by no more than one texel.
    EXPECT_EQ(farOff, 0) << "first difference at " << firstX << "," << firstY;
}

// The cut cases marked exact scale by 0.5, 1 or 2; the cut ones at other scales are inexact, and
// the uncut ones must all match exactly. Names become test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedCopy,
    ::testing::Values(
        CopyCase{"mask_over_the_screen", 3200, 3200, -1216, -1088, 3200, 3200, 0, 0, 1, 1, true, true},
        CopyCase{"mask_scaled_up", 1600, 1600, -1216.5f, -1088.25f, 3200, 3200, 0, 0, 1, 1, true, true},
        CopyCase{"shrunk_across_left", 900, 700, -300, 100, 600, 466, 0, 0, 1, 1, false, true},
        CopyCase{"grown_across_right_and_bottom", 120, 90, 500, 800, 420, 315, 0, 0, 1, 1, false, true},
        CopyCase{"fraction_across_top", 256, 256, 100.4f, -77.7f, 333.3f, 290.1f, 0, 0, 1, 1, false, true},
        CopyCase{"atlas_cell_across_left", 2048, 2048, -45, 300, 256, 256, 0.5f, 0.25f,
                 0.625f, 0.375f, true, true},
        CopyCase{"mirrored_across_right", 300, 300, 700, 10, 200, 200, 1, 0, 0, 1, false, true},
        CopyCase{"mirrored_whole_scale_across_right", 300, 300, 650.5f, 10, 300, 300, 1, 0, 0, 1, true, true},
        CopyCase{"shrunk_by_a_fraction_across_all", 2000, 2500, -301.3f, -402.6f, 1377.7f, 1777.1f,
                 0, 0, 1, 1, true, false},
        CopyCase{"shrunk_mirrored_across_bottom", 1000, 1000, 100, 900, 500, 500, 1, 1, 0, 0, true, true},
        CopyCase{"shrunk_a_little_across_left", 1000, 500, -77, 20, 997, 499, 0, 0, 1, 1, false, true},
        CopyCase{"mask_at_a_fraction_over_the_screen", 512, 512, -1411, -726.4f, 3200, 3200, 0, 0,
                 1, 1, true, false},
        CopyCase{"wide_strip_far_beyond", 64, 8, -9000.5f, 500, 20000, 20, 0, 0, 1, 1, true,
                 false},
        CopyCase{"the_guide_mask", 512, 512, -1411, -662, 3200, 3200, 0, 0, 1, 1, true, false},
        CopyCase{"grown_twice_across_top", 100, 100, 300.5f, -50, 200, 200, 0, 0, 1, 1, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
