/*
 * Turns the readings of the world's clock into the real, game and physics time of each frame.
 * `BeginFrame` sets the figures of a frame, and `TakePhysicsStep` then hands out fixed steps from
 * the game time gathered. The `Time` functions read and scale the current world's one `FrameTime`.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/scene/world.h"
#include "engine/time/frame_time.h"

namespace corallune {

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long long SystemClock::CalendarSeconds() const {
    return std::time(nullptr);
}

FrameTime::FrameTime() : m_lastReading(World::GetClock().Now()) {}

void FrameTime::BeginFrame() {
    const double reading = World::GetClock().Now();
    // A long stall counts as `LONGEST_FRAME`: 3 seconds between readings move time by 0.1.
    const double elapsed = std::clamp<double>(reading - m_lastReading, 0, Time::LONGEST_FRAME);
    m_lastReading = reading;
    realDelta = static_cast<float>(elapsed);
    delta = realDelta * scale;
    realNow += elapsed;
    now += elapsed * scale;
    ++frame;
}

bool FrameTime::TakePhysicsStep() {
    constexpr double ROUNDING = 1e-6;
    // Multiplying the count of steps avoids the error that a running sum would gather, and
    // `ROUNDING` admits a step that `now` misses by a hair. The call that returns false also ends
    // the step for `Delta`.
    inPhysicsStep = static_cast<double>(m_stepsTaken + 1) * Time::PHYSICS_STEP <= now + ROUNDING;
    if (inPhysicsStep) ++m_stepsTaken;
    return inPhysicsStep;
}

namespace Time {

double Now() {
    return World::Get<FrameTime>().now;
}

float Delta() {
    const FrameTime& time = World::Get<FrameTime>();
    return time.inPhysicsStep ? PHYSICS_STEP : time.delta;
}

double RealNow() {
    return World::Get<FrameTime>().realNow;
}

float RealDelta() {
    return World::Get<FrameTime>().realDelta;
}

long long Frame() {
    return World::Get<FrameTime>().frame;
}

float Scale() {
    return World::Get<FrameTime>().scale;
}

void SetScale(float scale) {
    World::Get<FrameTime>().scale = std::max(scale, 0.f);
}

std::string LocalDate(const char* format) {
    const std::time_t seconds = World::GetClock().CalendarSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    // `strftime` returns 0 when the text doesn't fit, which gives an empty string.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

}  // namespace Time
}  // namespace corallune
