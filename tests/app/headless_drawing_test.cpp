// A headless run draws only when the screen is read: between frames the
// renderer's own target stays undrawn, while a screenshot still shows the
// scene; --draw-every-frame draws every frame as a window would.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/engine_demo.h"
#include "automation_test_support.h"
#include "engine/render/texture.h"

namespace app {
namespace {

// The pixel of the renderer's target at a window point, as the last frame left it.
engine::Rgba8 TargetPixel(Program& program, int x, int y) {
    engine::Rgba8 p{};
    SDL_Rect r{x, y, 1, 1};
    SDL_Renderer* renderer = program.GetDisplay()->GetRenderer();
    SDL_SetRenderTarget(renderer, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, &p, 4), 0) << SDL_GetError();
    return p;
}

bool IsSun(engine::Rgba8 p) { return p.r > 200 && p.g > 150 && p.b < 120; }

class HeadlessDrawing : public test::ProgramFixture {};

class EveryFrameDrawing : public test::ProgramFixture {
    void Adjust(Options& o) override { o.drawEveryFrame = true; }
};

TEST_F(HeadlessDrawing, FramesAreNotDrawnButAScreenshotShowsTheScene) {
    Ok(R"({"cmd":"wait","seconds":0.1})");
    const int x = kDemoDiscs[1].x + 15, y = kDemoDiscs[1].y + 15;
    EXPECT_FALSE(IsSun(TargetPixel(*program_, x, y))) << "no frame was drawn";
    const std::string file = (dataDir_ / "shot.png").string();
    Ok(R"({"cmd":"screenshot","file":")" + file + R"("})");
    auto shot = engine::Texture::LoadFile(file);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(IsSun(shot->GetPixel(x, y))) << "the picture asked for is drawn";
}

TEST_F(EveryFrameDrawing, EveryFrameIsDrawn) {
    Ok(R"({"cmd":"wait","seconds":0.1})");
    EXPECT_TRUE(IsSun(TargetPixel(*program_, kDemoDiscs[1].x + 15, kDemoDiscs[1].y + 15)));
}

}  // namespace
}  // namespace app
