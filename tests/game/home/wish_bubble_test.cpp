// Where a wish bubble is placed: in the open water of the hub (inside the window, between the
// button columns, below the top band, above the tool row) while its fish or the bubble itself
// is on the screen; at rest beside the fish when both are off it.
#include <gtest/gtest.h>

#include "game/home/wish_bubble.h"

namespace home {
namespace {

// The reference screen: 7.68 x 10.24 world units round the origin, 100 interface pixels a unit.
constexpr engine::Rect kView{-3.84f, -5.12f, 7.68f, 10.24f};
constexpr engine::Vec2 kBubble{1.0f, 1.0f};
constexpr float kLeft = -3.84f + WishBubble::kColumnWidth / 100 + 0.5f;
constexpr float kRight = 3.84f - WishBubble::kColumnWidth / 100 - 0.5f;
constexpr float kBottom = -5.12f + WishBubble::kToolRow / 100 + 0.5f;
constexpr float kTop = 5.12f - WishBubble::kTopBand / 100 - 0.5f;

engine::Rect BodyAt(float x, float y) { return {x - 1, y - 0.5f, 2, 1}; }

TEST(WishBubble, StaysInTheOpenWaterWhileItsFishOrItselfIsOnTheScreen) {
    struct Row {
        const char* what;
        engine::Vec2 fish, rest, expected;
    };
    const Row rows[] = {
        {"in the open water: left as it is", {0, 0}, {0.7f, 0.8f}, {0.7f, 0.8f}},
        {"over the left column", {-3, 0}, {-2.3f, 0.8f}, {kLeft, 0.8f}},
        {"over the right column", {3, 1}, {3.7f, 1.8f}, {kRight, 1.8f}},
        {"under the top row", {0, 4.6f}, {0.7f, 5.4f}, {0.7f, kTop}},
        {"over the tool row", {1, -4.9f}, {1.7f, -4.1f}, {1.7f, kBottom}},
        {"a corner: both ways", {-3.5f, 4.8f}, {-2.8f, 5.6f}, {kLeft, kTop}},
        {"fish off the left edge, bubble just on it", {-4.8f, 0}, {-4.1f, 0.8f}, {kLeft, 0.8f}},
        {"fish and bubble off the screen: at rest", {-7, 0}, {-6.3f, 0.8f}, {-6.3f, 0.8f}},
        {"above the screen: at rest", {0, 7}, {0.7f, 7.8f}, {0.7f, 7.8f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const engine::Vec2 at = WishBubble::Place(kView, BodyAt(row.fish.x, row.fish.y), kBubble, row.rest);
        EXPECT_NEAR(at.x, row.expected.x, 1e-4);
        EXPECT_NEAR(at.y, row.expected.y, 1e-4);
    }
}

TEST(WishBubble, ScalesTheHubWithTheScreenAndCentresWhenItCannotFit) {
    // A view twice as wide keeps the columns at the same share of it.
    const engine::Rect wide{-7.68f, -10.24f, 15.36f, 20.48f};
    const engine::Vec2 at = WishBubble::Place(wide, BodyAt(-7, 0), kBubble, {-6.5f, 0});
    EXPECT_NEAR(at.x, -7.68f + 2 * WishBubble::kColumnWidth / 100 + 0.5f, 1e-4);
    // A bubble wider than the open water sits in its middle.
    const engine::Vec2 big = WishBubble::Place(kView, BodyAt(0, 0), {6, 1}, {2, 0});
    EXPECT_NEAR(big.x, 0, 1e-4);
}

}  // namespace
}  // namespace home
