#pragma once

#include "engine/input/input.h"
#include "eyes.h"

namespace corallune {

/// Plays the game through pointer and key events alone. Each gesture runs frames until it is over. Points are in the
/// world, and those beyond the screen count as its edge.
class Hand {
public:
    using Condition = std::function<bool()>;

    /// A child's drag, in world units a second.
    static constexpr float PACE = 6;

    explicit Hand(std::function<void()> runFrame) : m_runFrame(std::move(runFrame)) {}

    void Wait(double seconds);
    /// False when `limit` seconds pass first.
    bool WaitUntil(const Condition& condition, double limit = 20);

    /// These do nothing, and give false, when the object can't be touched now.
    bool Tap(const SceneObject* object);
    bool Tap(std::string_view nameOrPath) { return Tap(SceneObject::Find(nameOrPath)); }
    bool Grab(const SceneObject* object);
    /// Grabs, brings the object's origin to `to`, and lets go.
    bool Drag(SceneObject* object, Vec2 to);

    void Tap(Vec2 at);
    void Press(Vec2 at);
    void MoveTo(Vec2 to, float pace = PACE);
    /// Does nothing when the finger is up.
    void Release();
    void PressKey(Key key);
    /// For what one finger can't do; it is taken up by the next frame.
    static void Post(const InputEvent& event) { Input::Post(event); }
    static Vec2 OnScreen(Vec2 point);

    /// With something in hand: moves so that `tip`, a part of it, comes to `to`. Stops early on `done`.
    /// These two keep their own handle, since the thing may be destroyed on the way.
    void Carry(Ref<SceneObject> tip, Vec2 to, const Condition& done = {});
    /// Carries `tip` to and fro over `area`, in rows `rowGap` apart, until `done` or `limit` seconds have passed.
    bool Rub(Ref<SceneObject> tip, const Rect& area, const Condition& done, float rowGap = 0.3f, double limit = 40);

private:
    /// One frame's move toward a point; true when the finger is there.
    bool StepToward(Vec2 to, float pace);

    std::function<void()> m_runFrame;
    Vec2 m_finger;
    bool m_down = false;
};

}  // namespace corallune
