#pragma once
// Emitters on a headless engine with a manual clock; one particle config
// without randomness to start from.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace engine::test {

// Every variance 0, no motion, white, size 10: tests change what they test.
inline Particle2DConfig PlainConfig() {
    Particle2DConfig c;
    c.maxParticles = 10;
    c.lifespan = 2;
    c.lifespanVariance = 0;
    c.startSize = c.endSize = 10;
    c.startSizeVariance = c.endSizeVariance = 0;
    c.emitAngle = 0;
    c.emitAngleVariance = 0;
    c.speed = c.speedVariance = 0;
    c.startColor = c.endColor = Color::White();
    return c;
}

class ParticleFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::Seed(1234);
        engine_ = std::make_unique<Engine>(std::make_unique<ManualFrameClock>());
        scene_ = &engine_->Scenes().OpenEmptyScene("particles");
    }
    void TearDown() override { engine_.reset(); }

    // An emitter playing `config` from now on.
    ParticleEmitter2D* Emitter(const Particle2DConfig& config, Node* parent = nullptr,
                               const std::string& name = "fx") {
        Node* n = parent ? parent->CreateChild(name) : scene_->CreateRoot(name);
        auto* e = n->AddComponent<ParticleEmitter2D>();
        e->SetConfig(config);
        e->Play();
        return e;
    }
    // Frames of 1/100 s (exact in binary-ish sums is not needed: counts
    // tolerate the last hair of rounding).
    void Run(double seconds, double frame = 0.01) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) engine_->Step(frame);
    }

    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

}  // namespace engine::test
