// What lands on screen: order across sorting layers, orders, depth and the
// tree; flips, pivots, transforms, 9-slice; cached quads following changes;
// batching into few draw calls.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/render/atlas.h"
#include "engine/render/sorting_layers.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// Draws small coloured sprites through the render fixture and reads single pixels back to see
// which one ended up on top, where it lies and how many draw calls it took. A table of cases
// settles the ranking of layer, order, depth and tree position, and the later tests change live
// nodes and renderers between frames. Each check therefore needs a Frame() after the last change,
// since pixels and statistics describe the frame drawn last. The sorting layer list is shared
// state outside the fixture, so the tests that replace it also put it back.
struct Placement {
    const char* layer;
    int order;
    float z;
};

// Both sprites cover the same spot, so the expected colour is that of the sprite drawn last.
struct OrderCase {
    const char* name;
    Placement red, green;
    bool greenIsChildOfRed;  // else siblings, red first in the tree
    Rgba8 expected;
};

// gtest finds this by argument lookup and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawOrder : public test::RenderFixture, public ::testing::WithParamInterface<OrderCase> {
  protected:
    void SetUp() override {
        test::RenderFixture::SetUp();
        // Later names in the list are drawn over earlier ones, so the position in this list is the
        // layer's rank.
        SortingLayers::Set({"Background", "Default", "Front"});
    }
    void TearDown() override {
        // The list outlives the fixture, so it is reduced to the single default layer before the
        // next test runs.
        SortingLayers::Set({"Default"});
        test::RenderFixture::TearDown();
    }
};

TEST_P(DrawOrder, LayerThenOrderThenDepthThenTree) {
    const OrderCase& c = GetParam();
    SpriteRenderer* red = AddSprite("red", test::SolidTexture(100, 100, kRed), {0, 0, c.red.z});
    SpriteRenderer* green =
        AddSprite("green", test::SolidTexture(100, 100, kGreen), {0, 0, c.green.z},
                  c.greenIsChildOfRed ? red->GetNode() : nullptr);
    // The table gives world depths, but a child's position is relative to its parent. Subtracting
    // red's z leaves green at its own world z whatever red's is.
    if (c.greenIsChildOfRed) green->GetNode()->SetLocalPosition({0, 0, c.green.z - c.red.z});
    red->sortingLayerName = c.red.layer;
    red->sortingOrder = c.red.order;
    green->sortingLayerName = c.green.layer;
    green->sortingOrder = c.green.order;
    Frame();
    EXPECT_EQ(AtWorld(0, 0), c.expected);
}

// Each key counts only when the ones before it tie. Front at order -100 beats Default at 100, and
// order 1 at z = 5 beats order 0 at z = -5. With layer and order equal, the smaller z is nearer
// and wins, and with z equal too, the later node in the tree does. The unknown layer falls back to
// Default, which makes a full tie, so the later sibling, green, is on top.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"later_sibling_on_top", {"Default", 0, 0}, {"Default", 0, 0}, false, kGreen},
        OrderCase{"child_over_parent", {"Default", 0, 0}, {"Default", 0, 0}, true, kGreen},
        OrderCase{
            "higher_layer_wins_over_order", {"Front", -100, 0}, {"Default", 100, 0}, false, kRed},
        OrderCase{"lower_layer_under", {"Default", 0, 0}, {"Background", 0, 0}, false, kRed},
        OrderCase{"higher_order_in_layer", {"Default", 5, 0}, {"Default", 0, 0}, false, kRed},
        OrderCase{"nearer_z_wins_ties", {"Default", 0, -1}, {"Default", 0, 0}, false, kRed},
        OrderCase{"farther_child_goes_under", {"Default", 0, 0}, {"Default", 0, 2}, true, kRed},
        OrderCase{"order_beats_z", {"Default", 1, 5}, {"Default", 0, -5}, false, kRed},
        OrderCase{"unknown_layer_counts_as_default",
                  {"Nowhere", 0, 0},
                  {"Default", 0, 0},
                  false,
                  kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

class Drawing : public test::RenderFixture {};

TEST_F(Drawing, TreeOrderFollowsSiblingMovesAndActivation) {
    SpriteRenderer* red = AddSprite("red", test::SolidTexture(100, 100, kRed));
    SpriteRenderer* green = AddSprite("green", test::SolidTexture(100, 100, kGreen));
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    // First in the tree means drawn first, so green goes under red although nothing else about the
    // two has changed.
    green->GetNode()->SetAsFirstSibling();
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);
    red->GetNode()->SetActive(false);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    // Disabling the component hides the sprite just as deactivating its node did for red above.
    green->SetEnabled(false);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kBlack);
}

