/*
 * Times each frame twice, up to the start of drawing and to its end, and sums the samples up as
 * percentiles and maxima. `BeginFrame` has to come before `EndFrame`, which counts both times from
 * the start stored there. In between, a layout listener, put back in last place after a scene
 * loads, stamps the start of drawing.
 */
#include "timing.h"

#include <algorithm>

#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "shell/pages/loading.h"

namespace corallune {
namespace {

// Takes a copy, since `nth_element` reorders it. The place is rounded down: a share of 0.99 of 200
// values gives 197.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), place, values.end());
    return *place;
}

}  // namespace

Timing::Timing() {
    Scenes::Loaded().Add(this, [this](const std::string&) { WatchLayout(); });
}

/// The last listener of the layout phase marks where updating ends and drawing begins.
void Timing::WatchLayout() {
    World::During(Phase::Layout).Remove(this);
    World::During(Phase::Layout).Add(this, [this] { m_drawStart = m_clock.Now(); });
}

void Timing::BeginFrame() {
    m_overlayWasUp = Loading::current || Scenes::ActiveBuildIndex() == 0;
    // A frame without a layout phase then counts 0 ms of updating, not a stale stamp.
    m_frameStart = m_drawStart = m_clock.Now();
}

void Timing::EndFrame() {
    const double frame = (m_clock.Now() - m_frameStart) * 1000;
    m_frames.push_back(frame);
    m_updates.push_back((m_drawStart - m_frameStart) * 1000);
    // An overlay at either end rules the frame out here, though the percentiles include it.
    if (!m_overlayWasUp && !Loading::current && frame > m_longestInPlay) {
        m_longestInPlay = frame;
        Log::Info("The longest frame so far: {:.1f} ms, {:.1f} of them before drawing, in {} at {:.1f} s", frame,
                  m_updates.back(), Scenes::ActiveName(), Time::Now());
    }
    m_mostDrawCalls = std::max(m_mostDrawCalls, World::Get<Drawing>().Counters().drawCalls);
}

std::string Timing::Json() const {
    return fmt::format(
        R"(, "update_ms_p99": {:.3f}, "frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, "frame_ms_max_in_play": {:.2f}, )"
        R"("draw_calls_max": {})",
        Percentile(m_updates, 0.99), Percentile(m_frames, 0.5), Percentile(m_frames, 0.99), m_longestInPlay,
        m_mostDrawCalls);
}

}  // namespace corallune
