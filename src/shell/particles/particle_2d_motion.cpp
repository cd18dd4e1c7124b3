/*
 * Gives a new particle its random start values and moves a particle along by a step.
 * `InitParticle` turns the drawn end values into changes per second of life, so `AdvanceParticle`
 * only has to add them up over time. Both read the config through its pointer, which must be set.
 */
#include <algorithm>
#include <cmath>

#include "shell/particles/particle_2d.h"

namespace corallune {

Color Particle2D::Draw(Color value, Color variance) {
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        if (variance.*channel != 0) value.*channel = Draw(value.*channel, variance.*channel);
    }
    return value;
}

void Particle2D::InitParticle(PDParticle& particle) {
    const Particle2DConfig& config = *m_particleConfigVO;
    const float life = Draw(config.lifespan, config.lifespanVariance);
    particle.currentTime = 0;
    particle.totalTime = std::max(0.f, life);
    // With a lifespan of 1 and a variance of 1.5 the draw runs from -0.5 to 2.5. At 0 or below it
    // stops here, before the divisions by `life`, and `Bear` does not count the particle.
    if (life <= 0) return;

    Vec2 start(emitterX, emitterY);
    if (const std::optional<Vec2> seen = InOwnSpace(start)) start = -*seen;
    particle.startX = start.x;
    particle.startY = start.y;
    particle.x = Draw(start.x, config.emitterXVariance);
    particle.y = Draw(start.y, config.emitterYVariance);

    const float angle = Draw(config.emitAngle, config.emitAngleVariance);
    const float speed = Draw(config.speed, config.speedVariance);
    particle.velocityX = speed * std::cos(angle);
    particle.velocityY = speed * std::sin(angle);

    // The values for both emitter types are drawn, because `AdvanceParticle` reads the type from
    // the config at each step and it may change while the particle lives.
    particle.emitRadius = Draw(config.maxRadius, config.maxRadiusVariance);
    particle.emitRadiusDelta = (Draw(config.minRadius, config.minRadiusVariance) - particle.emitRadius) / life;
    particle.emitRotation = Draw(config.emitAngle, config.emitAngleVariance);
    particle.emitRotationDelta = Draw(config.rotatePerSecond, config.rotatePerSecondVariance);
    particle.radialAcceleration = Draw(config.radialAcceleration, config.radialAccelerationVariance);
    particle.tangentialAcceleration = Draw(config.tangentialAcceleration, config.tangentialAccelerationVariance);

    const float startSize = std::max(0.1f, Draw(config.startSize, config.startSizeVariance));
    const float endSize = std::max(0.1f, Draw(config.endSize, config.endSizeVariance));
    const float width = QuadSize().x;
    // A size of 70 on a picture 35 wide gives a scale of 2. The height gets the same scale, so the
    // proportions stay.
    particle.scale = config.texture ? startSize / width : 1;
    particle.scaleDelta = config.texture ? (endSize - startSize) / life / width : 0;

    particle.color = particle.colorArgb = Draw(config.startColor, config.startColorVariance);
    particle.colorArgbDelta = (Draw(config.endColor, config.endColorVariance) - particle.colorArgb) * (1 / life);

    particle.rotation = Draw(config.startRotation, config.startRotationVariance);
    const float endRotation = Draw(config.endRotation, config.endRotationVariance);
    particle.rotationDelta = config.enableEndRotation ? (endRotation - particle.rotation) / life : 0;
}

void Particle2D::AdvanceParticle(PDParticle& particle, float seconds) {
    const Particle2DConfig& config = *m_particleConfigVO;
    const float left = particle.totalTime - particle.currentTime;
    const float dt = std::min(seconds, left);
    // Set to exactly `totalTime` at the end, since `Age` compares the two and a rounded sum could
    // fall short.
    particle.currentTime = seconds < left ? particle.currentTime + seconds : particle.totalTime;

    if (config.emitterType == EmitterType::RADIAL) {
        particle.emitRotation += particle.emitRotationDelta * dt;
        particle.emitRadius += particle.emitRadiusDelta * dt;
        // Worked out anew from the emitter's present position, so these particles follow it. At
        // rotation 0 and radius 100 a particle is 100 to the left.
        particle.x = emitterX - std::cos(particle.emitRotation) * particle.emitRadius;
        particle.y = emitterY - std::sin(particle.emitRotation) * particle.emitRadius;
    } else {
        const Vec2 way(particle.x - particle.startX, particle.y - particle.startY);
        // The 0.01 prevents a division by zero for a particle still at its start, where neither
        // radial nor tangential acceleration acts.
        const Vec2 out = way / std::max(glm::length(way), 0.01f);
        const float radial = particle.radialAcceleration, across = particle.tangentialAcceleration;
        particle.velocityX += dt * (radial * out.x + config.gravityX - across * out.y);
        particle.velocityY += dt * (radial * out.y + config.gravityY + across * out.x);
        // The velocity is updated first: 100 under a gravity of -50 becomes 95 after 0.1 seconds,
        // and the move is 9.5.
        particle.x += dt * particle.velocityX;
        particle.y += dt * particle.velocityY;
    }
    particle.scale += dt * particle.scaleDelta;
    particle.rotation += dt * particle.rotationDelta;
    // The running colour stays unclamped so that the fade keeps its even pace; `UpdateMesh` clamps
    // only what it writes.
    particle.color = particle.colorArgb = particle.colorArgb + particle.colorArgbDelta * dt;
}

}  // namespace corallune
