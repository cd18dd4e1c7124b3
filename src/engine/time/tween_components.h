#pragma once

#include "engine/time/tween.h"

namespace corallune {

/// A tween that a scene holds. It stands still while the component is disabled or its object inactive.
class SceneTween : public Component {
public:
    bool playOnStart = true;
    float delay = 0;
    /// Those left out are chosen by the kind of tween.
    std::optional<float> seconds;
    std::optional<Ease> ease;
    std::optional<int> loops;
    Loop loop = Loop::Restart;
    SceneEvent<> onComplete;

    static void Describe(Type<SceneTween>& type);

    /// Goes on after a pause; otherwise starts from the object's present state, unless it is playing.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_tween.IsPlaying(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// With its own ease and loops.
    virtual Tween Create() = 0;

    Tween m_tween;
    /// Paused or stopped on purpose, not by being disabled.
    bool m_held = false;
};

/// A ready-made motion: `PresetTween: {preset: bob}`.
class PresetTween : public SceneTween {
public:
    /// The first six go on for ever, by `amount` around the object's state at rest. The others run once, to `to`.
    enum class Preset { Bob, Drift, Sway, Pulse, Spin, Twinkle, MoveBy, TurnBy, ScaleTo, FadeTo };

    Preset preset = Preset::Bob;
    std::optional<float> amount;
    /// The share of a cycle at which it starts. Left out, it follows from the object's place, so that neighbours
    /// don't move in step.
    std::optional<float> phase;
    Vec3 to;

    static void Describe(Type<PresetTween>& type);

private:
    Tween Create() override;
    /// Calls `apply` with the share of the cycle, round and round.
    Tween Cycle(float usualSeconds, std::function<void(float)> apply);
};

ENUM_NAMES(PresetTween::Preset, Bob, Drift, Sway, Pulse, Spin, Twinkle, MoveBy, TurnBy, ScaleTo, FadeTo);

/// Moves its object along a smooth curve. A closed path is flown for ever, an open one once.
class PathTween : public SceneTween {
public:
    /// Offsets from where the object starts.
    std::vector<Vec2> points;
    bool closed = false;

    static void Describe(Type<PathTween>& type);

private:
    Tween Create() override;
};

}  // namespace corallune
