// Where the program's window opens: the largest 3:4 portrait inside the usable area of the
// display, its frame included, centred; a remembered place kept while it still fits.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/display.h"

namespace engine {
namespace {

struct PlaceCase {
    const char* what;
    SDL_Rect usable;
    WindowBorders borders;
    std::optional<SDL_Rect> remembered;
    SDL_Rect expected;
};

class WindowPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, FitsTheUsableArea) {
    const PlaceCase& c = GetParam();
    const SDL_Rect r = Display::PlaceWindow(c.usable, c.borders, 768, 1024, c.remembered);
    EXPECT_EQ(r.x, c.expected.x) << c.what;
    EXPECT_EQ(r.y, c.expected.y) << c.what;
    EXPECT_EQ(r.w, c.expected.w) << c.what;
    EXPECT_EQ(r.h, c.expected.h) << c.what;
    // Every window the rule makes has its frame inside the usable area.
    EXPECT_GE(r.y - c.borders.top, c.usable.y) << c.what;
    EXPECT_GE(r.x - c.borders.left, c.usable.x) << c.what;
    EXPECT_LE(r.y + r.h + c.borders.bottom, c.usable.y + c.usable.h) << c.what;
    EXPECT_LE(r.x + r.w + c.borders.right, c.usable.x + c.usable.w) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowPlace,
    ::testing::Values(
        PlaceCase{"1366x768, no frame", {0, 0, 1366, 768}, {}, {}, {395, 0, 576, 768}},
        PlaceCase{"1920x1080, no frame", {0, 0, 1920, 1080}, {}, {}, {555, 0, 810, 1080}},
        PlaceCase{"1280x1024, no frame", {0, 0, 1280, 1024}, {}, {}, {256, 0, 768, 1024}},
        PlaceCase{"800x600, no frame", {0, 0, 800, 600}, {}, {}, {175, 0, 450, 600}},
        // A top panel of 27 and a title bar of 37: the title bar starts below the panel.
        PlaceCase{"1366x768, panel and title bar", {0, 27, 1366, 741}, {37, 1, 1, 1}, {},
                  {420, 65, 525, 700}},
        PlaceCase{"1920x1080 with a dock on the left", {70, 0, 1850, 1080}, {30, 0, 0, 0}, {},
                  {602, 31, 786, 1048}},
        PlaceCase{"second display on the right", {1920, 0, 1280, 1024}, {}, {},
                  {2176, 0, 768, 1024}},
        PlaceCase{"remembered place kept", {0, 0, 1920, 1080}, {}, SDL_Rect{100, 50, 600, 800},
                  {100, 50, 600, 800}},
        PlaceCase{"remembered place moved inside", {0, 0, 1366, 768}, {20, 0, 0, 0},
                  SDL_Rect{1000, -88, 450, 600}, {916, 20, 450, 600}},
        PlaceCase{"remembered size too big for this display", {0, 0, 1366, 768}, {},
                  SDL_Rect{0, 0, 768, 1024}, {395, 0, 576, 768}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
        return "case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace engine
