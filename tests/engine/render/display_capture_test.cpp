// The window <-> screen mapping, letterboxing, and captures of the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;

// Checks how a 768 x 1024 portrait picture is fitted into an output of another shape, how window
// points turn into screen points, and how rectangles of the rendered picture are read back into
// textures and PNG data. The mapping tests need just a Display, while the frame and capture tests
// build on the shared render fixture and its camera, display and renderer. Window y runs down and
// screen y runs up, so the mappings and the captures both hinge on that flip.
struct FitCase {
    int outW, outH;
    SDL_Rect expected;
};

class Letterbox : public ::testing::TestWithParam<FitCase> {};

// The expected rectangles come from the smaller of the two scale factors, with the leftover split
// evenly. For 1920 x 1080 the height decides: 1080 * 768 / 1024 = 810 wide, and (1920 - 810) / 2 =
// 555 is the left bar. For 300 x 1000 the width decides: 400 high, with 300 above and below.
TEST_P(Letterbox, FitsThePortraitReferenceCentred) {
    const FitCase& c = GetParam();
    const SDL_Rect r = Display::FitViewport(c.outW, c.outH, 768, 1024);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Letterbox,
    ::testing::Values(FitCase{768, 1024, {0, 0, 768, 1024}},
                      FitCase{1536, 2048, {0, 0, 1536, 2048}},   // high-DPI
                      FitCase{1000, 1000, {125, 0, 750, 1000}},  // bars left, right
                      FitCase{768, 2048, {0, 512, 768, 1024}},   // bars above, below
                      FitCase{1920, 1080, {555, 0, 810, 1080}},
                      FitCase{300, 1000, {0, 300, 300, 400}}));

TEST(DisplayMapping, WindowPointsMapToBottomLeftScreenCoordinatesAndBack) {
    auto display = Display::Create({.headless = true, .width = 1000, .height = 1000});
    ASSERT_NE(display, nullptr);
    // The screen is the fitted viewport, not the window: a 1000 x 1000 window leaves 750 x 1000
    // for it.
    EXPECT_EQ(display->ScreenWidth(), 750);
    EXPECT_EQ(display->ScreenHeight(), 1000);
    EXPECT_EQ(Screen::Width(), 750);
    // The viewport's bottom-left corner in the window is (125, 1000).
    EXPECT_EQ(display->WindowToScreen({125, 1000}), Vec2(0, 0));
    EXPECT_EQ(display->WindowToScreen({875, 0}), Vec2(750, 1000));
    // The left bar comes off x and y is flipped: 500 - 125 = 375 and 1000 - 250 = 750.
    EXPECT_EQ(display->WindowToScreen({500, 250}), Vec2(375, 750));
    // A point in a bar is still mapped, to x = 60 - 125 = -65 here, so callers have to ask
    // IsOnScreen before using it.
    const Vec2 bar = display->WindowToScreen({60, 500});
    EXPECT_FALSE(display->IsOnScreen(bar)) << "the bars are off the screen";
    EXPECT_EQ(display->ScreenToWindow({375, 750}), Vec2(500, 250));
    // At the reference size there are no bars, so what remains is the flip: y = 20 becomes 1024 -
    // 20 = 1004.
    ASSERT_TRUE(display->ResizeHeadless(768, 1024));
    EXPECT_EQ(display->WindowToScreen({0, 1024}), Vec2(0, 0));
    EXPECT_EQ(display->WindowToScreen({10, 20}), Vec2(10, 1004));
}

TEST(DisplayMapping, WindowedDisplayOpensUnderTheDummyDriver) {
    // Tests run with SDL_VIDEODRIVER=dummy: a real window and renderer path
    // without a screen.
    ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "dummy");
    auto display = Display::Create({.headless = false, .width = 600, .height = 600});
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->IsHeadless());
    EXPECT_EQ(display->WindowWidth(), 600);
    // The same fit as in headless mode: 600 * 3 / 4 = 450 wide, with (600 - 450) / 2 = 75 on each
    // side.
    EXPECT_EQ(display->Viewport().w, 450);
    EXPECT_EQ(display->Viewport().x, 75);
    EXPECT_EQ(display->WindowToScreen({75, 600}), Vec2(0, 0));
}

