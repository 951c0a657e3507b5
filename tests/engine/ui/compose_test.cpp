// Canvas groups, masks, layout groups and the automation rectangle.
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_probe.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Group alphas multiply along the chain of parents: 0.5 x 0.5 leaves a quarter, and 255 / 4 is
// about 64. The tolerance of 2 levels absorbs rounding in the blend; a final alpha of 0 can be
// held to exact black.
TEST_F(UiTest, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform* outer = AddRect("Outer", nullptr, {400, 400});
    auto* og = outer->GetNode()->AddComponent<CanvasGroup>();
    og->alpha = 0.5f;
    RectTransform* inner = AddRect("Inner", outer->GetNode(), {400, 400});
    auto* ig = inner->GetNode()->AddComponent<CanvasGroup>();
    ig->alpha = 0.5f;
    AddImage("Img", inner->GetNode(), {100, 100}, {}, kWhite.ToColor());
    Frame();
    EXPECT_NEAR(AtCanvas(0, 0).r, 64, 2);  // white at a quarter over black
    // The outer factor now drops out and the inner 0.5 stands alone, about 128 of 255. Setting the
    // outer alpha to 0 next must leave that 128 as it is, which a product still holding the outer
    // factor could not do.
    ig->ignoreParentGroups = true;
    Frame();
    EXPECT_NEAR(AtCanvas(0, 0).r, 128, 2);
    og->alpha = 0;  // ignored below the inner group
    Frame();
    EXPECT_NEAR(AtCanvas(0, 0).r, 128, 2);
    ig->alpha = 0;
    Frame();
    EXPECT_EQ(AtCanvas(0, 0), kBlack);
}

// The viewport spans -100 to 100 across and -50 to 50 up, so the points at 95, 105, 45 and 55 sit
// five pixels either side of its edges. The content is far larger than the mask, so black there
// means clipping.
TEST_F(UiTest, RectMaskClipsChildrenAndNestedMasksIntersect) {
    RectTransform* view = AddRect("Viewport", nullptr, {200, 100});
    view->GetNode()->AddComponent<RectMask2D>();
    AddImage("Content", view->GetNode(), {600, 600}, {}, kRed.ToColor());
    Frame();
    EXPECT_EQ(AtCanvas(0, 0), kRed);
    EXPECT_EQ(AtCanvas(95, 45), kRed);
    EXPECT_EQ(AtCanvas(105, 0), kBlack);
    EXPECT_EQ(AtCanvas(0, 55), kBlack);
    // This mask spans 30 to 130 across and -150 to 150 up, so the two together leave 30 to 100 by
    // -50 to 50. Unclipped, the green image would also cover (0, 0) and (60, 60).
    RectTransform* inner = AddRect("Inner", view->GetNode(), {100, 300}, {80, 0});
    inner->GetNode()->AddComponent<RectMask2D>();
    AddImage("Deep", inner->GetNode(), {600, 600}, {}, kGreen.ToColor());
    Frame();
    EXPECT_EQ(AtCanvas(60, 0), kGreen);   // inside both
    EXPECT_EQ(AtCanvas(60, 60), kBlack);  // inside the inner mask only
    EXPECT_EQ(AtCanvas(0, 0), kRed);      // inside the outer only
}

// One row of the table below. The setup casts the group to a concrete type without a check, so it
// has to suit the kind, and expected needs an entry for each of the sizes because it is indexed by
// child.
struct LayoutCase {
    const char* name;
    int kind;  // 0 horizontal, 1 vertical, 2 grid
    std::function<void(LayoutGroup&)> setup;
    std::vector<Vec2> sizes;     // children's own sizes
    std::vector<Rect> expected;  // children's rectangles in the parent, canvas pixels
};

class LayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, ArrangesChildren) {
    const LayoutCase& c = GetParam();
    RectTransform* parent = AddRect("Group", nullptr, {300, 200});
    // Stays null for a kind outside 0 to 2, and the setup call dereferences it: a new kind needs a
    // branch of its own here.
    LayoutGroup* group = nullptr;
    if (c.kind == 0) group = parent->GetNode()->AddComponent<HorizontalLayoutGroup>();
    if (c.kind == 1) group = parent->GetNode()->AddComponent<VerticalLayoutGroup>();
    if (c.kind == 2) group = parent->GetNode()->AddComponent<GridLayoutGroup>();
    c.setup(*group);
    std::vector<RectTransform*> kids;
    for (size_t i = 0; i < c.sizes.size(); ++i)
        kids.push_back(AddRect("c" + std::to_string(i), parent->GetNode(), c.sizes[i]));
    Step();
    for (size_t i = 0; i < kids.size(); ++i) {
        // GetRect is relative to the child's own pivot, so its local position is added to get
        // parent space. A 50 x 40 child at (-125, 80) has the rectangle (-25, -20, 50, 40), which
        // becomes (-150, 60, 50, 40).
        const Rect r = kids[i]->GetRect();
        const Vec3 p = kids[i]->GetNode()->GetLocalPosition();
        const Rect got{p.x + r.x, p.y + r.y, r.w, r.h};
        EXPECT_EQ(got, c.expected[i]) << c.name << " child " << i << ": " << got.x << "," << got.y
                                      << " " << got.w << "x" << got.h;
    }
}

// Serves rows and columns alike, since the fields it sets live in their common base. In
// rowUpperLeft the second child starts at -150 + 50 + 10 = -90; in columnTopFirst it sits below
// the first, at 60 - 5 - 20 = 35.
auto Horizontal(float spacing, bool control, bool expand, TextAnchor align,
                RectOffset padding = {}) {
    // Captures by value, because the returned function runs long after these arguments are gone.
    return [=](LayoutGroup& g) {
        auto& h = static_cast<HorizontalOrVerticalLayoutGroup&>(g);
        h.spacing = spacing;
        h.childControlWidth = h.childControlHeight = control;
        h.childForceExpandWidth = h.childForceExpandHeight = expand;
        h.childAlignment = static_cast<int>(align);
        // Padding shrinks the area that alignment works in. With 20 on the left, the row is
        // centred in -130 to 150, around 10; its width is 50 + 10 + 50 = 110, so it starts at 10 -
        // 55 = -45.
        h.padding = padding;
    };
}

// The children's own 1 x 1 sizes give way to the cell size. In gridTwoColumns the third child
// wraps to a second row at y = 50 - 10 - 50 = -10.
auto Grid(Vec2 cell, Vec2 spacing, GridConstraint constraint, int count, GridCorner corner,
          GridAxis axis) {
    return [=](LayoutGroup& g) {
        auto& grid = static_cast<GridLayoutGroup&>(g);
        grid.cellSize = cell;
        grid.spacing = spacing;
        grid.constraint = static_cast<int>(constraint);
        // Counts columns or rows, depending on the constraint. Three cells in two fixed rows need
        // two columns, so gridRowsFromLowerRight fills the right column upwards and then starts
        // the left one.
        grid.constraintCount = count;
        grid.startCorner = static_cast<int>(corner);
        grid.startAxis = static_cast<int>(axis);
    };
}

