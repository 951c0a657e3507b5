// The engine demo's headless picture: what each of its parts must put on
// screen (positions from app/engine_demo.h, 768 x 1024 window pixels,
// top-left origin).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/engine_demo.h"
#include "child_process.h"
#include "engine/render/texture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using engine::Rgba8;

// Inclusive limits for each channel, written as red low, red high, then green, then blue: {30, 50,
// 140, 160, 200, 220} accepts (40, 150, 210) and rejects (51, 150, 210). Alpha is not compared.
struct Bounds {
    int rMin, rMax, gMin, gMax, bMin, bMax;
    bool Holds(Rgba8 p) const {
        return p.r >= rMin && p.r <= rMax && p.g >= gMin && p.g <= gMax && p.b >= bMin &&
               p.b <= bMax;
    }
};

// The program runs once for the whole suite, and the tests only read the picture and log it left.
// Both are static because googletest builds a new fixture object for each test, so ordinary fields
// would not carry over.
class EngineDemoPicture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/coralcove-demo-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        const std::string shot = (dir_ / "demo.png").string();
        const RunResult run = RunToEnd({"--engine-demo", "--headless", "--frames", "3", "--seed",
                                        "1", "--screenshot", shot, "--data-dir",
                                        (dir_ / "data").string()},
                                       (dir_ / "stderr.txt").string());
        ASSERT_EQ(run.status, 0);
        picture_ = engine::Texture::LoadFile(shot);
        // The log is read now because teardown deletes the folder, and the glyph test searches the
        // text.
        std::ifstream err(dir_ / "stderr.txt");
        std::stringstream all;
        all << err.rdbuf();
        log_ = all.str();
    }
    static void TearDownTestSuite() {
        picture_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // A failed ASSERT in SetUpTestSuite leaves picture_ null, so that is checked before the size.
    // The size matters because the tests read fixed pixel positions.
    void SetUp() override {
        ASSERT_NE(picture_, nullptr);
        ASSERT_EQ(picture_->Width(), 768);
        ASSERT_EQ(picture_->Height(), 1024);
    }
    static Rgba8 At(int x, int y) { return picture_->GetPixel(x, y); }
    // Pixels of a window rectangle that pass `test`.
    static int Count(int x0, int y0, int x1, int y1, const std::function<bool(Rgba8)>& test) {
        int n = 0;
        // x1 and y1 are excluded and nothing is clipped, so callers must stay inside the picture.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    static void ExpectAt(const char* what, int x, int y, Bounds b) {
        const Rgba8 p = At(x, y);
        EXPECT_TRUE(b.Holds(p)) << what << " at (" << x << ", " << y << ") is " << int(p.r) << ", "
                                << int(p.g) << ", " << int(p.b);
    }

    static inline fs::path dir_;
    static inline engine::TexturePtr picture_;
    static inline std::string log_;
};

TEST_F(EngineDemoPicture, SpritesWithGradientShadingAndRims) {
    ExpectAt("sea at the top", 6, 4, {30, 50, 140, 160, 200, 220});
    ExpectAt("sea at the bottom", 6, 1019, {5, 15, 35, 45, 105, 115});
    ExpectAt("coral disc", 170, 170, {220, 255, 90, 150, 70, 130});
    ExpectAt("sun disc", 400, 150, {230, 255, 190, 240, 40, 120});
    ExpectAt("kelp disc", 640, 170, {50, 110, 180, 235, 100, 160});
    // Green tells the rim from the face: 120 to 170 here against 180 to 235 for the disc above, so
    // a flat disc cannot pass both.
    ExpectAt("kelp's darker rim", 618, 218, {40, 80, 120, 170, 70, 110});
    // The highlight: top-left of each disc's centre, nearly white.
    ExpectAt("coral highlight", 150 - 25, 150 - 31, {240, 255, 220, 255, 210, 255});
}

TEST_F(EngineDemoPicture, RadialFillLeavesItsLastThreeTenthsEmpty) {
    const int cx = app::kDemoRadial.x, cy = app::kDemoRadial.y;
    // Red must reach 80 here but stay within 60 at the empty point below, so no pixel fits both.
    const Bounds purple{80, 200, 50, 170, 180, 255};
    ExpectAt("filled: right of the centre", cx + 50, cy, purple);
    ExpectAt("filled: below the centre", cx, cy + 50, purple);
    // With y growing downwards, this point lies about 233 degrees clockwise from the top, 0.65 of
    // a turn, just inside the filled 0.7 (252 degrees).
    ExpectAt("filled: lower left", cx - 40, cy + 30, purple);
    // Clockwise from the top, 0.7 of a turn ends at about 8 o'clock: the
    // upper-left quarter shows the sea.
    ExpectAt("empty: upper left", cx - 45, cy - 45, {0, 60, 60, 160, 120, 230});
}

TEST_F(EngineDemoPicture, EveryLanguageLineHasGlyphs) {
    const auto light = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const int x0 = static_cast<int>(app::kDemoTextX - app::kDemoTextWidth / 2);
    for (int line = 0; line < 12; ++line) {
        const int top = static_cast<int>(app::kDemoTextTop + line * app::kDemoTextLine);
        EXPECT_GT(Count(x0, top, x0 + 300, top + static_cast<int>(app::kDemoTextLine), light), 60)
            << app::kDemoLanguages[line].name << " shows no text";
    }
    // A line missing only some characters can still pass the pixel count, so the log of the whole
    // run is searched too.
    EXPECT_EQ(log_.find("has no glyph"), std::string::npos) << "a script lacks its font";
}

TEST_F(EngineDemoPicture, ScrollViewClipsItsList) {
    // kDemoScroll is the viewport's centre, so half the size leads to its edges.
    const int left = static_cast<int>(app::kDemoScroll.x - app::kDemoScrollSize.x / 2);
    const int top = static_cast<int>(app::kDemoScroll.y - app::kDemoScrollSize.y / 2);
    const int bottom = top + static_cast<int>(app::kDemoScrollSize.y);
    const auto panel = [](Rgba8 p) { return p.r > 200 && p.b > 150; };  // the pink items
    // The list runs past both edges of the viewport and is cut there.
    EXPECT_GT(Count(left + 20, top, left + 180, top + 6, panel), 100) << "an item reaches the top edge";
    // Reads rows top - 12 to top - 2. The row touching the edge is left out, as row bottom is in
    // the check below the view.
    EXPECT_EQ(Count(left + 20, top - 12, left + 180, top - 1, panel), 0) << "nothing above it";
    EXPECT_GT(Count(left + 20, bottom - 6, left + 180, bottom, panel), 100) << "and the bottom edge";
    EXPECT_EQ(Count(left + 20, bottom + 1, left + 180, bottom + 12, panel), 0) << "nothing below it";
}

TEST_F(EngineDemoPicture, ParticlesRiseFromTheBottom) {
    const auto bubble = [](Rgba8 p) { return p.r > 150 && p.g > 170 && p.b > 200; };
    const int x = app::kDemoBubbles.x, y = app::kDemoBubbles.y;
    // Asks for more than 200 of the 60,000 pixels above the emitter.
    EXPECT_GT(Count(x - 150, y - 200, x + 150, y, bubble), 200);
    EXPECT_EQ(Count(0, y - 120, 60, y, bubble), 0) << "they come from the emitter only";
}

}  // namespace
}  // namespace e2e