class LetterboxedFrame : public test::RenderFixture {
  protected:
    // The size is set in the constructor because gtest runs it before SetUp.
    LetterboxedFrame() {
        width_ = 1000;
        height_ = 1000;
    }
};

TEST_F(LetterboxedFrame, CameraFillsTheViewportAndTheBarsStayBlack) {
    camera_->backgroundColor = Color(0, 0, 1, 1);
    AddSprite("centre", test::SolidTexture(100, 100, kRed));
    Frame();
    // The frame holds the viewport alone, so x = 375 is its middle and the bars cannot be seen
    // through At.
    EXPECT_EQ(frame_->Width(), 750);
    // 10.24 units over 1000 pixels; the sprite is a unit wide around the centre.
    EXPECT_NEAR(camera_->PixelsPerUnit(), 1000 / 10.24, 1e-3);
    // The sprite is about 98 pixels high around y = 500, so it ends near 549 and the sample at 600
    // sees the background.
    EXPECT_EQ(At(375, 500), kRed);
    EXPECT_EQ(At(375, 600), kBlue);
    // Whole output, bars included (SDL reads only inside its viewport).
    SDL_RenderSetViewport(display_->GetRenderer(), nullptr);
    Rgba8 px[2];
    // In window pixels the viewport covers x from 125 to 874, so 10 lies in the left bar and 200
    // in the blue background, well left of the sprite.
    SDL_Rect left{10, 500, 1, 1}, inside{200, 500, 1, 1};
    SDL_RenderReadPixels(display_->GetRenderer(), &left, SDL_PIXELFORMAT_RGBA32, &px[0], 4);
    SDL_RenderReadPixels(display_->GetRenderer(), &inside, SDL_PIXELFORMAT_RGBA32, &px[1], 4);
    EXPECT_EQ(px[0], kBlack);
    EXPECT_EQ(px[1], kBlue);
}

// The tests built on this call Capture without drawing a frame first, so a capture has to render
// the scene itself.
class Capture : public test::RenderFixture {
  protected:
    void SetUp() override {
        test::RenderFixture::SetUp();
        // A 100 x 100 red square in the screen's bottom-left corner, a green
        // one in its top-right corner.
        AddSprite("bl", test::SolidTexture(100, 100, kRed), {-3.84f + 0.5f, -5.12f + 0.5f, 0});
        // At 100 pixels per unit the screen is 7.68 x 10.24 units, so its edges lie at 3.84 and
        // 5.12. Moving the centre in by half a unit puts the square's sides exactly on them.
        AddSprite("tr", test::SolidTexture(100, 100, kGreen), {3.84f - 0.5f, 5.12f - 0.5f, 0});
    }
};

TEST_F(Capture, ReadsTheRectangleWithTheOriginAtTheBottomLeft) {
    // The lower 100 of these 200 rows are the red square and the upper 100 are empty. Rectangles
    // count y from the bottom, but texture rows count from the top.
    TexturePtr shot = render_->Capture({0, 0, 100, 200});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), 100);
    EXPECT_EQ(shot->Height(), 200);
    EXPECT_EQ(shot->GetPixel(50, 199), kRed) << "the last row is the bottom of the screen";
    EXPECT_EQ(shot->GetPixel(50, 0), kBlack) << "the first row is the top";
    // 768 - 50 = 718 and 1024 - 50 = 974, so this is the top-right corner and lies wholly inside
    // the green square.
    TexturePtr corner = render_->Capture({718, 974, 50, 50});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetPixel(0, 0), kGreen);
    EXPECT_EQ(corner->GetPixel(49, 49), kGreen);
}

struct ClampCase {
    Rect asked;
    int w, h;
    Rgba8 firstPixel;
};

