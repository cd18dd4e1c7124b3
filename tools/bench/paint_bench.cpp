/*
 * Times a pen going round a circle on the screen, once for each of the painter's two drawing
 * modes. Each step gives the same screen point and camera to the painter and to the coverage
 * checker, so their costs are measured together. Any allocation in the timed steps turns the run
 * into an error.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "allocations.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "interaction/paint/paint_complete_checker.h"

namespace corallune {
namespace {

/// One step, 20 pixels long, of a stroke with a pen one unit wide, and the coverage check that goes with it.
void StrokeStep(benchmark::State& state, bool vector) {
    VirtualClock clock;
    World world(clock, {});
    const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& paper = SceneObject::Create("Paper");
    auto& painter = paper.Add<RenderTexturePainter>();
    painter.useVectorGraphic = vector;
    painter.pixelsPerUnit = 150;
    painter.drawLerpDamp = 0.1f;
    painter.penTex = Resources::Load<Texture>("pens/round");
    painter.Init();
    auto& checker = paper.Add<PaintCompleteChecker>();
    checker.checkData = std::make_shared<ScribbleCheckData>();
    // A grid of 20 by 20: both indices run from -10 to 9, so the points lie between -1.7 and 1.53
    // units.
    for (int i = 0; i < 400; ++i) checker.checkData->checkPoints.push_back(Vec2(i % 20 - 10, i / 20 - 10) * 0.17f);
    world.Frame();

    float angle = 0;
    const auto step = [&] {
        // An arc of 0.2 radians at a radius of 100 pixels is 20 pixels long; about 31 steps close
        // the circle.
        angle += 0.2f;
        const Vec2 point = Screen::Size() / 2.f + 100.f * Vec2(std::cos(angle), std::sin(angle));
        painter.Drawing(point, &camera);
        checker.Drawing(point, &camera);
    };
    for (int i = 0; i < 3; ++i) step();

    const long long before = AllocationCount();
    for (auto _ : state) step();
    const long long allocations = AllocationCount() - before;

    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a stroke allocated");
}

// Real time is wall-clock time, which also covers waiting that this thread's processor time would
// miss.
BENCHMARK_CAPTURE(StrokeStep, stamps, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StrokeStep, line, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corallune
