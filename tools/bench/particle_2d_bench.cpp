/*
 * Times single steps of a particle emitter filled to its capacity, once for each emitter type, and
 * reports an error if the steps allocate. The emitter is configured, sped up and populated before
 * the count begins, so the loop holds nothing but AdvanceTime.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/scene/world.h"
#include "shell/particles/particle_2d.h"

namespace corallune {
namespace {

/// A step of a full emitter whose particles turn, swirl, change colour, die and are born again.
void FullEmitterStep(benchmark::State& state, Particle2D::EmitterType type) {
    VirtualClock clock;
    World world(clock, {});
    Particle2DConfig config;
    config.emitterType = type;
    config.maxParticles = Particle2D::MAX_NUM_PARTICLES;
    config.lifespanVariance = 0.5f;
    config.endRotationVariance = config.rotatePerSecond = config.tangentialAcceleration = 6;
    config.enableLifeColor = true;
    // Particles fade in over the first fifth of their life and out over the rest.
    config.lifeColors = {{0, Color::Clear()}, {0.2f, Color::White()}, {1, Color::Clear()}};
    Particle2D emitter;
    emitter.Init(&SceneObject::Create("Emitter"), true);
    emitter.SetParticle2DConfigVO(config, false);
    // This doubles the rate left by the configuration, so it has to come after it.
    emitter.emissionRate *= 2;
    emitter.Populate(emitter.capacity());

    const long long before = AllocationCount();
    for (auto _ : state) emitter.AdvanceTime(1.f / 60);
    const long long allocations = AllocationCount() - before;

    // Read after the loop, this shows how full the emitter stayed.
    state.counters["particles"] = emitter.numParticles();
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a step allocated");
}

BENCHMARK_CAPTURE(FullEmitterStep, gravity, Particle2D::EmitterType::GRAVITY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullEmitterStep, radial, Particle2D::EmitterType::RADIAL)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corallune