// The four colours are what each quarter of the screen image shows after the flip, not the
// quarters of the texture.
struct FlipCase {
    bool flipX, flipY;
    Rgba8 topLeft, topRight, bottomLeft, bottomRight;
};

class Flips : public test::RenderFixture, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(Flips, MirrorTheSpriteAboutItsPivot) {
    // Quadrants (rows from the top): red green / blue white.
    auto t = std::make_shared<Texture>(100, 100, "quadrants");
    // Row 0 is the top of the texture, while world y grows upwards, so the rows below 50 land at
    // positive y.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            t->SetPixel(x, y, y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite));
    SpriteRenderer* r = AddSprite("q", t);
    r->flipX = GetParam().flipX;
    r->flipY = GetParam().flipY;
    Frame();
    // The sprite is one unit wide around the origin, so 0.25 is the middle of a quarter, far from
    // the seams.
    EXPECT_EQ(AtWorld(-0.25f, 0.25f), GetParam().topLeft);
    EXPECT_EQ(AtWorld(0.25f, 0.25f), GetParam().topRight);
    EXPECT_EQ(AtWorld(-0.25f, -0.25f), GetParam().bottomLeft);
    EXPECT_EQ(AtWorld(0.25f, -0.25f), GetParam().bottomRight);
}

INSTANTIATE_TEST_SUITE_P(Cases, Flips,
                         ::testing::Values(FlipCase{false, false, kRed, kGreen, kBlue, kWhite},
                                           FlipCase{true, false, kGreen, kRed, kWhite, kBlue},
                                           FlipCase{false, true, kBlue, kWhite, kRed, kGreen},
                                           FlipCase{true, true, kWhite, kBlue, kGreen, kRed}));

TEST_F(Drawing, PivotScaleRotationAndParentsPlaceTheSprite) {
    // Pivot at the bottom-left corner: the sprite extends right and up.
    Node* parent = scene_->CreateRoot("parent");
    // The child has no offset of its own, so its pivot lies on the parent's origin, and the
    // parent's move, scale and turn all act about that corner.
    parent->SetLocalPosition({-2, -2, 0});
    parent->SetLocalScale({2, 2, 1});
    Node* n = parent->CreateChild("corner");
    auto* r = n->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::FromTexture(test::SolidTexture(50, 50, kRed), {0, 0});
    Frame();
    // 0.5 units scaled by 2: from (-2, -2) to (-1, -1).
    EXPECT_EQ(AtWorld(-1.95f, -1.95f), kRed);
    EXPECT_EQ(AtWorld(-1.05f, -1.05f), kRed);
    // The sprite's edges are at -1 and -2; these points lie 0.05 outside them.
    EXPECT_EQ(AtWorld(-0.95f, -1.5f), kBlack);
    EXPECT_EQ(AtWorld(-2.05f, -1.5f), kBlack);
    // A quarter turn of the parent about z swings it to the left of (-2, -2).
    parent->SetLocalEulerAngles({0, 0, 90});
    Frame();
    // Turning by 90 degrees sends (x, y) to (-y, x) about the pivot, so the square now spans x
    // from -3 to -2 and y from -2 to -1. The second point was inside it before the turn.
    EXPECT_EQ(AtWorld(-2.5f, -1.5f), kRed);
    EXPECT_EQ(AtWorld(-1.5f, -1.5f), kBlack);
}

