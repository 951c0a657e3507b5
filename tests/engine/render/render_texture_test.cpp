// Render textures: exact blending, quads, triangles, clipping to the buffer,
// and the GPU copy following CPU changes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/blend.h"
#include "engine/render/render_texture.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// One row of the blend table. The colours are unpremultiplied 8-bit RGBA, and a factor is a
// channel divided by 255.
struct BlendCase {
    // Serves as the printed parameter and as the suffix of the generated test name, so it must be
    // unique and hold just letters, digits and underscores.
    const char* name;
    BlendMode mode;
    Rgba8 src, dst, expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BlendCase; without it a failure would dump the struct as raw bytes.
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class BlendTable : public ::testing::TestWithParam<BlendCase> {};

// Runs each row through the quad rasteriser and through BlendPixel, so the two paths are held to
// the same rounding. The quad covers pixel (1, 1) alone in a 4 x 4 buffer filled with the
// destination colour.
TEST_P(BlendTable, OnePixelQuadBlendsExactly) {
    const BlendCase& c = GetParam();
    RenderTexture rt(4, 4);
    rt.Clear(c.dst);
    Texture src(1, 1, "src", c.src);
    rt.DrawQuad(src, Rect(0, 0, 1, 1), Rect(1, 1, 1, 1), c.mode);
    EXPECT_EQ(rt.ReadPixel(1, 1), c.expected);
    EXPECT_EQ(rt.ReadPixel(0, 0), c.dst) << "only the covered pixel changes";
    EXPECT_EQ(BlendPixel(c.src, c.dst, c.mode), c.expected);
}

// Expected values are rounded to 8 bits and capped at 255. Normal: red 255 x 128/255 = 128, blue
// 255 x 127/255 = 127, and alpha 128 + 127 = 255, so source alpha isn't scaled by itself. Additive
// keeps the destination alpha of 200, while the explicit factors 5 and 1 blend alpha too: 64 x
// 64/255 + 40 = 56. The eraser row scales all four channels by 55/255, which turns alpha 255 into
// 55.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendTable,
    ::testing::Values(
        BlendCase{
            "normal", BlendMode::Normal(), {255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},
        BlendCase{"additive",
                  BlendMode::Additive(),
                  {100, 50, 200, 128},
                  {100, 100, 100, 200},
                  {150, 125, 200, 200}},
        BlendCase{"multiply",
                  BlendMode::Multiply(),
                  {128, 255, 0, 255},
                  {200, 100, 50, 255},
                  {100, 100, 0, 255}},
        BlendCase{"one_one_saturates",
                  BlendMode::Factors(BlendFactor::One, BlendFactor::One),
                  {200, 100, 0, 100},
                  {100, 200, 50, 200},
                  {255, 255, 50, 255}},
        // The painters' pen modes, by their material numbers.
        BlendCase{"src_alpha_one",
                  BlendMode::Factors(BlendFactorFromNumber(5), BlendFactorFromNumber(1)),
                  {255, 255, 255, 64},
                  {10, 20, 30, 40},
                  {74, 84, 94, 56}},
        BlendCase{"eraser_zero_one_minus_src_alpha",
                  BlendMode::Factors(BlendFactorFromNumber(0), BlendFactorFromNumber(10)),
                  {90, 80, 70, 200},
                  {10, 20, 30, 255},
                  {2, 4, 6, 55}},
        BlendCase{"copy", BlendMode::Copy(), {1, 2, 3, 4}, {200, 200, 200, 200}, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// 10 is accepted, while its neighbour 11 and the negative -1 both fall back to One and clear the
// flag, so a caller that passes no flag still gets a usable factor.
TEST(BlendFactors, MaterialNumbersOutsideTheTableAreRejected) {
    bool ok = true;
    EXPECT_EQ(BlendFactorFromNumber(10, &ok), BlendFactor::OneMinusSrcAlpha);
    EXPECT_TRUE(ok);
    EXPECT_EQ(BlendFactorFromNumber(11, &ok), BlendFactor::One);
    EXPECT_FALSE(ok);
    EXPECT_EQ(BlendFactorFromNumber(-1, &ok), BlendFactor::One);
    EXPECT_FALSE(ok);
}

TEST(RenderTextureQuad, MapsSourceRegionScaledTintedAndMirrored) {
    // A 2 x 2 source: red green / blue white (rows from the top).
    Texture src(2, 2, "quad");
    src.SetPixel(0, 0, kRed);
    src.SetPixel(1, 0, kGreen);
    src.SetPixel(0, 1, kBlue);
    src.SetPixel(1, 1, kWhite);
    RenderTexture rt(8, 8);
    rt.Clear(kBlack);
    // Each source pixel fills a 2 x 2 block. Target pixel 1 has its centre at 1.5, which maps to
    // 1.5 / 4 x 2 = 0.75 and so to source column 0; pixel 3 maps to 1.75 and so to column 1.
    rt.DrawQuad(src, Rect(0, 0, 2, 2), Rect(0, 0, 4, 4), BlendMode::Copy());
    EXPECT_EQ(rt.ReadPixel(0, 0), kRed);
    EXPECT_EQ(rt.ReadPixel(1, 1), kRed);
    EXPECT_EQ(rt.ReadPixel(3, 0), kGreen);
    EXPECT_EQ(rt.ReadPixel(0, 3), kBlue);
    EXPECT_EQ(rt.ReadPixel(3, 3), kWhite);
    EXPECT_EQ(rt.ReadPixel(4, 4), kBlack);

    // Only the right column of the source, mirrored left-right, into 2 x 2.
    rt.DrawQuad(src, Rect(1, 0, 1, 2), Rect(6, 6, -2, 2), BlendMode::Copy());
    // A width of -2 starting at x = 6 covers columns 4 and 5, not 6 and 7. The source column is
    // green above white, so row 6 is green and row 7 white.
    EXPECT_EQ(rt.ReadPixel(4, 6), kGreen);
    EXPECT_EQ(rt.ReadPixel(5, 7), kWhite);

    // Tint multiplies each sample: (200,100,50) x (128,255,255) -> (100,100,50).
    Texture warm(1, 1, "warm", {200, 100, 50, 255});
    rt.DrawQuad(warm, Rect(0, 0, 1, 1), Rect(7, 0, 1, 1), BlendMode::Normal(),
                {128, 255, 255, 255});
    // The source and the tint are both opaque, so Normal blending lets nothing of the black
    // background through and the tinted colour arrives exact.
    EXPECT_EQ(rt.ReadPixel(7, 0), (Rgba8{100, 100, 50, 255}));
}

TEST(RenderTextureQuad, CoversPixelsByTheirCentresAndClipsToTheBuffer) {
    RenderTexture rt(6, 6);
    rt.Clear(kBlack);
    Texture red(1, 1, "red", kRed);
    // [1.4, 3.6) covers the centres 1.5, 2.5 and 3.5 -> pixels 1..3.
    rt.DrawQuad(red, Rect(0, 0, 1, 1), Rect(1.4f, 1.4f, 2.2f, 2.2f), BlendMode::Copy());
    EXPECT_EQ(rt.ReadPixel(0, 0), kBlack);
    EXPECT_EQ(rt.ReadPixel(1, 1), kRed);
    EXPECT_EQ(rt.ReadPixel(3, 3), kRed);
    // Must be read before the next quad, which covers this pixel as well.
    EXPECT_EQ(rt.ReadPixel(4, 4), kBlack);
    // Mostly outside: the part inside is drawn, nothing else is touched.
    rt.DrawQuad(red, Rect(0, 0, 1, 1), Rect(-100, 4, 105, 1000), BlendMode::Copy());
    // The quad's right edge is -100 + 105 = 5, so columns 0 to 4 are covered, and column 5, with
    // its centre at 5.5, stays black.
    EXPECT_EQ(rt.ReadPixel(0, 5), kRed);
    EXPECT_EQ(rt.ReadPixel(4, 5), kRed);
    EXPECT_EQ(rt.ReadPixel(5, 5), kBlack);
    EXPECT_EQ(rt.ReadPixel(-1, 5), Rgba8{}) << "reads outside are transparent black";
}

// The diagonal from (2, 2) to (6, 6) runs exactly through pixel centres such as (2.5, 2.5). If
// both triangles claimed those pixels, half-transparent white over black would reach about 192
// there instead of 128, a visible seam.
TEST(RenderTextureTriangles, SharedEdgeOfTwoTrianglesIsBlendedOnce) {
    RenderTexture rt(8, 8);
    rt.Clear(kBlack);
    const Rgba8 half{255, 255, 255, 128};
    const std::vector<RasterVertex> quad = {
        {{2, 2}, half}, {{6, 2}, half}, {{6, 6}, half}, {{2, 6}, half}};
    const std::vector<int> idx = {0, 1, 2, 2, 3, 0};
    rt.DrawTriangles(quad, idx);
    const Rgba8 once = BlendPixel(half, kBlack, BlendMode::Normal());
    // Checks the whole buffer, so a gap on the diagonal, a double blend and a spill past the
    // square would all show up, with the pixel named in the message.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
            EXPECT_EQ(rt.ReadPixel(x, y), inside ? once : kBlack) << x << "," << y;
        }
}

TEST(RenderTextureTriangles, InterpolatesColoursSamplesTexturesAndClips) {
    RenderTexture rt(10, 10);
    rt.Clear(Rgba8{0, 0, 0, 0});
    // A triangle far larger than the buffer, either winding: every pixel.
    const std::vector<RasterVertex> big = {
        {{-50, -50}, kGreen}, {{-50, 200}, kGreen}, {{200, -50}, kGreen}};
    // With an empty index list the vertices are taken in order as a triangle. This one winds the
    // opposite way to the triangles below, so neither winding may be culled.
    rt.DrawTriangles(big, {}, nullptr, BlendMode::Copy());
    EXPECT_EQ(rt.ReadPixel(0, 0), kGreen);
    EXPECT_EQ(rt.ReadPixel(9, 9), kGreen);

    // Red at the left edge, blue at the right: a horizontal ramp.
    const std::vector<RasterVertex> ramp = {
        {{0, 0}, kRed}, {{10, 0}, kBlue}, {{10, 10}, kBlue}, {{0, 10}, kRed}};
    rt.DrawTriangles(ramp, std::vector<int>{0, 1, 2, 2, 3, 0}, nullptr, BlendMode::Copy());
    // Colours are taken at pixel centres. Column 0 lies at 0.5 of 10, giving red 255 x 0.95 = 242
    // and blue 13; column 5 gives red 255 x 0.45 = 115 and blue 140. The bounds leave room for
    // rounding.
    const Rgba8 left = rt.ReadPixel(0, 5), mid = rt.ReadPixel(5, 5), right = rt.ReadPixel(9, 5);
    EXPECT_GT(left.r, 230);
    EXPECT_LT(left.b, 25);
    EXPECT_NEAR(mid.r, 115, 3);  // centre 5.5 of 10
    EXPECT_NEAR(mid.b, 140, 3);
    EXPECT_LT(right.r, 25);

    // A textured triangle multiplies the sample by the vertex colour.
    Texture pen(1, 1, "pen", {200, 200, 200, 255});
    const Rgba8 tint{255, 128, 0, 255};
    const std::vector<RasterVertex> tri = {{{0, 0}, tint}, {{10, 0}, tint}, {{0, 10}, tint}};
    rt.DrawTriangles(tri, {}, &pen, BlendMode::Copy());
    // 200 x 255/255 = 200, 200 x 128/255 = 100 and 200 x 0 = 0, the same product as a quad's tint.
    EXPECT_EQ(rt.ReadPixel(1, 1), (Rgba8{200, 100, 0, 255}));

    // Wholly outside and degenerate triangles draw nothing.
    const Rgba8 before = rt.ReadPixel(9, 9);
    const std::vector<RasterVertex> away = {
        {{20, 20}, kWhite}, {{30, 20}, kWhite}, {{20, 30}, kWhite}};
    // All three corners lie on y = 9, so the area is zero; the rasteriser has to skip it rather
    // than divide by that area.
    const std::vector<RasterVertex> flat = {{{0, 9}, kWhite}, {{10, 9}, kWhite}, {{5, 9}, kWhite}};
    rt.DrawTriangles(away);
    rt.DrawTriangles(flat);
    EXPECT_EQ(rt.ReadPixel(9, 9), before);
}

TEST(RenderTextureResize, ClearsToTransparentAndBlitCopiesScaled) {
    RenderTexture rt(2, 2);
    rt.Clear(kRed);
    rt.Resize(4, 3);
    // The size is checked first because a read outside the buffer also gives Rgba8{}, which would
    // make the pixel check below pass for a buffer that never grew.
    EXPECT_EQ(rt.Width(), 4);
    EXPECT_EQ(rt.Height(), 3);
    EXPECT_EQ(rt.ReadPixel(3, 2), Rgba8{});
    Texture left(2, 1, "lr");
    left.SetPixel(0, 0, kBlue);
    left.SetPixel(1, 0, {0, 255, 0, 10});
    // Blit stretches the source over the whole target: each of the two columns fills two of the
    // four, and the single row fills all three rows. Alpha 10 comes through unchanged, where a
    // Normal blend would have faded the green.
    rt.Blit(left);
    EXPECT_EQ(rt.ReadPixel(1, 2), kBlue);
    EXPECT_EQ(rt.ReadPixel(2, 0), (Rgba8{0, 255, 0, 10})) << "blit copies, no blending";
}

class RenderTextureOnScreen : public test::RenderFixture {};

TEST_F(RenderTextureOnScreen, ChangesReachTheScreenOnTheNextFrame) {
    // At 100 pixels a unit the canvas is one unit wide and spans -0.5 to 0.5 around the world
    // origin. The sprite shares this texture, so later drawing needs no new sprite.
    auto rt = RenderTexture::Create(100, 100, "canvas");
    rt->Clear(kRed);
    AddSprite("canvas", rt);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);
    // Red has already been drawn in a frame by now, so a renderer that kept its first copy of the
    // pixels would fail here.
    rt->Clear(kGreen);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    // Painting near the top-left of the buffer shows at the sprite's top-left.
    Texture blue(1, 1, "b", kBlue);
    rt->DrawQuad(blue, Rect(0, 0, 1, 1), Rect(0, 0, 10, 10), BlendMode::Copy());
    Frame();
    // This point is 5 pixels in from the sprite's left and top edges, so it shows canvas pixel (5,
    // 5), inside the 10 x 10 blue square. The opposite corner shows about (95, 95), still green,
    // which proves that the picture isn't flipped.
    EXPECT_EQ(AtWorld(-0.45f, 0.45f), kBlue);
    EXPECT_EQ(AtWorld(0.45f, -0.45f), kGreen);
}

}  // namespace
}  // namespace engine
