// The draw-list contract other components build on (interface graphics,
// particles): custom renderables submitting triangles and quads with
// colours, clip rectangles and sort keys; and large sprites on the software
// renderer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/type_registry.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_layers.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// A stand-in for an interface graphic: one item per frame, given here.
class Panel : public Renderable {
  public:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // empty: vertices are quads
    Texture* texture = nullptr;
    ClipMode clip = ClipMode::None;
    Rect clipRect;
    int submitted = 0;

  protected:
    void Submit(RenderContext& context) override {
        ++submitted;
        DrawItem item;
        item.texture = texture;
        item.layer = SortingLayerRank();
        item.order = sortingOrder;
        item.hierarchy = context.Hierarchy();
        item.clip = clip;
        item.clipRect = clipRect;
        if (indices.empty()) {
            context.List().AddQuads(item, vertices);
        } else {
            context.List().Add(item, vertices, indices);
        }
    }
};

std::vector<DrawVertex> Square(float x0, float y0, float x1, float y1, Rgba8 c) {
    return {
        {{x0, y0}, {0, 1}, c}, {{x1, y0}, {1, 1}, c}, {{x1, y1}, {1, 0}, c}, {{x0, y1}, {0, 0}, c}};
}

class DrawListContract : public test::RenderFixture {};

TEST_F(DrawListContract, CustomRenderablesDrawColouredGeometryInTreeOrderWithClips) {
    // A white triangle, then (later in the tree) a red square clipped to
    // the world rectangle x in [0, 1].
    auto* tri = scene_->CreateRoot("tri")->AddComponent<Panel>();
    tri->vertices = {{{-2, -1}, {}, kWhite}, {{2, -1}, {}, kWhite}, {{0, 2}, {}, kWhite}};
    tri->indices = {0, 1, 2};
    auto* square = scene_->CreateRoot("square")->AddComponent<Panel>();
    square->vertices = Square(-1, -1, 1, 1, kRed);
    square->clip = ClipMode::Rect;
    square->clipRect = Rect(0, -5, 1, 10);
    Frame();
    EXPECT_EQ(AtWorld(0.5f, 0), kRed);
    EXPECT_EQ(AtWorld(-0.5f, 0), kWhite) << "clipped away: the triangle shows";
    EXPECT_EQ(AtWorld(0, 1.5f), kWhite);
    EXPECT_EQ(AtWorld(1.5f, 1.5f), kBlack);
    EXPECT_EQ(tri->submitted, 1);
    // An empty clip draws nothing at all.
    square->clipRect = Rect(5, 5, 0, 0);
    Frame();
    EXPECT_EQ(AtWorld(0.5f, 0), kWhite);
    // Order in layer puts the earlier one on top.
    square->clip = ClipMode::None;
    tri->sortingOrder = 1;
    Frame();
    EXPECT_EQ(AtWorld(0.5f, 0), kWhite);
    EXPECT_EQ(AtWorld(0.9f, 0.9f), kRed);
}

TEST_F(DrawListContract, BadIndicesDropTheItem) {
    auto* p = scene_->CreateRoot("bad")->AddComponent<Panel>();
    p->vertices = {{{-1, -1}, {}, kRed}, {{1, -1}, {}, kRed}, {{0, 1}, {}, kRed}};
    p->indices = {0, 1, 7};
    Frame();
    EXPECT_EQ(render_->LastFrame().items, 0u);
    EXPECT_EQ(AtWorld(0, 0), kBlack);
}

TEST_F(DrawListContract, FullScreenTintedAndTurnedSpritesDrawWhole) {
    // Large textured triangles go through SDL's triangle code, which needs
    // them split on the software renderer.
    auto bg = test::SolidTexture(768, 1024, kWhite, "bg");
    SpriteRenderer* r = AddSprite("bg", bg);
    r->flipX = true;
    Frame();
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_EQ(At(767, 1023), kWhite);
    r->color = Color(0, 1, 0, 1);
    Frame();
    for (int x : {0, 100, 383, 384, 385, 767})
        for (int y : {0, 255, 511, 512, 513, 1023}) EXPECT_EQ(At(x, y), kGreen) << x << "," << y;
    r->color = Color::White();
    r->GetNode()->SetLocalEulerAngles({0, 0, 30});
    r->GetNode()->SetLocalScale({2, 2, 1});
    Frame();
    for (int x : {0, 384, 767})
        for (int y : {0, 512, 1023}) EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
    // A big textured triangle submitted by hand.
    r->SetEnabled(false);
    auto* p = scene_->CreateRoot("big")->AddComponent<Panel>();
    p->texture = bg.get();
    p->vertices = {
        {{-20, -20}, {0, 0}, kBlue}, {{20, -20}, {1, 0}, kBlue}, {{0, 20}, {0.5f, 1}, kBlue}};
    p->indices = {0, 1, 2};
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kBlue);
    EXPECT_EQ(AtWorld(3, -4), kBlue);
}

TEST_F(DrawListContract, TurnedCornerOfAWideAtlasPageFillsTheScreenWithItsOwnTexels) {
    // The last 64 columns of a 4096-texel page, green; the rest red. SDL's
    // software triangles multiply the texel coordinate itself (about 4000
    // here), not the 64-texel span, so this overflows unless split.
    auto page = std::make_shared<Texture>(4096, 64, "page", kRed);
    for (int y = 0; y < 64; ++y)
        for (int x = 4032; x < 4096; ++x) page->SetPixel(x, y, kGreen);
    Node* n = scene_->CreateRoot("corner");
    auto* r = n->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(page, Rect(4032, 0, 64, 64), {0.5f, 0.5f}, 100, {}, "corner");
    n->SetLocalScale({25, 25, 1});  // 1600 pixels a side
    for (float degrees : {10.0f, 45.0f, 180.0f}) {
        n->SetLocalEulerAngles({0, 0, degrees});
        r->color = Color(1, 1, 1, 1);
        Frame();
        for (int x : {0, 200, 384, 600, 767})
            for (int y : {0, 300, 512, 800, 1023})
                EXPECT_EQ(At(x, y), kGreen) << degrees << " degrees at " << x << "," << y;
    }
}

}  // namespace
}  // namespace engine