TEST_F(Drawing, SlicedSpriteKeepsItsCornersAndStretchesTheMiddle) {
    // 30 x 30 with a 10-pixel border: corners red, edges green, centre blue.
    auto t = std::make_shared<Texture>(30, 30, "panel");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Counts in how many directions the pixel lies in the border: 2 is a corner, 1 an edge
            // and 0 the centre.
            const int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            t->SetPixel(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
        }
    Node* n = scene_->CreateRoot("panel");
    auto* r = n->AddComponent<SpriteRenderer>();
    // The border is given in texture pixels. At 100 pixels per unit, 10 pixels become 0.1 units on
    // screen whatever size is asked for.
    r->sprite = Sprite::Create(t, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100, {10, 10, 10, 10}, "panel");
    r->drawMode = static_cast<int>(SpriteDrawMode::Sliced);
    // The size is in world units and replaces the texture's own 0.3 x 0.3, so the panel spans -1.5
    // to 1.5 across and -1 to 1 up.
    r->size = {3, 2};
    Frame();
    // Corners stay 0.1 units: inside the corner red, just past it green.
    EXPECT_EQ(AtWorld(-1.45f, 0.95f), kRed);
    EXPECT_EQ(AtWorld(-1.45f, 0.85f), kGreen);
    EXPECT_EQ(AtWorld(1.45f, -0.95f), kRed);
    EXPECT_EQ(AtWorld(0, 0.95f), kGreen);
    EXPECT_EQ(AtWorld(0, 0), kBlue);
    // This point tells slicing from plain stretching. Stretched over 3 units, a 10-pixel border
    // would be a whole unit wide and cover x = 1.2; sliced, it starts at 1.4.
    EXPECT_EQ(AtWorld(1.2f, 0.5f), kBlue);
    EXPECT_EQ(AtWorld(1.55f, 0), kBlack);
    EXPECT_EQ(r->GetWorldBounds(), Rect(-1.5f, -1, 3, 2));
}

// Each step changes one input of an already drawn sprite, so a quad kept from the frame before
// would show the old picture.
TEST_F(Drawing, CachedQuadFollowsEveryChange) {
    SpriteRenderer* r = AddSprite("s", test::SolidTexture(100, 100, kWhite));
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kWhite);
    r->color = Color(1, 0, 0, 1);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed) << "colour";
    r->sprite = Sprite::FromTexture(test::SplitTexture(100, 100, kBlue, kGreen));
    Frame();
    // Tints multiply channel by channel: blue times red leaves nothing but the alpha.
    EXPECT_EQ(AtWorld(-0.25f, 0), (Rgba8{0, 0, 0, 255})) << "new sprite, still tinted red";
    // The red tint has to go first, or both halves would stay black and the flip could not be
    // seen.
    r->color = Color::White();
    r->flipX = true;
    Frame();
    EXPECT_EQ(AtWorld(-0.25f, 0), kGreen) << "flip";
    r->GetNode()->SetLocalPosition({2, 0, 0});
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kBlack) << "moved away";
    EXPECT_EQ(AtWorld(2.25f, 0), kBlue);
    // The material's colour multiplies as well: blue stays blue, and the green half turns black.
    r->GetMaterial()->SetColor("_Color", Color(0, 0, 1, 1));
    Frame();
    EXPECT_EQ(AtWorld(2.25f, 0), kBlue);
    EXPECT_EQ(AtWorld(1.75f, 0), (Rgba8{0, 0, 0, 255})) << "material tint on green";
}