// The group is 300 x 200, centred: its rectangle is (-150, -100) to (150, 100).
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    ::testing::Values(
        LayoutCase{"rowUpperLeft", 0, Horizontal(10, false, false, TextAnchor::UpperLeft),
                   {{50, 40}, {60, 30}},
                   {{-150, 60, 50, 40}, {-90, 70, 60, 30}}},
        LayoutCase{"rowCentredWithPadding", 0,
                   Horizontal(10, false, false, TextAnchor::MiddleCenter, {20, 0, 0, 0}),
                   {{50, 40}, {50, 40}},
                   {{-45, -20, 50, 40}, {15, -20, 50, 40}}},
        LayoutCase{"rowControlledExpands", 0, Horizontal(0, true, true, TextAnchor::UpperLeft),
                   {{10, 10}, {10, 10}, {10, 10}},
                   {{-150, -100, 100, 200}, {-50, -100, 100, 200}, {50, -100, 100, 200}}},
        LayoutCase{"columnTopFirst", 1, Horizontal(5, false, false, TextAnchor::UpperRight),
                   {{50, 40}, {80, 20}},
                   {{100, 60, 50, 40}, {70, 35, 80, 20}}},
        LayoutCase{"columnLowerCentre", 1, Horizontal(0, false, false, TextAnchor::LowerCenter),
                   {{40, 40}, {40, 40}},
                   {{-20, -60, 40, 40}, {-20, -100, 40, 40}}},
        LayoutCase{"gridTwoColumns", 2,
                   Grid({50, 50}, {10, 10}, GridConstraint::FixedColumnCount, 2,
                        GridCorner::UpperLeft, GridAxis::Horizontal),
                   {{1, 1}, {1, 1}, {1, 1}},
                   {{-150, 50, 50, 50}, {-90, 50, 50, 50}, {-150, -10, 50, 50}}},
        LayoutCase{"gridRowsFromLowerRight", 2,
                   Grid({50, 50}, {0, 0}, GridConstraint::FixedRowCount, 2, GridCorner::LowerRight,
                        GridAxis::Vertical),
                   {{1, 1}, {1, 1}, {1, 1}},
                   // The corner orders the cells; the block still sits upper left.
                   {{-100, 0, 50, 50}, {-100, 50, 50, 50}, {-150, 0, 50, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, LayoutRunsOnlyWhenSomethingChanged) {
    RectTransform* parent = AddRect("Row", nullptr, {300, 100});
    auto* row = parent->GetNode()->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    RectTransform* a = AddRect("a", parent->GetNode(), {50, 50});
    RectTransform* b = AddRect("b", parent->GetNode(), {50, 50});
    Step();
    UiSystem& ui = UiSystem::Get();
    // Taken after the first Step has done the initial arranging, so the checks below count just
    // the passes that come later.
    const uint64_t arranged = ui.ArrangeCount();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(ui.ArrangeCount(), arranged);
    // A child switched off, a child resized: each arranges once.
    a->GetNode()->SetActive(false);
    Step();
    // The second Step shows that the change was used up by one pass and does not keep the row
    // dirty.
    Step();
    EXPECT_EQ(ui.ArrangeCount(), arranged + 1);
    // With a gone, b moves to the row's left edge at -150, and half its width of 50 puts its
    // centre at -125.
    EXPECT_EQ(b->GetNode()->GetLocalPosition().x, -125);
    b->sizeDelta = {80, 50};
    Step();
    Step();
    EXPECT_EQ(ui.ArrangeCount(), arranged + 2);
}

TEST_F(UiTest, ContentSizeFitterTakesTheLayoutsSize) {
    RectTransform* content = AddRect("Content", nullptr, {10, 10});
    auto* column = content->GetNode()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {5, 5, 5, 5};
    auto* fitter = content->GetNode()->AddComponent<ContentSizeFitter>();
    // Sets the vertical fit alone, so the height grows from 10 to 150 while the width stays at 10,
    // even though the rows are 100 wide.
    fitter->verticalFit = static_cast<int>(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) AddRect("row" + std::to_string(i), content->GetNode(), {100, 40});
    Step();
    EXPECT_EQ(content->GetRect().h, 5 + 40 * 3 + 10 * 2 + 5);
    EXPECT_EQ(content->GetRect().w, 10);
}

TEST_F(UiTest, ScreenRectsForTheAutomationTree) {
    Image* img = AddImage("Btn", nullptr, {100, 50}, {100, 200});
    Frame();
    const auto r = ScreenRectOf(img->GetNode());
    ASSERT_TRUE(r.has_value());
    // Centre (484, 712) from the bottom: (484, 312) from the top.
    EXPECT_EQ(*r, Rect(434, 287, 100, 50));
    // A world unit is 100 pixels here, so the sprite's centre is (284, 612) from the bottom, or
    // 412 from the top. Half of 100 x 40 taken off gives the corner (234, 392).
    Node* sprite = AddSprite("Fish", SolidTexture(100, 40, kRed), {-1, 1, 0})->GetNode();
    EXPECT_EQ(*ScreenRectOf(sprite), Rect(234, 392, 100, 40));
    // value_or turns a missing result into an ordinary mismatch instead of an exception.
    EXPECT_EQ(ShownSpriteOf(sprite).value_or(""), "Fish");
    EXPECT_FALSE(ScreenRectOf(scene_->CreateRoot("Empty")).has_value());
    auto* label = AddRect("Label")->GetNode()->AddComponent<Text>();
    label->text = "Gold";
    EXPECT_EQ(ShownTextOf(label->GetNode()).value_or(""), "Gold");
}

}  // namespace
}  // namespace engine::test
