#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/type.h"

namespace corallune {

/// The settings of a `Particle2D`. Angles are radians, and lengths are in the emitter's own space. A particle draws
/// each setting that has a variance anew, up to that far to either side.
struct Particle2DConfig {
    enum class EmitterType { GRAVITY, RADIAL };

    /// A stop of a gradient; `time` runs from 0 at birth to 1 at death.
    struct ColorKey {
        float time = 0;
        Color color;

        static void Describe(Type<ColorKey>& type);
    };

    /// A cell of `texture`, drawn mirrored.
    Asset<Sprite> sprite;
    Asset<Texture> texture;
    EmitterType emitterType = EmitterType::GRAVITY;
    /// It emits this many in each `lifespan`.
    int maxParticles = 500;
    float emitterXVariance = 0, emitterYVariance = 0;
    /// How long it emits, unless `isLooop`.
    float defaultDuration = 1;
    bool isLooop = true;
    float lifespan = 2, lifespanVariance = 1.9f;
    /// The picture's width.
    float startSize = 70, startSizeVariance = 49.53f;
    float endSize = 10, endSizeVariance = 5;
    float emitAngle = -4.7123f, emitAngleVariance = -0.0349f;
    float startRotation = 0, startRotationVariance = 0;
    bool enableEndRotation = true;
    float endRotation = 0, endRotationVariance = 0;

    // For the gravity type.
    float speed = 100, speedVariance = 30;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // For the radial type, whose particles go from the first radius to the second.
    float maxRadius = 100, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    Color startColor{1, 0.3593508f, 0, 0.61960787f}, startColorVariance = Color::Clear();
    Color endColor{1, 0.3593508f, 0, 1}, endColorVariance = Color::Clear();
    bool enableLifeColor = false;
    /// In the order of their times.
    std::vector<ColorKey> lifeColors;

    static void Describe(Type<Particle2DConfig>& type);

    /// White when there are no keys.
    Color LifeColorAt(float time) const;
};

ENUM_NAMES(Particle2DConfig::EmitterType, GRAVITY, RADIAL);

}  // namespace corallune
