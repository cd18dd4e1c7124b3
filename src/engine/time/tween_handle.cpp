/*
 * Starts tweens and carries out the calls on their handles. StartTween gives the state to the
 * world's Tweens, and a handle keeps only a reference to it, so copies of a handle all change the
 * same tween. That is why the chained setters can be const and return a copy.
 */
#include "engine/scene/world.h"
#include "engine/time/tween_state.h"

namespace corallune {

Tween StartTween(TweenTarget target, std::unique_ptr<TweenTrack> track, float seconds, TweenChannel channel) {
    auto tween = std::make_unique<TweenState>(target, std::move(track), seconds, channel);
    // Without a subject the state is freed on return, and the empty handle lets a chain of setters
    // run on without effect.
    if (tween->subject) return Tween(World::Get<Tweens>().Add(std::move(tween)));
    Log::Warning("A tween was started without a target");
    return {};
}

Tween Tween::Ease(corallune::Ease ease) const {
    if (m_state) m_state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (m_state) m_state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (m_state) {
        m_state->loops = count;
        m_state->loop = loop;
    }
    return *this;
}

Tween Tween::Relative() const {
    if (m_state) m_state->relative = true;
    return *this;
}

Tween Tween::From() const {
    if (TweenState* state = m_state) {
        state->backwards = true;
        // Begun here and not when the delay ends, so the target shows the far value while the
        // delay still runs.
        state->Begin();
        state->Seek(-1);
    }
    return *this;
}

Tween Tween::Kept() const {
    if (m_state) m_state->kept = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (m_state) m_state->onComplete.Add(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> function) const {
    return OnComplete({std::move(owner), std::move(function)});
}

void Tween::Stop() const {
    if (m_state) m_state->Stop();
}

void Tween::Complete() const {
    if (m_state && !m_state->IsEndless()) m_state->Finish();
}

void Tween::Pause() const {
    if (m_state) m_state->paused = true;
}

void Tween::Resume() const {
    if (m_state) m_state->paused = false;
}

void Tween::Restart() const {
    if (m_state) m_state->Restart();
}

bool Tween::IsPlaying() const {
    return m_state && !m_state->IsOver() && !m_state->paused && !m_state->finished;
}

Tween::Awaiter Tween::operator co_await() const {
    return Awaiter(*this);
}

void Tween::Awaiter::await_suspend(Routine::Handle routine) {
    TweenState* state = m_tween.m_state;
    // A kept tween that has finished gives true, an empty handle false.
    if (!state || state->finished) {
        // Still a wait, or a loop around a tween without a target would never yield.
        m_completed = state != nullptr;
        RunningRoutine::WaitFor(routine, RunningRoutine::Wait::Frame);
        return;
    }
    const Callback<> resume = RunningRoutine::WaitForSignal(routine);
    state->onEnd.Add(resume.GetOwner(), [this, resume](bool completed) {
        // Set before the call, because the routine goes on inside resume() and reads it there; by
        // the time that returns, this awaiter may be gone.
        m_completed = completed;
        resume();
    });
}

void StopTweens(TweenTarget target) {
    for (const Ref<TweenState>& tween : World::Get<Tweens>().Of(target)) tween->Stop();
}

void CompleteTweens(TweenTarget target) {
    for (const Ref<TweenState>& tween : World::Get<Tweens>().Of(target)) {
        // Completing one tween calls its callbacks, which may end another in the list, so each
        // reference is checked again. Those marked as steps are passed over here, though
        // StopTweens stops them too.
        if (tween && !tween->isStep) Tween(tween).Complete();
    }
}

bool IsTweening(TweenTarget target) {
    for (const Ref<TweenState>& tween : World::Get<Tweens>().Of(target)) {
        if (Tween(tween).IsPlaying()) return true;
    }
    return false;
}

}  // namespace corallune
