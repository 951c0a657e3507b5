#pragma once
// The simulation behind ParticleEmitter2D, apart from nodes and drawing: a
// fixed pool of particles, emission at the config's rate, motion in either
// emitter mode, and colour, size and rotation over each particle's life.
// Positions are pixels in the emitter's own space, the emitter at the
// origin. Every random draw comes from the engine's Random, in a fixed
// order, so a seed replays the same particles.
//
// The pool is sized by Reserve (Play calls it); Step never allocates.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/anim/particle_config.h"

namespace engine {

struct Particle {
    Vec2 position;  // pixels from the emitter
    Vec2 offset;    // where it was born (the emitter's variance)
    Vec2 velocity;  // gravity mode, pixels a second
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float angle = 0, angularSpeed = 0, radius = 0, radiusSpeed = 0;  // radial mode
    Color startColor, endColor;
    float startSize = 0, endSize = 0;
    float startRotation = 0, endRotation = 0;
    float life = 0;  // seconds it lives
    float age = 0;   // seconds it has lived

    // 0 when born, 1 when it dies.
    float Progress() const { return life > 0 ? std::min(age / life, 1.0f) : 1.0f; }
    float Size() const { return startSize + (endSize - startSize) * Progress(); }
    float Rotation() const { return startRotation + (endRotation - startRotation) * Progress(); }
    // From start to end colour, or along the life gradient when it is used.
    Color CurrentColor(const Particle2DConfig& config) const;
};

class ParticleSimulation {
  public:
    // Pools larger than this are refused (a layout asking for millions).
    static constexpr int kMaxCapacity = 20000;

    // Makes room for `capacity` particles (clamped to 0..kMaxCapacity) and
    // clears the pool. Allocates only when the capacity grows.
    void Reserve(int capacity);
    int Capacity() const { return capacity_; }

    // Begins a new emission: no particles, time 0, emitting.
    void Restart();
    // Stops emitting; the particles there live out their lives.
    void StopEmitting() { emitting_ = false; }
    void Clear() { count_ = 0; }

    // Advances by `seconds`: ages and moves the particles (those whose life
    // is over go), then emits what the rate owes for this time, while the
    // emission lasts (always when looping, else defaultDuration seconds).
    void Step(const Particle2DConfig& config, float seconds);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsActive() const { return emitting_ || count_ > 0; }
    int Count() const { return count_; }
    std::span<const Particle> Particles() const {
        return {pool_.data(), static_cast<size_t>(count_)};
    }
    double Elapsed() const { return elapsed_; }

  private:
    void Emit(const Particle2DConfig& config);
    static bool Advance(Particle& p, const Particle2DConfig& config, float seconds);

    std::vector<Particle> pool_;
    int capacity_ = 0;
    int count_ = 0;
    double elapsed_ = 0;     // seconds of emission so far
    double emitCredit_ = 0;  // particles owed
    bool emitting_ = false;
};

}  // namespace engine