// Capture is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CaptureClamp : public Capture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CaptureClamp, KeepsOnlyThePartOnScreen) {
    TexturePtr shot = render_->Capture(GetParam().asked);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), GetParam().w);
    EXPECT_EQ(shot->Height(), GetParam().h);
    EXPECT_EQ(shot->GetPixel(0, 0), GetParam().firstPixel);
}

// The size is what remains after clipping: from 700 to 768 is 68 wide, and from 1000 to 1024 is 24
// high. The fractional rectangle has to stay 20 x 20 and not grow to 21 by rounding its edges
// outwards.
INSTANTIATE_TEST_SUITE_P(Rects, CaptureClamp,
                         ::testing::Values(ClampCase{{-50, -50, 100, 100}, 50, 50, kRed},
                                           ClampCase{{700, 1000, 200, 200}, 68, 24, kGreen},
                                           ClampCase{{-10, -10, 2000, 2000}, 768, 1024, kBlack},
                                           ClampCase{{10.4f, 10.6f, 20, 20}, 20, 20, kRed}));

TEST_F(Capture, ReportsARectangleOffTheScreen) {
    LogCapture log;
    // One rectangle starts beyond the 768-pixel width and the other has no width; both give a null
    // texture instead of an empty one.
    EXPECT_EQ(render_->Capture({800, 0, 50, 50}), nullptr);
    EXPECT_EQ(render_->Capture({10, 10, 0, 10}), nullptr);
    EXPECT_TRUE(log.Contains("outside the screen"));
}

TEST_F(Capture, MatchesTheDrawnFrameAndLeavesItAlone) {
    Frame();
    TexturePtr shot = render_->CaptureFullScreen();
    ASSERT_NE(shot, nullptr);
    // The sizes are asserted first because std::equal reads as many bytes from the second range as
    // the first one has.
    ASSERT_EQ(shot->Width(), frame_->Width());
    ASSERT_EQ(shot->Height(), frame_->Height());
    EXPECT_TRUE(std::equal(shot->Pixels(), shot->Pixels() + 768 * 1024 * 4, frame_->Pixels()));
    TexturePtr after = display_->ReadPixels({0, 0, 768, 1024});
    EXPECT_TRUE(std::equal(after->Pixels(), after->Pixels() + 768 * 1024 * 4, frame_->Pixels()))
        << "the capture drew off-screen";
}

TEST_F(Capture, EncodesToPngInMemoryAndOnDisk) {
    TexturePtr shot = render_->Capture({0, 0, 120, 110});
    ASSERT_NE(shot, nullptr);
    const std::vector<uint8_t> png = shot->EncodePng();
    ASSERT_GT(png.size(), 8u);
    // A PNG starts with an eight-byte signature whose second byte is the letter P.
    EXPECT_EQ(png[1], 'P');
    TexturePtr back = Texture::LoadMemory(png.data(), png.size(), "back");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Width(), 120);
    // PNG is lossless, so all 120 * 110 * 4 bytes must come back unchanged.
    EXPECT_TRUE(std::equal(back->Pixels(), back->Pixels() + 120 * 110 * 4, shot->Pixels()));

    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("render_capture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "20240305140709.png").string();
    ASSERT_TRUE(shot->SavePng(path));
    TexturePtr file = Texture::LoadFile(path);
    ASSERT_NE(file, nullptr);
    // The red square fills columns 0 to 99 and rows 10 to 109 of this 110-row picture, so (5, 105)
    // is inside it and (115, 0) outside.
    EXPECT_EQ(file->GetPixel(5, 105), kRed);
    EXPECT_EQ(file->GetPixel(115, 0), kBlack);
    std::filesystem::remove_all(dir);

    LogCapture log;
    // The directory was just removed, so this path has no parent. SavePng must report that with
    // false and a log line, not create the directories.
    EXPECT_FALSE(shot->SavePng((dir / "missing" / "x.png").string()));
    EXPECT_TRUE(log.Contains("cannot write"));
}

}  // namespace
}  // namespace engine
