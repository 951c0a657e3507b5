// Anchors, pivot and stretching place elements against their parent's
// rectangle, as drawn pixels show.
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Lays out elements under a 768 x 1024 canvas and compares their rectangles with worked numbers, y
// pointing up and (0, 0) at the screen's centre. The parameterized cases check one child in a 400
// x 300 panel twice: through its world rectangle, then through the pixels in and around it. The
// remaining tests cover the canvas after a window resize, the link between a node's position and
// its anchored position, and the offset and inset setters. Layout fields are set first, and a
// frame is run before pixels are read.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // canvas pixels: x0, y0, w, h
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// The panel spans -200..200 by -150..150. For "topRight" the anchor is (200, 150), the position
// moves the pivot to (195, 145), and a pivot of {1, 1} puts the 50 x 50 child's lower left at
// (145, 95). With stretched anchors the size is added to the parent's: 400 - 20 = 380 for
// "stretchInset".
TEST_P(AnchorTest, PlacesTheChildInsideItsParent) {
    const AnchorCase& c = GetParam();
    Image* panel = AddImage("Panel", nullptr, {400, 300}, {}, kBlue.ToColor());
    Image* child = AddImage("Child", panel->GetNode(), c.size, c.pos, kRed.ToColor());
    RectTransform* rt = child->GetRectTransform();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    Frame();

    const Rect w = rt->GetWorldRect();
    // The canvas has a scale of 0.01, so world units times 100 are canvas pixels.
    EXPECT_NEAR(w.x * 100, c.expected.x, 0.01f);
    EXPECT_NEAR(w.y * 100, c.expected.y, 0.01f);
    EXPECT_NEAR(w.w * 100, c.expected.w, 0.01f);
    EXPECT_NEAR(w.h * 100, c.expected.h, 0.01f);

    const Rect& e = c.expected;
    EXPECT_EQ(AtCanvas(e.x + e.w / 2, e.y + e.h / 2), kRed);
    EXPECT_EQ(AtCanvas(e.x + 2, e.y + 2), kRed);
    EXPECT_EQ(AtCanvas(e.XMax() - 3, e.YMax() - 3), kRed);
    // Just outside, where the parent shows (when the parent is there).
    auto outside = [&](float x, float y) {
        // Skips points beyond the panel, where no blue is drawn: "stretchX" starts at x = -200, so
        // its left probe at -203 is not checked.
        if (x > -200 && x < 200 && y > -150 && y < 150) { EXPECT_EQ(AtCanvas(x, y), kBlue) << x << "," << y; }
    };
    outside(e.x - 3, e.y + e.h / 2);
    outside(e.XMax() + 3, e.y + e.h / 2);
    outside(e.x + e.w / 2, e.y - 3);
    outside(e.x + e.w / 2, e.YMax() + 3);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        AnchorCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -130, 100, 50}},
        AnchorCase{"stretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -140, 380, 280}},
        AnchorCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {145, 95, 50, 50}},
        AnchorCase{"stretchX", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {0, 40}, {-200, -10, 400, 40}},
        AnchorCase{"pivotCorner", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {-100, 0, 100, 50}},
        AnchorCase{"stretchOffset", {0, 0}, {1, 1}, {0, 0}, {30, 0}, {-60, 0}, {-170, -150, 340, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, CanvasCoversTheScreenInReferencePixels) {
    Frame();
    RectTransform* rt = RectTransform::Of(canvasNode_);
    EXPECT_EQ(rt->GetRect().w, 768);
    EXPECT_EQ(rt->GetRect().h, 1024);
    EXPECT_NEAR(canvasNode_->GetLocalScale().x, 0.01f, 1e-6f);
    // A full-screen image at a smaller window keeps the reference layout.
    ASSERT_TRUE(display_->ResizeHeadless(384, 512));
    Image* full = AddImage("Full", nullptr, {0, 0}, {}, kGreen.ToColor());
    full->GetRectTransform()->Stretch();
    Frame();
    EXPECT_EQ(rt->GetRect().w, 768);
    EXPECT_EQ(rt->GetRect().h, 1024);
    // Reads window pixels with At, because AtCanvas adds the centre of a 768 x 1024 window and
    // this one is 384 x 512.
    EXPECT_EQ(At(1, 1), kGreen);
    EXPECT_EQ(At(382, 510), kGreen);
}

TEST_F(UiTest, MovingTheNodeMovesTheAnchoredPosition) {
    RectTransform* panel = AddRect("Panel", nullptr, {400, 300});
    RectTransform* rt = AddRect("Child", panel->GetNode(), {50, 50}, {10, 10});
    rt->anchorMin = rt->anchorMax = {1, 1};
    Frame();
    // The anchor is the panel's upper right corner, (200, 150), so an offset of 10 gives 210.
    EXPECT_EQ(rt->GetNode()->GetLocalPosition().x, 210);
    // A move through the transform becomes the anchored position...
    rt->GetNode()->SetLocalPosition({150, 100, 0});
    Frame();
    EXPECT_EQ(rt->anchoredPosition, Vec2(-50, -50));
    // ...so it keeps its place at the corner when the parent grows.
    panel->sizeDelta = {600, 300};
    Frame();
    EXPECT_EQ(rt->GetNode()->GetLocalPosition().x, 250);
    // Through the RectTransform the anchored position follows at once, with no frame between: the
    // corner is now (300, 150), so the origin lies at (-300, -150) from it.
    rt->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt->anchoredPosition, Vec2(-300, -150));
}

TEST_F(UiTest, OffsetsAndEdgeInsets) {
    RectTransform* panel = AddRect("Panel", nullptr, {400, 300});
    RectTransform* rt = AddRect("Child", panel->GetNode());
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // The width is 400 - 10 - 30 = 360 and the height 300 - 20 - 40 = 240, measured from the
    // centred pivot.
    EXPECT_EQ(rt->GetRect(), Rect(-180, -120, 360, 240));
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 5, 50);
    const Rect r = rt->GetRect();
    EXPECT_EQ(r.h, 50);
    // GetRect is relative to the pivot, so the node's position is added to find the top edge in
    // the panel, whose own top is at 150.
    EXPECT_EQ(rt->GetNode()->GetLocalPosition().y + r.YMax(), 150 - 5);
}

}  // namespace
}  // namespace engine::test
