#include <benchmark/benchmark.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "interaction/tools/foam_tool.h"

namespace corallune {
namespace {

constexpr int COLUMNS = 25, POINTS = 500;

/// The foam's work in one drag step over an area of 500 points. Each pass visits every point: the first lays the
/// bubbles, the second finds them all there, and the third washes them off.
void FoamDragStep(benchmark::State& state) {
    VirtualClock clock;
    World world(clock, {});
    auto& soap = SceneObject::Create("Soap").Add<FoamTool>();
    soap.foamAddContainer = SceneObject::Create("Area");
    soap.foamTemplate = SceneObject::Create("Bubble").Add<SpriteRenderer>().Object();
    soap.checkData = std::make_shared<ScribbleCheckData>();
    soap.checkData->gridSize = {20, 20};
    std::vector<Vec2>& points = soap.checkData->checkPoints;
    for (int i = 0; i < POINTS; ++i) points.push_back(Vec2(i % COLUMNS, i / COLUMNS) * 0.2f);

    int step = 0;
    for (auto _ : state) {
        const Vec3 at(points[step % POINTS] + 0.07f, 0);
        if (step < 2 * POINTS) {
            soap.AddFoam(at);
        } else {
            soap.RemoveFoam(at, 0.6f);
        }
        if (++step < 3 * POINTS) continue;
        state.PauseTiming();
        step = 0;
        while (soap.foamAddContainer->ChildCount() > 0) soap.foamAddContainer->Child(0).DestroyNow();
        clock.Advance(0.1);
        world.Frame();
        state.ResumeTiming();
    }
}

BENCHMARK(FoamDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corallune
