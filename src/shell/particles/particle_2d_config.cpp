/*
 * Registers the settings by name, some with limits, and works out the colour of a gradient at a
 * moment of a particle's life. `Particle2D::UpdateMesh` asks for that colour for each live
 * particle while `enableLifeColor` is set, passing the share of its life that is over. The
 * gradient relies on keys sorted by time, and nothing here sorts them.
 */
#include "shell/particles/particle_2d_config.h"

#include "shell/particles/particle_2d.h"

namespace corallune {

// Neither field gets a limit. A key past 1 is not reached but still pulls on the colours before
// it: with keys at 0 and 2, a particle dies with the colour halfway between.
void Particle2DConfig::ColorKey::Describe(Type<ColorKey>& type) {
    type.Field("time", &ColorKey::time);
    type.Field("color", &ColorKey::color);
}

void Particle2DConfig::Describe(Type<Particle2DConfig>& type) {
    type.Field("sprite", &Particle2DConfig::sprite);
    type.Field("texture", &Particle2DConfig::texture);
    type.Field("emitterType", &Particle2DConfig::emitterType);
    // The same cap that `SetParticle2DConfigVO` clamps to when it sizes the particle list.
    type.Field("maxParticles", &Particle2DConfig::maxParticles).Range(0, Particle2D::MAX_NUM_PARTICLES);
    type.Field("emitterXVariance", &Particle2DConfig::emitterXVariance);
    type.Field("emitterYVariance", &Particle2DConfig::emitterYVariance);
    type.Field("defaultDuration", &Particle2DConfig::defaultDuration).AtLeast(0);
    type.Field("isLooop", &Particle2DConfig::isLooop);
    // The lower end equals the floor in the file readers and keeps the division by the lifespan,
    // which gives the emission rate, away from 0.
    type.Field("lifespan", &Particle2DConfig::lifespan).Range(0.01f, 60);
    type.Field("lifespanVariance", &Particle2DConfig::lifespanVariance);
    type.Field("startSize", &Particle2DConfig::startSize).Range(0, Limits::LENGTH);
    type.Field("startSizeVariance", &Particle2DConfig::startSizeVariance);
    type.Field("endSize", &Particle2DConfig::endSize).Range(0, Limits::LENGTH);
    type.Field("endSizeVariance", &Particle2DConfig::endSizeVariance);
    type.Field("emitAngle", &Particle2DConfig::emitAngle);
    // A variance needs no lower limit, since its sign does not matter: -0.0349 and 0.0349 draw
    // from the same range.
    type.Field("emitAngleVariance", &Particle2DConfig::emitAngleVariance);
    type.Field("startRotation", &Particle2DConfig::startRotation);
    type.Field("startRotationVariance", &Particle2DConfig::startRotationVariance);
    type.Field("enableEndRotation", &Particle2DConfig::enableEndRotation);
    type.Field("endRotation", &Particle2DConfig::endRotation);
    type.Field("endRotationVariance", &Particle2DConfig::endRotationVariance);
    type.Field("speed", &Particle2DConfig::speed);
    type.Field("speedVariance", &Particle2DConfig::speedVariance);
    type.Field("gravityX", &Particle2DConfig::gravityX);
    type.Field("gravityY", &Particle2DConfig::gravityY);
    type.Field("radialAcceleration", &Particle2DConfig::radialAcceleration);
    type.Field("radialAccelerationVariance", &Particle2DConfig::radialAccelerationVariance);
    type.Field("tangentialAcceleration", &Particle2DConfig::tangentialAcceleration);
    type.Field("tangentialAccelerationVariance", &Particle2DConfig::tangentialAccelerationVariance);
    type.Field("maxRadius", &Particle2DConfig::maxRadius).Range(0, Limits::LENGTH);
    type.Field("maxRadiusVariance", &Particle2DConfig::maxRadiusVariance);
    type.Field("minRadius", &Particle2DConfig::minRadius).Range(0, Limits::LENGTH);
    type.Field("minRadiusVariance", &Particle2DConfig::minRadiusVariance);
    type.Field("rotatePerSecond", &Particle2DConfig::rotatePerSecond);
    type.Field("rotatePerSecondVariance", &Particle2DConfig::rotatePerSecondVariance);
    type.Field("startColor", &Particle2DConfig::startColor);
    type.Field("startColorVariance", &Particle2DConfig::startColorVariance);
    type.Field("endColor", &Particle2DConfig::endColor);
    type.Field("endColorVariance", &Particle2DConfig::endColorVariance);
    type.Field("enableLifeColor", &Particle2DConfig::enableLifeColor);
    type.Field("lifeColors", &Particle2DConfig::lifeColors);
}

Color Particle2DConfig::LifeColorAt(float time) const {
    const ColorKey* last = nullptr;
    for (const ColorKey& key : lifeColors) {
        if (time < key.time) {
            // The divisor is above 0, as `last->time <= time < key.time` holds here. Keys at 0.2
            // and 0.6 give a quarter of the way at time 0.3, and a time before the first key gets
            // that key's colour.
            return last ? Lerp(last->color, key.color, (time - last->time) / (key.time - last->time)) : key.color;
        }
        // Of two keys with the same time the later one counts from that time on, which makes a
        // hard change of colour.
        last = &key;
    }
    return last ? last->color : Color::White();
}

}  // namespace corallune