TEST_F(Drawing, ConsecutiveSpritesOfOnePageShareOneDrawCall) {
    Atlas atlas("page");
    atlas.AddPage(test::SplitTexture(64, 32, kRed, kGreen));
    atlas.AddPage(test::SolidTexture(8, 8, kBlue));
    SpritePtr a = atlas.AddSprite("a", 0, Rect(0, 0, 32, 32));
    SpritePtr b = atlas.AddSprite("b", 0, Rect(32, 0, 32, 32));
    SpritePtr other = atlas.AddSprite("c", 1, Rect(0, 0, 8, 8));
    ASSERT_TRUE(a && b && other);
    // Roots are added in call order, which is also the drawing order when layer, order and depth
    // are equal.
    auto place = [&](const char* name, SpritePtr s, float x) {
        auto* r = scene_->CreateRoot(name)->AddComponent<SpriteRenderer>();
        r->sprite = std::move(s);
        r->GetNode()->SetLocalPosition({x, 0, 0});
        return r;
    };
    place("a1", a, -1);
    place("b1", b, 0);
    SpriteRenderer* middle = place("a2", a, 1);
    Frame();
    EXPECT_EQ(render_->LastFrame().items, 3u);
    // Red and green are two regions of the same page texture, so nothing has to be switched
    // between the three quads.
    EXPECT_EQ(render_->LastFrame().drawCalls, 1u);
    EXPECT_EQ(AtWorld(-1, 0), kRed);
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    middle->sprite = other;  // now a third texture between them
    middle->GetNode()->SetSiblingIndex(2);
    place("b2", b, 2);
    Frame();
    // Four items now run page 0, page 1, page 0. Drawing order has to be kept, so quads of one
    // page on either side of another page cannot be merged.
    EXPECT_EQ(render_->LastFrame().drawCalls, 3u);
    EXPECT_EQ(AtWorld(1, 0), kBlue);
}

TEST_F(Drawing, DestroyedAndCulledRenderersDrawNothing) {
    SpriteRenderer* r = AddSprite("gone", test::SolidTexture(100, 100, kRed));
    SpriteRenderer* hidden = AddSprite("hidden", test::SolidTexture(100, 100, kGreen), {1, 0, 0});
    // This is the node's layer, a bit number tested against the camera's mask, and has nothing to
    // do with the sorting layers.
    hidden->GetNode()->SetLayer(5);
    camera_->cullingMask = ~(1 << 5);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);
    EXPECT_EQ(AtWorld(1, 0), kBlack);
    Destroy(r->GetNode());
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kBlack);
}

TEST_F(Drawing, CamerasDrawInDepthOrderAndClearAsAsked) {
    AddSprite("left", test::SolidTexture(100, 100, kRed), {-1, 0, 0})->GetNode()->SetLayer(1);
    AddSprite("right", test::SolidTexture(100, 100, kGreen), {1, 0, 0})->GetNode()->SetLayer(2);
    camera_->backgroundColor = Color(0, 0, 1, 1);
    camera_->cullingMask = 1 << 1;
    Node* second = scene_->CreateRoot("overlay camera");
    auto* overlay = second->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->cullingMask = 1 << 2;
    // Without a clear, the second camera adds its sprite to the first one's picture, so red and
    // the blue background survive.
    overlay->clearFlags = static_cast<int>(CameraClear::Nothing);
    Frame();
    EXPECT_EQ(AtWorld(-1, 0), kRed);
    EXPECT_EQ(AtWorld(1, 0), kGreen);
    EXPECT_EQ(AtWorld(0, 3), kBlue);
    EXPECT_EQ(render_->LastFrame().cameras, 2u);
    overlay->clearFlags = static_cast<int>(CameraClear::SolidColor);
    overlay->backgroundColor = Color(1, 1, 1, 1);
    Frame();
    EXPECT_EQ(AtWorld(-1, 0), kWhite) << "the later camera cleared over the first";
    // Green survives because the second camera draws it after its own clear.
    EXPECT_EQ(AtWorld(1, 0), kGreen);
}

}  // namespace
}  // namespace engine
