#pragma once

#include <string>

namespace corallune {

/// Where a world gets its time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from any fixed moment.
    virtual double Now() const = 0;
    /// Seconds since 1970.
    virtual long long CalendarSeconds() const = 0;
    virtual bool IsVirtual() const = 0;
};

class SystemClock : public Clock {
public:
    double Now() const override;
    long long CalendarSeconds() const override;
    bool IsVirtual() const override { return false; }
};

/// Moves only when told to.
class VirtualClock : public Clock {
public:
    void Advance(double seconds) { m_now += seconds; }

    double Now() const override { return m_now; }
    long long CalendarSeconds() const override { return START + static_cast<long long>(m_now); }
    bool IsVirtual() const override { return true; }

private:
    static constexpr long long START = 1'800'000'000;
    double m_now = 0;
};

/// The current world's time. Game time is scaled; real time is not. Both stand still within a frame.
namespace Time {

constexpr float PHYSICS_STEP = 0.02f;
constexpr float LONGEST_FRAME = 0.1f;

double Now();
/// The game time that this frame counts; inside a physics step, the step's length.
float Delta();
double RealNow();
float RealDelta();
long long Frame();
float Scale();
void SetScale(float scale);
/// The local date and time in a `strftime` format.
std::string LocalDate(const char* format);

}  // namespace Time
}  // namespace corallune
