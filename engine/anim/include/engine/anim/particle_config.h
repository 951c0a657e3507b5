#pragma once
// The settings record of a 2D particle emitter (ParticleEmitter2D plays it).
// Fields in order, with their defaults. Lengths are pixels (sizes, speeds in
// pixels a second, accelerations in pixels a second squared, radii), times
// seconds, angles radians (0 along +x, counter-clockwise, so the default
// emitAngle of -4.7123, minus three quarters of a turn, points straight up).
// A "variance" widens its value by a uniform draw in [-variance, +variance]
// for each particle.
//
// emitterType 0 is the gravity mode (particles leave at emitAngle with
// speed, pulled by gravity and by radial and tangential acceleration about
// the emitter); 1 is the radial mode (particles circle the emitter from
// maxRadius to minRadius at rotatePerSecond radians a second).
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

// Colours over a particle's life: keys at times 0-1 (of its life), sorted,
// linear between them; before the first and after the last key the end
// colours hold. Empty: none.
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color;
        constexpr bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys;

    bool Empty() const { return keys.empty(); }
    Color Evaluate(float t) const;
    // Text form, as layouts write it: keys separated by ';', each
    // "time r g b a" with channels 0-1 ("0 1 1 1 1; 1 1 0 0 0"). Parse keeps
    // the gradient unchanged and returns false on a malformed text; an empty
    // text is no gradient.
    std::string ToText() const;
    bool Parse(const std::string& text);
    bool operator==(const ColorGradient&) const = default;
};

enum class ParticleEmitterType { Gravity = 0, Radial = 1 };

struct Particle2DConfig {
    SpritePtr sprite;     // drawn when set
    TexturePtr texture;   // drawn whole when there is no sprite
    int emitterType = 0;  // ParticleEmitterType
    int maxParticles = 500;
    float emitterXVariance = 0;
    float emitterYVariance = 0;
    float defaultDuration = 1;  // seconds of emission when not looping
    bool isLooop = true;
    float lifespan = 2;
    float lifespanVariance = 1.9f;
    float startSize = 70;
    float startSizeVariance = 49.53f;
    float endSize = 10;
    float endSizeVariance = 5;
    float emitAngle = -4.7123f;
    float emitAngleVariance = -0.0349f;
    float startRotation = 0;
    float startRotationVariance = 0;
    bool enableEndRotation = true;
    float endRotation = 0;
    float endRotationVariance = 0;
    float speed = 100;
    float speedVariance = 30;
    float gravityX = 0;
    float gravityY = 0;
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;
    float maxRadius = 100;
    float maxRadiusVariance = 0;
    float minRadius = 0;
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;
    Color startColor{1, 0.3593508f, 0, 0.61960787f};
    Color startColorVariance{0, 0, 0, 0};
    Color endColor{1, 0.3593508f, 0, 1};
    Color endColorVariance{0, 0, 0, 0};
    bool enableLifeColor = false;
    ColorGradient lifeColors;

    // Particles emitted a second: the pool refills once a lifespan.
    float EmissionRate() const;
};

}  // namespace engine
