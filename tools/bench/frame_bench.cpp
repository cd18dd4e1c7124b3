/*
 * Times world frames with 1,000 to 100,000 updating, tweened objects, and reports an error if the
 * timed loop allocates. The objects are made first, a few frames let them settle, and only then is
 * the allocation count read.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"

namespace corallune {
namespace {

class Wanderer : public Component {
    void Start() override { MoveLocal(this, Vec3(3, 2, 0), 1.5f).Loops(FOREVER, Loop::Yoyo); }
    void Update() override { m_age += Time::Delta(); }

    float m_age = 0;
};

/// A frame without drawing, in which every object has a per-frame hook and a running tween.
void FrameOfObjects(benchmark::State& state) {
    VirtualClock clock;
    World world(clock, {});
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Wanderer").Add<Wanderer>();
    const auto frame = [&] {
        clock.Advance(1.0 / 60);
        world.Frame();
    };
    // What the first frames allocate, such as the endless tweens begun in Start, must fall before
    // the count.
    for (int i = 0; i < 3; ++i) frame();

    const long long before = AllocationCount();
    for (auto _ : state) frame();
    const long long allocations = AllocationCount() - before;

    state.counters["allocations"] = static_cast<double>(allocations);
    // Ten frames of 1,000 objects count as 10,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (allocations > 0) state.SkipWithError("a steady frame allocated");
}

BENCHMARK(FrameOfObjects)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corallune
