// What a particle does over its life: where it goes in either emitter mode,
// how its colour and size change, and that a seed replays the same particles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/destroy.h"
#include "particle_test_support.h"

namespace engine {
namespace {

using test::PlainConfig;

class Motion : public test::ParticleFixture {
  protected:
    // The first particle of `config` (a 10 s life, 10 a second: the first is
    // born at 0.1 s and none dies meanwhile), `seconds` after its birth.
    const Particle& FirstAfter(Particle2DConfig config, double seconds) {
        config.maxParticles = 100;
        config.lifespan = 10;
        config.lifespanVariance = 0;
        e_ = Emitter(config);
        Run(0.1);
        EXPECT_EQ(e_->ParticleCount(), 1);
        Run(seconds);
        return e_->Simulation().Particles()[0];
    }
    ParticleEmitter2D* e_ = nullptr;
};

TEST_F(Motion, SpeedLeavesAlongTheEmitAngleAndTheDefaultAnglePointsUp) {
    Particle2DConfig c = PlainConfig();
    c.speed = 100;
    c.emitAngle = Particle2DConfig{}.emitAngle;
    const Particle& p = FirstAfter(c, 0.5);
    EXPECT_NEAR(p.position.x, 0, 0.1);
    EXPECT_NEAR(p.position.y, 50, 0.1);
}

TEST_F(Motion, GravityPullsAndRadialAndTangentialAccelerationsTurnAboutTheEmitter) {
    {
        Particle2DConfig c = PlainConfig();
        c.gravityY = -100;
        const Particle& p = FirstAfter(c, 1.0);
        EXPECT_NEAR(p.position.y, -50, 1.0) << "half g t squared";
        EXPECT_NEAR(p.position.x, 0, 1e-3);
    }
    {
        Particle2DConfig c = PlainConfig();
        c.speed = 100;  // along +x
        c.radialAcceleration = 100;
        const Particle& p = FirstAfter(c, 1.0);
        EXPECT_NEAR(p.position.x, 150, 1.0) << "pushed away from the emitter";
        EXPECT_NEAR(p.position.y, 0, 1e-3);
    }
    {
        Particle2DConfig c = PlainConfig();
        c.speed = 100;
        c.tangentialAcceleration = 100;
        const Particle& p = FirstAfter(c, 1.0);
        EXPECT_GT(p.position.y, 30) << "turned counter-clockwise";
    }
}

TEST_F(Motion, RadialModeCirclesFromMaxToMinRadius) {
    Particle2DConfig c = PlainConfig();
    c.emitterType = static_cast<int>(ParticleEmitterType::Radial);
    c.maxRadius = 100;
    c.minRadius = 0;
    c.rotatePerSecond = kPi / 2;
    c.emitAngle = 0;
    // Born at (100, 0); a quarter turn and a tenth of the way in later:
    const Particle& p = FirstAfter(c, 1.0);
    EXPECT_NEAR(p.position.x, 0, 0.5);
    EXPECT_NEAR(p.position.y, 90, 0.5);
}

TEST_F(Motion, ColourSizeAndRotationGoFromStartToEndOverTheLife) {
    Particle2DConfig c = PlainConfig();
    c.maxParticles = 100;
    c.lifespan = 2;  // 50 a second: the first is born at 0.02 s
    c.startColor = {1, 0, 0, 1};
    c.endColor = {0, 0, 1, 0};
    c.startSize = 100;
    c.endSize = 0;
    c.startRotation = 0;
    c.endRotation = 2;
    ParticleEmitter2D* e = Emitter(c);
    Run(0.02);
    ASSERT_EQ(e->ParticleCount(), 1);
    Run(1.0);
    const Particle& p = e->Simulation().Particles()[0];
    EXPECT_NEAR(p.Progress(), 0.5, 1e-3);
    const Color mid = p.CurrentColor(e->Config());
    EXPECT_NEAR(mid.r, 0.5, 1e-3);
    EXPECT_NEAR(mid.g, 0, 1e-3);
    EXPECT_NEAR(mid.b, 0.5, 1e-3);
    EXPECT_NEAR(mid.a, 0.5, 1e-3);
    EXPECT_NEAR(p.Size(), 50, 0.1);
    EXPECT_NEAR(p.Rotation(), 1, 1e-3);

    // The life gradient replaces start and end when it is switched on.
    e->enableLifeColor = true;
    ASSERT_TRUE(e->lifeColors.Parse("0 0 1 0 1; 0.5 1 1 1 1; 1 0 0 0 0"));
    const Color g = p.CurrentColor(e->Config());
    EXPECT_NEAR(g.r, 1, 1e-3);
    EXPECT_NEAR(g.a, 1, 1e-3);

    // Without an end rotation a particle keeps its start rotation.
    e->enableEndRotation = false;
    e->startRotation = 0.5f;
    e->Play();
    Run(1.0);
    EXPECT_FLOAT_EQ(e->Simulation().Particles()[0].Rotation(), 0.5f);
}

TEST(ColorGradientTest, EvaluatesBetweenSortedKeysAndRejectsBadText) {
    ColorGradient g;
    ASSERT_TRUE(g.Parse("1 0 0 0 0; 0 1 1 1 1"));  // keys sort by time
    EXPECT_EQ(g.Evaluate(-1), Color(1, 1, 1, 1));
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0.75f, 0.75f, 0.75f));
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 0, 0));
    ColorGradient copy;
    ASSERT_TRUE(copy.Parse(g.ToText()));
    EXPECT_EQ(copy, g);
    for (const char* bad : {"0 1 1", "0 1 1 1 1 9", "x 1 1 1 1"}) {
        EXPECT_FALSE(g.Parse(bad)) << bad;
        EXPECT_EQ(g, copy) << "a bad text leaves the gradient";
    }
    EXPECT_TRUE(g.Parse(""));
    EXPECT_TRUE(g.Empty());
}

TEST_F(Motion, VariancesSpreadParticlesAndASeedReplaysThem) {
    auto positions = [this](uint64_t seed) {
        Random::Seed(seed);
        Particle2DConfig c;  // the record's defaults: every spread there is
        c.emitterXVariance = 50;
        ParticleEmitter2D* e = Emitter(c);
        Run(0.3);
        std::vector<Vec2> out;
        for (const Particle& p : e->Simulation().Particles()) out.push_back(p.position);
        Destroy(e->GetNode());
        return out;
    };
    const std::vector<Vec2> a = positions(7), b = positions(7), other = positions(8);
    ASSERT_GT(a.size(), 10u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    float minX = a[0].x, maxX = a[0].x;
    for (const Vec2& p : a) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        EXPECT_LE(std::fabs(p.x), 50.5f + 30 * 0.3f + 1);
    }
    EXPECT_GT(maxX - minX, 20) << "the emitter's x variance spreads births";
}

}  // namespace
}  // namespace engine
