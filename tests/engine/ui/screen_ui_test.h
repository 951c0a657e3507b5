#pragma once
// Interface tests drawn on two screens: the game's window (768 x 1024, the canvas scaler's
// reference, so canvas pixels are screen pixels) and an upright phone (1080 x 1920: the same
// 768-wide canvas, taller, its glyphs rendered at 1.4 times the size). Every sprite name loads
// as one stand-in picture: these tests look at geometry and text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {

struct Screen {
    int width, height;
};

class ScreenUiTest : public UiTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        width_ = GetParam().width;
        height_ = GetParam().height;
        UiTest::SetUp();
        FontResources::SetOverride("Font/Korean", kCjkFont);
        auto stand = Sprite::FromTexture(std::make_shared<Texture>(8, 8, "stand-in"));
        Sprite::SetResolver([stand](std::string_view) { return stand; });
    }
    void TearDown() override {
        Sprite::SetResolver(nullptr);
        UiTest::TearDown();
    }
};

inline std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

#define CORAL_ON_BOTH_SCREENS(suite) \
    INSTANTIATE_TEST_SUITE_P(Screens, suite, \
                             ::testing::Values(::engine::test::Screen{768, 1024}, \
                                               ::engine::test::Screen{1080, 1920}), \
                             ::engine::test::ScreenName)

inline Rect WorldRect(Node* node) { return node->GetComponent<RectTransform>()->GetWorldRect(); }

// `inner` inside `outer`, give or take `slack` canvas pixels.
inline bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
}

}  // namespace engine::test
