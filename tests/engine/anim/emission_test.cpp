// How many particles an emitter makes and keeps, over manual time: the rate
// refills the pool once a lifespan, emission stops after the duration
// unless looping, particles die at the end of their lives, delays hold the
// first particle back, and a finished emitter can remove its node.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "particle_test_support.h"

namespace engine {
namespace {

using test::PlainConfig;

class Emitting : public test::ParticleFixture {};

struct EmissionCase {
    const char* name;
    int maxParticles;
    float lifespan;
    bool loop;
    float duration;
    double seconds;
    int expected;
};

class Emission : public test::ParticleFixture,
                 public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(Emission, CountFollowsRateDurationLifespanAndPoolSize) {
    const EmissionCase& c = GetParam();
    Particle2DConfig config = PlainConfig();
    config.maxParticles = c.maxParticles;
    config.lifespan = c.lifespan;
    config.isLooop = c.loop;
    config.defaultDuration = c.duration;
    ParticleEmitter2D* e = Emitter(config);
    Run(c.seconds);
    EXPECT_EQ(e->ParticleCount(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Emission,
                         ::testing::Values(
                             // 10 over a 2-second life: 5 a second.
                             EmissionCase{"half_a_life_in", 10, 2, true, 1, 1.0, 5},
                             EmissionCase{"steady_state_fills_the_pool", 10, 2, true, 1, 5.0, 10},
                             // 2.5 owed by the end of a 0.5 s emission: whole particles only.
                             EmissionCase{"short_emission", 10, 2, false, 0.5, 1.0, 2},
                             EmissionCase{"one_shot_dies_out", 10, 2, false, 1, 3.1, 0},
                             // A layout asking for a million keeps the largest pool there is.
                             EmissionCase{"huge_pool_is_capped", 1000000, 1, true, 1, 0.05,
                                          ParticleSimulation::kMaxCapacity},
                             EmissionCase{"no_pool_no_particles", 0, 2, true, 1, 1.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Emitting, ParticlesDieAtTheEndOfTheirLifeAndTheEmitterStops) {
    Particle2DConfig config = PlainConfig();
    config.maxParticles = 2;
    config.lifespan = 1;  // 2 a second: one by the end of half a second
    config.isLooop = false;
    config.defaultDuration = 0.5f;
    ParticleEmitter2D* e = Emitter(config);
    Run(0.49);
    EXPECT_EQ(e->ParticleCount(), 0);
    Run(0.02);
    ASSERT_EQ(e->ParticleCount(), 1);
    EXPECT_TRUE(e->IsPlaying());
    Run(0.95);
    EXPECT_EQ(e->ParticleCount(), 1) << "born at 0.5 s, it lives until 1.5 s";
    Run(0.06);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsPlaying());
    // Play starts it all again.
    e->Play();
    Run(0.51);
    EXPECT_EQ(e->ParticleCount(), 1);
}

TEST_F(Emitting, DelayHoldsTheFirstParticleBackAndTimeScaleSpeedsItUp) {
    Particle2DConfig config = PlainConfig();  // 5 a second
    Node* n = scene_->CreateRoot("delayed");
    auto* e = n->AddComponent<ParticleEmitter2D>();
    e->SetConfig(config);
    e->delay = 1;
    e->Play();
    Run(0.95);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_TRUE(e->IsPlaying());
    Run(0.45);
    EXPECT_EQ(e->ParticleCount(), 2) << "0.4 s of emission after the delay";

    e->delay = 0;
    e->timeScale = 2;
    e->Play();
    Run(0.5);
    EXPECT_EQ(e->ParticleCount(), 5) << "half a second at double speed";
}

TEST_F(Emitting, PrewarmStartsAsIfALifespanHadPassed) {
    Node* n = scene_->CreateRoot("warm");
    auto* e = n->AddComponent<ParticleEmitter2D>();
    e->SetConfig(PlainConfig());  // 5 a second, 2 s lives: 10 at steady state
    e->prewarm = true;
    e->Play();
    EXPECT_EQ(e->ParticleCount(), 10);
    e->prewarm = false;
    e->Play();
    EXPECT_EQ(e->ParticleCount(), 0);
    // With a delay the warm start comes when the delay is over.
    e->prewarm = true;
    e->delay = 0.5f;
    e->Play();
    EXPECT_EQ(e->ParticleCount(), 0);
    Run(0.51);
    EXPECT_EQ(e->ParticleCount(), 10);
}

TEST_F(Emitting, PlayOnAwakeStartsWhenCreatedAndStopLetsParticlesLiveOut) {
    Node* n = scene_->CreateRoot("auto");
    auto* e = n->AddComponent<ParticleEmitter2D>();  // the record's defaults
    EXPECT_TRUE(e->IsPlaying());
    Run(0.5);
    EXPECT_GT(e->ParticleCount(), 0);

    Node* quiet = scene_->CreateRoot("quiet");
    quiet->SetActive(false);
    auto* q = quiet->AddComponent<ParticleEmitter2D>();
    q->playOnAwake = false;
    quiet->SetActive(true);
    Run(0.5);
    EXPECT_FALSE(q->IsPlaying());
    EXPECT_EQ(q->ParticleCount(), 0);

    const int before = e->ParticleCount();
    e->Stop();
    Run(0.05);
    EXPECT_LE(e->ParticleCount(), before);
    EXPECT_GT(e->ParticleCount(), 0) << "stopping emits no more but keeps the living";
    Run(5);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsPlaying());
    e->Play();
    Run(0.1);
    e->Clear();
    EXPECT_EQ(e->ParticleCount(), 0);
}

TEST_F(Emitting, FinishedEmitterRemovesItsNodeWhenAskedButNeverWhileLooping) {
    Particle2DConfig once = PlainConfig();
    once.isLooop = false;
    once.defaultDuration = 0.5f;
    once.lifespan = 1;
    ParticleEmitter2D* a = Emitter(once, nullptr, "once");
    a->autoRemoveOnFinish = true;
    const Handle<Node> node = a->GetNode()->GetHandle();
    ParticleEmitter2D* kept = Emitter(once, nullptr, "kept");
    ParticleEmitter2D* looping = Emitter(PlainConfig(), nullptr, "looping");
    looping->autoRemoveOnFinish = true;
    const Handle<Node> loopNode = looping->GetNode()->GetHandle();
    Run(1.4);
    EXPECT_TRUE(node) << "the last particle still lives";
    Run(0.2);
    EXPECT_FALSE(node);
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_EQ(kept->GetNode()->GetName(), "kept");
    Run(5);
    EXPECT_TRUE(loopNode);
}

}  // namespace
}  // namespace engine
