#pragma once

#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace corallune {

class RectTransform;
class TweenState;

template <std::derived_from<Tracked> T>
T* PointerTo(T& target) {
    return &target;
}
template <class T>
T* PointerTo(T* target) {
    return target;
}
template <class T>
T* PointerTo(const Ref<T>& target) {
    return target.Get();
}

/// A scene object or component, given as `Ref<T>`, `T*` or `T&`. A rect transform is the same as its object.
struct TweenTarget {
    template <class Handle>
    requires requires(Handle& handle) { PointerTo(handle); }
    TweenTarget(Handle&& handle) {
        auto* target = PointerTo(handle);
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::same_as<T, SceneObject>) {
            object = target;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            object = target ? &target->Object() : nullptr;
        }
        given = target;
        if constexpr (std::same_as<T, RectTransform>) given = object;
    }

    const Tracked* given = nullptr;
    SceneObject* object = nullptr;
};

enum class Loop { Restart, Yoyo };
ENUM_NAMES(Loop, Restart, Yoyo);

constexpr int FOREVER = -1;

/// A light handle to a tween. The tween runs whether or not the handle is kept; once it is over, the handle is empty
/// and every call on it does nothing.
///
///     Move(lid, open, 0.3f).Delay(1).Ease(Ease::OutBack).OnComplete(this, [this] { ... });
///     co_await Fade(glow, 0, 1);
///
/// It reads its start value when its delay ends. It runs on while its target is inactive, and is dropped without
/// completing when that is destroyed. Of two on one property the later wins: an earlier one keeps its time and its
/// callback but stops writing, except that an endless one shows again afterwards.
class Tween {
public:
    class Awaiter;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : m_state(std::move(state)) {}

    Tween Ease(corallune::Ease ease) const;
    Tween Delay(float seconds) const;
    /// Each way of a yoyo counts as one loop.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// Jumps to the end value now, and runs from there to the present one.
    Tween From() const;
    /// It stays after completing, so that it can be restarted.
    Tween Kept() const;
    /// Several callbacks are called in the order of their adding.
    Tween OnComplete(Callback<> callback) const;
    Tween OnComplete(Owner owner, std::function<void()> function) const;

    /// Ends it where it stands, without its callbacks.
    void Stop() const;
    /// Jumps to the end and calls its callbacks. An endless tween goes on.
    void Complete() const;
    void Pause() const;
    void Resume() const;
    /// From the start value that it first read, delay included.
    void Restart() const;

    explicit operator bool() const { return m_state.Get() != nullptr; }
    /// Also during its delay.
    bool IsPlaying() const;

    /// Gives true when the tween has completed. When it is stopped or dropped the routine goes on too, at the next
    /// update of the tweens, with false.
    Awaiter operator co_await() const;

private:
    friend class Sequence;

    Ref<TweenState> m_state;
};

class Tween::Awaiter : public std::suspend_always {
public:
    explicit Awaiter(Tween tween) : m_tween(std::move(tween)) {}

    void await_suspend(Routine::Handle routine);
    bool await_resume() const { return m_completed; }

private:
    Tween m_tween;
    bool m_completed = false;
};

/// Tweens laid out in time, which together act as one tween of `target`. Add the steps first, then loops and callback:
///
///     Sequence(hand).Then(Move(hand, goal, 1)).Then(Fade(hand, 0, 0.2f)).Wait(0.2f).Loops(FOREVER);
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget target);

    /// After all that has been added.
    Sequence Then(const Tween& step) const;
    /// Starting together with the step added last.
    Sequence With(const Tween& step) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Owner owner, std::function<void()> function) const;
};

/// Of an object: the tweens of its placement, and those given the object as their target.
/// Of a component: those given that component, so stopping an image's fade leaves its object's move alone.
void StopTweens(TweenTarget target);
void CompleteTweens(TweenTarget target);
bool IsTweening(TweenTarget target);

}  // namespace corallune
