#pragma once

#include <unordered_map>

#include "engine/time/tween_track.h"

namespace corallune {

/// A tween behind its handles, which empty when it is stopped or over.
class TweenState final : public Tracked {
public:
    TweenState(TweenTarget target, std::unique_ptr<TweenTrack> track, float seconds, TweenChannel channel);

    std::string Path() const override;

    /// One frame of a tween that is not a step of a sequence.
    void Advance(float delta);
    /// Shows the moment `time`, its delay included. Before the end of its delay, one that has begun shows its start.
    void Seek(double time);
    /// Shows its end and calls its callbacks.
    void Finish();
    void Restart();
    void Stop() { Expire(); }
    void Begin();

    bool IsEndless() const { return loops < 0 && duration > 0; }
    /// With the delay; an endless tween counts one loop.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    /// Whether it has been stopped, or has lost its target or its sequence.
    bool IsOver() const { return !IsAlive() || !subject || (isStep && !sequence); }

    Owner subject;
    std::unique_ptr<TweenTrack> track;
    double elapsed = 0;
    float duration, delay = 0;
    int loops = 1;
    Ease ease = Ease::Default;
    Loop loop = Loop::Restart;
    bool relative = false, backwards = false, kept = false, paused = false, finished = false, isStep = false;

    Ref<TweenState> sequence;
    Event<> onComplete;
    /// For the routines that wait: whether it completed.
    Event<bool> onEnd;

private:
    friend class Tweens;

    void Show(double time);
    void Apply(float share);
    TweenState& Outermost();

    bool m_begun = false;
    /// A later tween has taken over its property.
    bool m_overridden = false;
    long long m_cycle = 0;
    long long m_number = 0;
    TweenChannel m_channel;
    /// These two are only compared, never followed.
    const Tracked* m_key;
    const Tracked* m_given;
};

/// The world's tweens, advanced in the order of their making.
class Tweens : public Tracked {
public:
    Tweens();

    TweenState& Add(std::unique_ptr<TweenState> tween);
    /// In the order of their making.
    std::vector<Ref<TweenState>> Of(TweenTarget target) const;
    /// Has the earlier tweens of the same property give way to `later`.
    void Override(TweenState& later) const;

private:
    void Advance();
    void Sweep();

    std::vector<std::unique_ptr<TweenState>> m_tweens, m_swept;
    std::unordered_multimap<const Tracked*, TweenState*> m_bySubject;
    long long m_made = 0;
};

}  // namespace corallune
