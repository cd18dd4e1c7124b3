/*
 * Turns gestures into input events and runs frames so that the game can answer them. There is one
 * finger, whose place is kept in world units and turned into a screen point when an event is
 * posted. Higher gestures are made of Press, StepToward and Release. Since frames run in the
 * middle of a gesture, objects may vanish on the way.
 */
#include "hand.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace corallune {
namespace {

/// How long a finger rests when it comes down and before it lifts.
constexpr double DWELL = 0.08;

}  // namespace

void Hand::Wait(double seconds) {
    // The condition never holds, so this runs frames until the time is up.
    WaitUntil([] { return false; }, seconds);
}

bool Hand::WaitUntil(const Condition& condition, double limit) {
    // The condition is asked before the first frame and before the deadline, so one that already
    // holds costs no frame, and one met by the last frame still counts. The frame function must
    // move the real time on, or this does not end.
    for (const double end = Time::RealNow() + limit; !condition(); m_runFrame()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

bool Hand::Tap(const SceneObject* object) {
    if (!Grab(object)) return false;
    Release();
    return true;
}

bool Hand::Grab(const SceneObject* object) {
    const std::optional<Vec2> point = TouchPoint(object);
    if (point) Press(*point);
    return point.has_value();
}

bool Hand::Drag(SceneObject* object, Vec2 to) {
    // Grab runs frames, in which the object may be destroyed, so the handle is taken first.
    const Ref<SceneObject> held = object;
    if (!Grab(object)) return false;
    Carry(held, to);
    Release();
    return true;
}

void Hand::Tap(Vec2 at) {
    Press(at);
    Release();
}

void Hand::Press(Vec2 at) {
    // With one finger, a second press must lift it first, or two downs would follow each other.
    Release();
    m_finger = at;
    m_down = true;
    Post(InputEvent::Down(OnScreen(at)));
    Wait(DWELL);
}

void Hand::MoveTo(Vec2 to, float pace) {
    while (!StepToward(to, pace)) continue;
}

void Hand::Release() {
    // The flag is cleared as it is tested, so a press gets one release.
    if (!std::exchange(m_down, false)) return;
    Post(InputEvent::Up(OnScreen(m_finger)));
    Wait(DWELL);
}

void Hand::PressKey(Key key) {
    Post(InputEvent::KeyDown(key));
    Post(InputEvent::KeyUp(key));
    Wait(DWELL);
}

Vec2 Hand::OnScreen(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    // Keeps a pixel from the edges: on a screen 1920 wide, 2500 becomes 1919. Without a camera the
    // point ends up at (1, 1).
    return glm::clamp(camera ? camera->WorldToScreen(point) : Vec2(), Vec2(1), Screen::Size() - 1.f);
}

bool Hand::StepToward(Vec2 to, float pace) {
    // At a pace of 6 and 60 frames a second the reach is 0.1, so a point 1 away is approached by a
    // tenth. A distance of 0 takes the first branch and is never divided by.
    const float reach = pace * Time::RealDelta(), distance = glm::distance(m_finger, to);
    m_finger = distance <= reach ? to : Lerp(m_finger, to, reach / distance);
    Post(InputEvent::Move(OnScreen(m_finger)));
    m_runFrame();
    return distance <= reach;
}

void Hand::Carry(Ref<SceneObject> tip, Vec2 to, const Condition& done) {
    // What is carried lags and grows, so the aim is corrected once it has settled.
    constexpr int CORRECTIONS = 4;
    constexpr float NEAR_ENOUGH = 0.05f;
    const auto over = [&] { return !tip || (done && done()); };
    for (int i = 0; i < CORRECTIONS && !over() && glm::distance(Vec2(tip->Position()), to) > NEAR_ENOUGH; ++i) {
        // Moves the finger by what the tip still lacks: with the finger at x = 1, the tip at 0 and
        // the goal at 3, it aims for 4.
        const Vec2 aim = glm::clamp(m_finger + to - Vec2(tip->Position()), VisibleWorld().Min(), VisibleWorld().Max());
        while (!StepToward(aim, PACE) && !over()) continue;
        // Lets the tip catch up before the error is measured again.
        WaitUntil(over, 0.2);
    }
}

bool Hand::Rub(Ref<SceneObject> tip, const Rect& area, const Condition& done, float rowGap, double limit) {
    const double end = Time::RealNow() + limit;
    // Unlike in Carry, `done` must be given here, as it is called without a test.
    const auto over = [&] { return !tip || done() || Time::RealNow() >= end; };
    Carry(tip, area.Center(), over);
    if (over()) return done();

    // The finger's offset from the tip, taken once and added to each point, so that the tip and
    // not the finger follows the rows.
    const Vec2 grip = m_finger - Vec2(tip->Position());
    // Rounded up, so rows are never further apart than `rowGap`, which must be above 0. A height
    // of 1 and a gap of 0.3 give 4 steps of 0.25, and so 5 lines. The sixth stroke starts again at
    // the top.
    const int rows = std::max(1, static_cast<int>(std::ceil(area.height / rowGap)));
    for (int stroke = 0; !over(); ++stroke) {
        const int row = stroke % (rows + 1);
        const float y = area.Max().y - area.height * static_cast<float>(row) / static_cast<float>(rows);
        const bool rightward = stroke % 2 == 0;
        // The first point brings the tip to the start of the row, and the second sweeps across it.
        for (const float x : {rightward ? area.x : area.Max().x, rightward ? area.Max().x : area.x}) {
            while (!StepToward(Vec2(x, y) + grip, PACE) && !over()) continue;
        }
    }
    return done();
}

}  // namespace corallune
