/*
 * Meddles with the game at random, in bursts that share out a fixed budget of seconds. Rest() sets
 * when the next burst falls due; Burst() makes one Meddle() after another, takes the time off the
 * budget and rests again. Every chance comes from the one seeded m_dice, so the order of the draws
 * decides what a seed does.
 */
#include "monkey.h"

namespace corallune {
namespace {

constexpr float MEAN_BURST = 3;

}  // namespace

Monkey::Monkey(double seconds, double expectedPlay, int seed)
    : m_dice(seed), m_secondsLeft(seconds), m_restPerSecond(seconds > 0 ? expectedPlay / seconds : 0) {
    Rest();
}

void Monkey::Rest() {
    // With 30 s of mischief over 120 s of play, m_restPerSecond is 4 and a rest lasts 0 to 24 s,
    // around 12 for a burst of around 3.
    m_nextBurst = Time::RealNow() + m_restPerSecond * m_dice.Range(0.f, 2 * MEAN_BURST);
}

void Monkey::Burst(Hand& hand) {
    const double start = Time::RealNow(), length = m_dice.Range(1.f, 2 * MEAN_BURST - 1);
    while (Time::RealNow() < start + length) Meddle(hand);
    // The clock is checked only between meddles, so a burst can overrun. The time it really took
    // is charged, and the budget may end below 0.
    m_secondsLeft -= Time::RealNow() - start;
    Rest();
}

Vec2 Monkey::PickPoint() {
    const std::vector<Vec2> tempting = TemptingPoints();
    if (!tempting.empty() && m_dice.Value() < 0.5f) return tempting[m_dice.Range(0, static_cast<int>(tempting.size()))];
    // Drawn one after the other: as arguments of one call, their order would be up to the
    // compiler.
    const float x = m_dice.Value(), y = m_dice.Value();
    return VisibleWorld().Min() + VisibleWorld().Size() * Vec2(x, y);
}

void Monkey::Meddle(Hand& hand) {
    const Vec2 here = PickPoint(), there = PickPoint();
    const int whim = m_dice.Range(0, 20);
    if (whim < 7) {
        hand.Tap(here);
    } else if (whim < 10) {
        hand.Tap(here);
        hand.Tap(here);
    } else if (whim < 12) {  // Hammering, faster than the frames come.
        hand.Release();
        for (int i = 0; i < 3; ++i) {
            Hand::Post(InputEvent::Down(Hand::OnScreen(here)));
            Hand::Post(InputEvent::Up(Hand::OnScreen(here)));
        }
        hand.WaitUntil([] { return !Input::Pending(); });
    } else if (whim < 19) {
        hand.Press(here);
        hand.MoveTo(Lerp(here, there, m_dice.Range(0.3f, 1.f)), m_dice.Range(4.f, 30.f));
        if (whim == 17) Hand::Post(InputEvent::FocusLost());
        if (whim == 18) Hand::Post(InputEvent::Down(Hand::OnScreen(there), 1));
        hand.Wait(m_dice.Range(0.f, 0.2f));
        hand.Release();
        // Lifts the second finger put down above, which would otherwise outlast the drag.
        if (whim == 18) Hand::Post(InputEvent::Up(Hand::OnScreen(there), 1));
    } else {
        hand.PressKey(Key::Back);
    }
    hand.Wait(m_dice.Range(0.f, 0.25f));
}

}  // namespace corallune
