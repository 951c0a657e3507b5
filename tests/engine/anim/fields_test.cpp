// Layouts build emitters by their registered fields, with the record's own
// names, and templates copy them whole.
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/type_registry.h"
#include "particle_test_support.h"

namespace engine {
namespace {

class EmitterFields : public test::ParticleFixture {};

TEST_F(EmitterFields, LayoutsSetTheRecordAndHowItPlaysByName) {
    const TypeInfo* info = ComponentRegistry::Find("ParticleEmitter2D");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsA("Renderable"));
    Node* n = scene_->CreateRoot("tap3");
    n->SetActive(false);  // a layout's fields land before the node wakes
    auto* e = static_cast<ParticleEmitter2D*>(
        n->AddComponent(ComponentRegistry::Create("ParticleEmitter2D")));
    auto set = [&](const char* field, FieldValue v) {
        const FieldDescriptor* f = info->FindField(field);
        return f && f->set(*e, v);
    };
    EXPECT_TRUE(set("maxParticles", 30));
    EXPECT_TRUE(set("lifespan", 1));  // an integer in the layout is a float here
    EXPECT_TRUE(set("isLooop", false));
    EXPECT_TRUE(set("startColor", Color(0, 0, 1, 1)));
    EXPECT_TRUE(set("emitterType", 1));
    EXPECT_TRUE(set("lifeColors", std::string("0 1 1 1 1; 1 1 1 1 0")));
    EXPECT_TRUE(set("sortingOrder", 4));
    EXPECT_TRUE(set("delay", 0.5f));
    EXPECT_TRUE(set("autoRemoveOnFinish", true));
    EXPECT_FALSE(set("lifeColors", std::string("0 1 1")));
    EXPECT_FALSE(set("maxParticles", std::string("many")));
    EXPECT_EQ(e->maxParticles, 30);
    EXPECT_EQ(e->lifespan, 1.0f);
    EXPECT_FALSE(e->isLooop);
    EXPECT_EQ(e->startColor, Color(0, 0, 1, 1));
    EXPECT_EQ(e->emitterType, static_cast<int>(ParticleEmitterType::Radial));
    EXPECT_EQ(e->lifeColors.keys.size(), 2u);
    EXPECT_EQ(e->sortingOrder, 4);
    // Fields a layout leaves alone keep the record's defaults.
    EXPECT_EQ(e->speed, Particle2DConfig{}.speed);
    EXPECT_EQ(e->endColor, Particle2DConfig{}.endColor);

    n->SetActive(true);  // wakes: plays, after its delay
    EXPECT_TRUE(e->IsPlaying());
    Run(0.45);
    EXPECT_EQ(e->ParticleCount(), 0);
    Run(0.1);
    EXPECT_GT(e->ParticleCount(), 0);
}

TEST_F(EmitterFields, InstantiateCopiesTheWholeEmitter) {
    Node* tmpl = scene_->CreateRoot("template");
    tmpl->SetActive(false);
    auto* e = tmpl->AddComponent<ParticleEmitter2D>();
    e->sprite = Sprite::FromTexture(std::make_shared<Texture>(4, 4, "star"), {0.5f, 0.5f}, 100,
                                    "");  // no resolver knows it
    e->maxParticles = 12;
    e->gravityY = -30;
    ASSERT_TRUE(e->lifeColors.Parse("0 1 0 0 1; 1 0 0 1 1"));
    e->inCanvas = true;
    Node* copy = Instantiate(*tmpl, scene_);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<ParticleEmitter2D>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite, e->sprite);
    EXPECT_EQ(c->maxParticles, 12);
    EXPECT_EQ(c->gravityY, -30);
    EXPECT_EQ(c->lifeColors, e->lifeColors);
    EXPECT_TRUE(c->inCanvas);
}

}  // namespace
}  // namespace engine
