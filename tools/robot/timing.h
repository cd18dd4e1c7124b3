#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/clock.h"

namespace corallune {

/// Measures how long frames take on this machine.
class Timing : public Tracked {
public:
    Timing();

    void BeginFrame();
    void EndFrame();
    /// The figures as members of a JSON object, each after a comma.
    std::string Json() const;

private:
    void WatchLayout();

    SystemClock m_clock;
    double m_frameStart = 0, m_drawStart = 0, m_longestInPlay = 0;
    bool m_overlayWasUp = false;
    std::vector<double> m_updates, m_frames;
    int m_mostDrawCalls = 0;
};

}  // namespace corallune
