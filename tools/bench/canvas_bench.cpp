/*
 * Times steady frames of a scrolled canvas and fails the run if one of them allocates. The scene
 * is generated as text with the asked number of buttons, registered under a name and loaded from
 * there. A finger goes down once, and then every frame moves it, steps the virtual clock, runs the
 * world and draws into a texture.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

std::string SceneOfButtons(int count) {
    std::string scene = R"(
- template: MainCamera
- template: Canvas
  children:
    - name: List
      RectTransform: {anchor: stretch}
      RectMask: {}
      ScrollView: {content: ./Content, horizontal: false}
      children:
        - name: Content
          RectTransform: {anchor: stretch-top, pivot: [0.5, 1]}
          GridLayout: {cellSize: 110}
          SizeFitter: {fitHeight: true}
          children:)";
    for (int i = 0; i < count; ++i) {
        scene += R"(
            - {name: Item, Image: {sprite: ui/slot}, Button: {}, children: [{name: Label, Text: {text: Shell}}]})";
    }
    return scene;
}

/// A drawn frame in which a finger scrolls a masked grid of labelled buttons.
void FrameOfCanvas(benchmark::State& state) {
    VirtualClock clock;
    World world(clock, {});
    Resources::AddText("scene", "Buttons", SceneOfButtons(static_cast<int>(state.range(0))));
    Scenes::Load("Buttons");
    Drawing& drawing = World::Get<Drawing>();
    const auto target = Texture::Target(Screen::Width(), Screen::Height());
    long long allocations = 0;
    const auto frame = [&] {
        // The height flips between 500 on even frames and 520 on odd ones, so the list is dragged
        // in every frame but never runs off to its end.
        Input::Post(InputEvent::Move({300, 500 + Time::Frame() % 2 * 20}));
        clock.Advance(1.0 / 60);
        const long long before = AllocationCount();
        world.Frame();
        drawing.DrawScreen(target.get(), {0, 0, target->Size().x, target->Size().y});
        allocations += AllocationCount() - before;
    };
    Input::Post(InputEvent::Down({300, 480}));
    for (int i = 0; i < 10; ++i) frame();

    // The lambda also counted the ten settling frames, so their total is dropped here.
    allocations = 0;
    for (auto _ : state) frame();

    // The total is divided by the iterations: 30 allocations over 10 frames show as 3.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = drawing.Counters().drawCalls;
    if (allocations > 0) state.SkipWithError("a steady frame allocated");
}

BENCHMARK(FrameOfCanvas)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corallune
