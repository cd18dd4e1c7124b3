#pragma once

#include "engine/core/random.h"
#include "hand.h"

namespace corallune {

/// A small child, who takes the screen over for a few seconds at a time.
class Monkey {
public:
    /// Spreads `seconds` of mischief over about `expectedPlay` seconds of the robot's own playing.
    Monkey(double seconds, double expectedPlay, int seed);

    bool IsSpent() const { return m_secondsLeft <= 0; }
    bool IsDue() const { return !IsSpent() && Time::RealNow() >= m_nextBurst; }
    void Burst(Hand& hand);

private:
    void Meddle(Hand& hand);
    Vec2 PickPoint();
    void Rest();

    RandomStream m_dice;
    double m_secondsLeft, m_restPerSecond, m_nextBurst = 0;
};

}  // namespace corallune
