// Particles on screen: one batch of quads of the sprite, sized and tinted
// per particle, at the emitter's node; under an interface canvas they sort
// as the canvas does, by tree order among its elements.
#include <gtest/gtest.h>

#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/type_registry.h"
#include "tests/engine/render/render_test_support.h"

namespace engine {

// Stands in for the interface canvas: found by its registered name and
// read through its registered sorting fields.
class Canvas : public Component {
    COMPONENT(Canvas, Component)
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
};
REGISTER_COMPONENT(Canvas) {
    t.Field("sortingLayerName", &Canvas::sortingLayerName);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
}

// A group that says its key itself.
class PanelGroup : public Component, public CanvasSorting {
    COMPONENT(PanelGroup, Component)
  public:
    int order = 0;
    int CanvasLayerRank() const override { return 0; }
    int CanvasOrder() const override { return order; }
    float CanvasDepth() const override { return 0; }
};
REGISTER_COMPONENT(PanelGroup) {}

namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;

class ParticlesOnScreen : public test::RenderFixture {
  protected:
    // A still emitter of green quads `sizePixels` big that keeps about 50.
    ParticleEmitter2D* Still(Node* n, float sizePixels) {
        auto* e = n->AddComponent<ParticleEmitter2D>();
        Particle2DConfig c;
        c.maxParticles = 50;
        c.lifespan = 1;
        c.lifespanVariance = 0;
        c.startSize = c.endSize = sizePixels;
        c.startSizeVariance = c.endSizeVariance = 0;
        c.speed = c.speedVariance = 0;
        c.startColor = c.endColor = Color(0, 1, 0, 1);
        c.sprite =
            Sprite::FromTexture(test::SolidTexture(8, 8, test::kWhite), {0.5f, 0.5f}, 100, "dot");
        e->SetConfig(c);
        e->Play();
        return e;
    }
};

TEST_F(ParticlesOnScreen, AllParticlesAreOneBatchOfSizedTintedQuadsAtTheNode) {
    Node* n = scene_->CreateRoot("fx");
    n->SetLocalPosition({1, 0, 0});
    ParticleEmitter2D* e = Still(n, 100);  // one world unit
    engine_->StepSeconds(0.5);
    Frame();
    ASSERT_GT(e->ParticleCount(), 20);
    EXPECT_EQ(render_->LastFrame().items, 1u);
    EXPECT_EQ(render_->LastFrame().drawCalls, 1u);
    EXPECT_EQ(AtWorld(1, 0), kGreen);
    EXPECT_EQ(AtWorld(1.4f, 0.4f), kGreen);
    EXPECT_EQ(AtWorld(1.6f, 0), kBlack);
    EXPECT_EQ(AtWorld(0.4f, 0), kBlack);
    // The node's scale scales them; the material's tint multiplies in.
    n->SetLocalScale({2, 2, 1});
    e->GetMaterial()->SetColor("_Color", Color(0, 0.5f, 0, 1));
    Frame();
    EXPECT_EQ(AtWorld(1.9f, 0), (Rgba8{0, 128, 0, 255}));
    EXPECT_EQ(AtWorld(2.1f, 0), kBlack);
}

TEST_F(ParticlesOnScreen, UnderACanvasASparkleDrawsOverTheButtonBeforeItByTreeOrder) {
    // A world sprite at order 3 covers the spot; the canvas sorts at order
    // 5, its button and the sparkle under the button with it.
    SpriteRenderer* world = AddSprite("world", test::SolidTexture(100, 100, kBlue));
    world->sortingOrder = 3;
    // Interface units are reference pixels: the canvas is scaled 0.01.
    Node* canvasNode = scene_->CreateRoot("Canvas");
    canvasNode->SetLocalScale({0.01f, 0.01f, 1});
    canvasNode->AddComponent<Canvas>()->sortingOrder = 5;
    auto* button = canvasNode->CreateChild("button")->AddComponent<SpriteRenderer>();
    button->sprite = Sprite::FromTexture(test::SolidTexture(60, 60, kRed), {0.5f, 0.5f}, 1, "b");
    button->sortingOrder = 5;
    Node* star = button->GetNode()->CreateChild("Btnstar");
    ParticleEmitter2D* e = Still(star, 40);
    e->inCanvas = true;
    engine_->StepSeconds(0.5);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kGreen) << "last in tree order among the canvas's elements";
    EXPECT_EQ(AtWorld(0.25f, 0), kRed) << "the button around it";
    EXPECT_EQ(AtWorld(0.4f, 0), kBlue);
    // As a world emitter it would sort by its own order 0, under both.
    e->inCanvas = false;
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);

    // A nested canvas keeps the outer one's sorting unless it overrides.
    e->inCanvas = true;
    Node* inner = canvasNode->CreateChild("inner");
    auto* nested = inner->AddComponent<Canvas>();
    star->SetParent(inner, false);
    button->sortingOrder = 2;  // the button now draws under the world sprite
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    nested->overrideSorting = true;  // at order 0: under the world sprite
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kBlue);
    // A group that gives its key itself is asked first.
    inner->AddComponent<PanelGroup>()->order = 4;
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
}

}  // namespace
}  // namespace engine
