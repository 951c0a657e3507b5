// The arithmetic of a sticker's edits: scale steps in tenths with exact limits, turns in steps of
// 30 degrees, and a dragged sticker kept on the photo.
#include <gtest/gtest.h>

#include <string>

#include "game/photo/sticker_edit.h"

namespace photo {
namespace {

// Presses from a new sticker (0.9): '+' larger, '-' smaller; the tenths after them and whether
// each button is offered then.
TEST(StickerScale, ButtonPathsFromANewStickerStayWithinTheLimits) {
    struct Case {
        const char* presses;
        int tenths;
        bool canGrow;
        bool canShrink;
    };
    const Case cases[] = {
        {"", 9, true, true},
        {"-", 8, true, true},
        {"--", 7, true, false},     // the bottom: "smaller" goes off, "larger" stays
        {"---", 7, true, false},    // a press past the bottom changes nothing
        {"++++", 13, false, true},  // the top
        {"+++++", 13, false, true},
        {"+++", 12, true, true},
        {"--++", 9, true, true},
        {"--+-", 7, true, false},   // back down to the bottom after a step up
        {"++++----------", 7, true, false},
        {"-+-+-+-+", 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("presses '") + c.presses + "'");
        int tenths = StickerScale::kStart;
        for (const char* p = c.presses; *p; ++p) tenths = *p == '+' ? StickerScale::Grow(tenths) : StickerScale::Shrink(tenths);
        EXPECT_EQ(tenths, c.tenths);
        EXPECT_EQ(StickerScale::CanGrow(tenths), c.canGrow);
        EXPECT_EQ(StickerScale::CanShrink(tenths), c.canShrink);
    }
}

// A node scale that went through float arithmetic still reads as its step.
TEST(StickerScale, NodeScalesReadBackAsWholeTenths) {
    const struct {
        float scale;
        int tenths;
    } cases[] = {
        {0.9f, 9}, {0.9f - 0.1f - 0.1f, 7}, {0.7000001f, 7}, {0.6999999f, 7}, {1.3f, 13}, {0.9f + 0.4f, 13}, {1.0f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(StickerScale::FromScale(c.scale), c.tenths);
        EXPECT_FLOAT_EQ(StickerScale::ToScale(c.tenths), c.tenths / 10.0f);
    }
}

TEST(StickerTurn, EachTurnIsThirtyDegreesAndTwelveComeFullCircle) {
    const struct {
        float from;
        float to;
    } cases[] = {{0, 30}, {30, 60}, {330, 0}, {300, 330}, {-30, 0}, {359.9995f, 30}, {390, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_NEAR(StickerTurn::Next(c.from), c.to, 1e-3f);
    }
    float angle = 0;
    for (int i = 0; i < 12; ++i) angle = StickerTurn::Next(angle);
    EXPECT_FLOAT_EQ(angle, 0.0f) << "no drift after a full circle";
}

TEST(StickerDrag, ADraggedStickerStaysOnThePhoto) {
    const engine::Rect photo{-3, -3, 6, 8};  // x -3..3, y -3..5
    const struct {
        engine::Vec2 at;
        engine::Vec2 kept;
    } cases[] = {
        {{0, 0}, {0, 0}},        // inside: where it was let go
        {{-3, 5}, {-3, 5}},      // on the corner
        {{9, 1}, {3, 1}},        // off the right edge
        {{-7, -9}, {-3, -3}},    // off the lower left corner
        {{1, 12}, {1, 5}},       // above the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        const engine::Vec2 kept = KeepOnPhoto(c.at, photo);
        EXPECT_FLOAT_EQ(kept.x, c.kept.x);
        EXPECT_FLOAT_EQ(kept.y, c.kept.y);
    }
    // Without a photo (no sprite yet) nothing is moved.
    const engine::Vec2 free = KeepOnPhoto({40, -40}, engine::Rect{});
    EXPECT_FLOAT_EQ(free.x, 40);
    EXPECT_FLOAT_EQ(free.y, -40);
}

}  // namespace
}  // namespace photo
