/*
 * Simulates a pool of 2D particles, from emission to death. The live ones fill the first count_
 * slots of pool_, and a dead one's slot is taken by the last live one. Reserve must give the pool
 * its size before Step can emit; Restart clears the particles and the clock for a new run. Step
 * first ages and moves what lives, then turns elapsed time into emission credit and spends it on
 * new particles. A particle's random values are drawn once, in Emit, and stay with it until it
 * dies.
 */
#include "engine/anim/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {

namespace {

// A uniform draw in [-1, 1].
float Spread() {
    return Random::Range(-1.0f, 1.0f);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color Vary(const Color& base, const Color& variance) {
    // Draws in channel order r, g, b, a.
    const float r = base.r + variance.r * Spread();
    const float g = base.g + variance.g * Spread();
    const float b = base.b + variance.b * Spread();
    const float a = base.a + variance.a * Spread();
    return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)};
}

// Sums of float frame times land a hair below a whole particle; that hair
// must not cost the particle.
constexpr double kCreditTolerance = 1e-4;

}  // namespace

// Life colors take the place of the start-to-end blend, but only when they are enabled and hold
// something; an empty set falls back to the blend.
Color Particle::CurrentColor(const Particle2DConfig& config) const {
    if (config.enableLifeColor && !config.lifeColors.Empty())
        return config.lifeColors.Evaluate(Progress());
    return Lerp(startColor, endColor, Progress());
}

// Drops the live particles but leaves the clock and the emission credit alone. A negative capacity
// counts as 0, and the pool never shrinks, so capacity_ may be below pool_.size().
void ParticleSimulation::Reserve(int capacity) {
    if (capacity > kMaxCapacity) {
        Log::Warning("ParticleSimulation: " + std::to_string(capacity) +
                     " particles asked, keeping " + std::to_string(kMaxCapacity));
        capacity = kMaxCapacity;
    }
    capacity_ = std::max(0, capacity);
    if (pool_.size() < static_cast<size_t>(capacity_)) pool_.resize(static_cast<size_t>(capacity_));
    count_ = 0;
}

void ParticleSimulation::Restart() {
    count_ = 0;
    elapsed_ = 0;
    emitCredit_ = 0;
    emitting_ = true;
}

void ParticleSimulation::Step(const Particle2DConfig& config, float seconds) {
    if (seconds <= 0) return;
    // Age and move; the dead are replaced by the last one (order is not
    // kept, and draw order among particles carries no meaning).
    for (int i = 0; i < count_;) {
        if (Advance(pool_[static_cast<size_t>(i)], config, seconds)) {
            ++i;
        } else {
            // The index stays put here, so the particle moved into this slot gets its own step
            // too.
            pool_[static_cast<size_t>(i)] = pool_[static_cast<size_t>(count_ - 1)];
            --count_;
        }
    }
    // This comes after the ageing loop, so particles still alive play out when emission has
    // stopped.
    if (!emitting_) return;
    double emitSeconds = seconds;
    // A one-shot effect earns credit only for the time left: with a duration of 1 and 0.9 elapsed,
    // a step of 0.25 earns for 0.1.
    if (!config.isLooop) {
        const double left = std::max(0.0, static_cast<double>(config.defaultDuration) - elapsed_);
        emitSeconds = std::min(emitSeconds, left);
    }
    elapsed_ += seconds;
    // Credit is counted in particles and its fraction carries over: at rate 10, a step of 0.25
    // adds 2.5, which emits two and keeps 0.5.
    if (count_ < capacity_) emitCredit_ += emitSeconds * config.EmissionRate();
    while (count_ < capacity_ && emitCredit_ >= 1.0 - kCreditTolerance) {
        Emit(config);
        emitCredit_ -= 1.0;
    }
    // A full pool owes nothing: it emits again at the rate once room frees.
    if (count_ >= capacity_) emitCredit_ = std::min(emitCredit_, 1.0);
    // The tolerance lets a credit just under 1 emit, which leaves it slightly negative.
    emitCredit_ = std::max(emitCredit_, 0.0);
    if (!config.isLooop && elapsed_ >= config.defaultDuration) emitting_ = false;
}

// The caller must make sure that count_ is below capacity_; nothing here checks it. Each Spread
// takes the next random draw, so moving these lines changes which value gets which draw.
void ParticleSimulation::Emit(const Particle2DConfig& c) {
    Particle& p = pool_[static_cast<size_t>(count_++)];
    // The slot may still hold a dead particle, whose age and motion must not leak into the new
    // one.
    p = Particle{};
    p.offset = {c.emitterXVariance * Spread(), c.emitterYVariance * Spread()};
    p.life = std::max(0.0f, c.lifespan + c.lifespanVariance * Spread());
    p.startSize = std::max(0.0f, c.startSize + c.startSizeVariance * Spread());
    p.endSize = std::max(0.0f, c.endSize + c.endSizeVariance * Spread());
    p.startColor = Vary(c.startColor, c.startColorVariance);
    p.endColor = Vary(c.endColor, c.endColorVariance);
    p.startRotation = c.startRotation + c.startRotationVariance * Spread();
    p.endRotation =
        c.enableEndRotation ? c.endRotation + c.endRotationVariance * Spread() : p.startRotation;
    const float angle = c.emitAngle + c.emitAngleVariance * Spread();
    if (c.emitterType == static_cast<int>(ParticleEmitterType::Radial)) {
        p.radius = c.maxRadius + c.maxRadiusVariance * Spread();
        const float endRadius = c.minRadius + c.minRadiusVariance * Spread();
        // The radius covers its whole way in one life: from 100 to 20 in 2 seconds is -40 per
        // second. A life of 0 would divide by zero.
        p.radiusSpeed = p.life > 0 ? (endRadius - p.radius) / p.life : 0;
        p.angle = angle;
        p.angularSpeed = c.rotatePerSecond + c.rotatePerSecondVariance * Spread();
        p.position = p.offset + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    } else {
        const float speed = c.speed + c.speedVariance * Spread();
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * Spread();
        p.tangentialAcceleration =
            c.tangentialAcceleration + c.tangentialAccelerationVariance * Spread();
        p.position = p.offset;
    }
}

// Returns false once the age reaches the life, and Step then removes the particle. A radial
// particle's position is worked out anew from angle and radius; the other kind accumulates
// velocity, then position.
bool ParticleSimulation::Advance(Particle& p, const Particle2DConfig& c, float dt) {
    p.age += dt;
    if (p.age >= p.life) return false;
    if (c.emitterType == static_cast<int>(ParticleEmitterType::Radial)) {
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusSpeed * dt;
        p.position = p.offset + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        return true;
    }
    // Radial acceleration pushes away from the emitter, tangential turns
    // counter-clockwise about it.
    Vec2 radial;
    // Positions are relative to the emitter, so the length is the distance from it. At the emitter
    // itself there is no direction to divide out.
    const float distance = p.position.Length();
    if (distance > 0) radial = p.position / distance;
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 acceleration = radial * p.radialAcceleration +
                              tangential * p.tangentialAcceleration + Vec2(c.gravityX, c.gravityY);
    p.velocity += acceleration * dt;
    p.position += p.velocity * dt;
    return true;
}

}  // namespace engine
