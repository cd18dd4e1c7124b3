#pragma once

#include "engine/core/ref.h"

namespace corallune {

/// What stands behind the `Time` functions. Only the world moves it.
struct FrameTime : Tracked {
    FrameTime();

    void BeginFrame();
    /// Uses up one step's worth of the game time that has gathered, if there is that much.
    bool TakePhysicsStep();

    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    long long frame = 0;
    bool inPhysicsStep = false;

private:
    double m_lastReading;
    long long m_stepsTaken = 0;
};

}  // namespace corallune
