// Decoded pictures let their pixels go once the renderer has its copy, and
// every later reader, writer or new renderer copy sees the same pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

// At 8 the largest coordinate is 7, and Expected's 7 * 30 = 210 still fits a byte; from a side of
// 10 on, 9 * 30 = 270 would wrap.
constexpr int kSize = 8;

// Red follows x and green follows y, so a swapped axis or a shifted row shows up as a wrong
// colour: (5, 2) is (150, 60, 200, 255), while (2, 5) is (60, 150, 200, 255).
Rgba8 Expected(int x, int y) {
    return {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 30), 200, 255};
}

// Goes through the encoder so that LoadMemory yields a decoded picture; a Texture filled by hand
// keeps its pixels after upload, as MadeTexture checks.
std::vector<uint8_t> Png() {
    auto t = std::make_shared<Texture>(kSize, kSize, "source");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) t->SetPixel(x, y, Expected(x, y));
    return t->EncodePng();
}

// What a software renderer shows of the texture copied 1:1 to its corner.
Rgba8 Drawn(SDL_Renderer* r, Texture& t, int x, int y) {
    // The surface keeps what the previous call drew. Clearing to transparent black means a copy
    // that fails reads as (0, 0, 0, 0), which matches no expected colour.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_Texture* tex = t.GetSdlTexture(r);
    // Without blending the texels replace the target, alpha included, so the bytes read back are
    // the texture's own.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{0, 0, kSize, kSize};
    SDL_RenderCopy(r, tex, nullptr, &dst);
    Rgba8 out{};
    const SDL_Rect at{x, y, 1, 1};
    // RGBA32 is r, g, b, a in memory on either byte order; the pitch of 4 is one row of one pixel.
    SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGBA32, &out, 4);
    return out;
}

struct Renderer {
    Renderer() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Renderer() {
        // SDL_DestroyRenderer also frees the renderer's textures, so the copies held by Texture go
        // first. The surface goes last because the renderer draws into it.
        Texture::ReleaseAllFor(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

struct FirstUse {
    const char* name;
    // What happens to the uploaded picture; then it is drawn again.
    std::function<void(Texture&, Renderer&)> use;
    bool pixelsKept;   // on the CPU after the use and another upload
    Rgba8 at33;        // pixel (3, 3) afterwards, read and drawn
};

// Lets gtest name a failing case instead of dumping the bytes of the struct.
void PrintTo(const FirstUse& c, std::ostream* os) { *os << c.name; }

class DecodedTexture : public ::testing::TestWithParam<FirstUse> {};

TEST_P(DecodedTexture, LetsItsPixelsGoUntilSomethingNeedsThem) {
    const FirstUse& c = GetParam();
    const std::vector<uint8_t> png = Png();
    ASSERT_FALSE(png.empty());
    auto t = Texture::LoadMemory(png.data(), png.size(), "page");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->HasCpuPixels());
    auto r = std::make_unique<Renderer>();
    EXPECT_EQ(Drawn(r->renderer, *t, 5, 2), Expected(5, 2));
    EXPECT_FALSE(t->HasCpuPixels()) << "the renderer holds the only copy";
    c.use(*t, *r);
    // Only (3, 3) is ever written by a case; (6, 1) shows that the rest of the picture survived.
    EXPECT_EQ(Drawn(r->renderer, *t, 3, 3), c.at33);
    EXPECT_EQ(Drawn(r->renderer, *t, 6, 1), Expected(6, 1));
    // Checked before the GetPixel calls below, since a read brings the pixels back to the CPU and
    // would hide the answer.
    EXPECT_EQ(t->HasCpuPixels(), c.pixelsKept);
    EXPECT_EQ(t->GetPixel(3, 3), c.at33);
    EXPECT_EQ(t->GetPixel(1, 6), Expected(1, 6));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodedTexture,
    ::testing::Values(
        FirstUse{"only_drawn", [](Texture&, Renderer&) {}, false, Expected(3, 3)},
        FirstUse{"read_by_an_effect",
                 [](Texture& t, Renderer&) { EXPECT_EQ(t.GetPixel(4, 4), Expected(4, 4)); },
                 true, Expected(3, 3)},
        FirstUse{"read_whole",
                 [](Texture& t, Renderer&) {
                     // Rows are packed at 4 bytes a pixel: (2 * 8 + 7) * 4 = 92 is the red byte of
                     // (7, 2), which is 210.
                     EXPECT_EQ(t.Pixels()[(2 * kSize + 7) * 4], Expected(7, 2).r);
                 },
                 true, Expected(3, 3)},
        FirstUse{"written",
                 [](Texture& t, Renderer&) { t.SetPixel(3, 3, Rgba8{1, 2, 3, 255}); }, true,
                 Rgba8{1, 2, 3, 255}},
        FirstUse{"read_then_done",
                 [](Texture& t, Renderer&) {
                     EXPECT_EQ(t.GetPixel(4, 4), Expected(4, 4));
                     // The picture was read but not changed, so the pixels can be let go again.
                     t.DoneReading();
                     EXPECT_FALSE(t.HasCpuPixels());
                 },
                 false, Expected(3, 3)},
        FirstUse{"written_then_done",
                 [](Texture& t, Renderer&) {
                     t.SetPixel(3, 3, Rgba8{1, 2, 3, 255});
                     t.DoneReading();  // its own pixels now: they stay
                 },
                 true, Rgba8{1, 2, 3, 255}},
        FirstUse{"unloaded",
                 [](Texture& t, Renderer&) {
                     t.Unload();
                     EXPECT_FALSE(t.HasCpuPixels());
                 },
                 false, Expected(3, 3)},
        FirstUse{"new_renderer",
                 [](Texture&, Renderer& r) {
                     // The new renderer is stored in the same struct, so later draws use it and
                     // the destructor frees it. It starts without a copy of the picture, and the
                     // CPU holds none either.
                     Texture::ReleaseAllFor(r.renderer);
                     SDL_DestroyRenderer(r.renderer);
                     r.renderer = SDL_CreateSoftwareRenderer(r.surface);
                 },
                 false, Expected(3, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels given by the constructor were not decoded from a picture, so neither DoneReading nor
// Unload may drop them.
TEST(MadeTexture, KeepsItsPixelsAfterUploadAndUnload) {
    auto t = std::make_shared<Texture>(kSize, kSize, "made", Rgba8{9, 8, 7, 255});
    Renderer r;
    EXPECT_EQ(Drawn(r.renderer, *t, 1, 1), (Rgba8{9, 8, 7, 255}));
    t->DoneReading();
    t->Unload();
    EXPECT_TRUE(t->HasCpuPixels());
    EXPECT_EQ(Drawn(r.renderer, *t, 1, 1), (Rgba8{9, 8, 7, 255}));
}

}  // namespace
}  // namespace engine
