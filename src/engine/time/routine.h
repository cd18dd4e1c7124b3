#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace corallune {

class Component;
class RunningRoutine;

/// A stepped routine: a member function that returns this and takes its arguments by value.
/// `Run(Burn())` starts one; `co_await Burn()` runs it as a part of the routine that waits.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RunningRoutine* running = nullptr;
        Handle caller;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// A started routine. Handles to it empty when it ends or is stopped.
class RunningRoutine : public Tracked {
public:
    enum class Wait { Signal, GameTime, RealTime, Frame, Condition, PhysicsStep, EndOfFrame };

    RunningRoutine(Component& owner, Routine routine);

    /// A routine that stops itself goes on to its next wait.
    void Stop() { Expire(); }
    std::string Path() const override;

    /// For awaitables: what `routine` now waits for.
    static void WaitFor(Routine::Handle routine, Wait wait, float seconds = 0, std::function<bool()> condition = {});
    /// For awaitables: `routine` goes on, once, inside the call of the returned callback.
    static Callback<> WaitForSignal(Routine::Handle routine);

private:
    friend class Routine;
    friend class Scheduler;

    bool IsDue();
    void Resume();

    Component* m_owner;
    Routine m_routine;
    Routine::Handle m_innermost;
    Wait m_wait = Wait::Signal;
    double m_until = 0;
    std::function<bool()> m_condition;
    long long m_waitNumber = 0;
    bool m_executing = false;
    bool m_signalled = false;
};

using RoutineHandle = Ref<RunningRoutine>;

struct TimedWait : std::suspend_always {
    TimedWait(RunningRoutine::Wait wait, float seconds) : wait(wait), seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const { RunningRoutine::WaitFor(routine, wait, seconds); }

    RunningRoutine::Wait wait;
    float seconds;
};

/// Game time, and at least until the next frame in which game time moves.
inline TimedWait Seconds(float seconds) {
    return {RunningRoutine::Wait::GameTime, seconds};
}

inline TimedWait RealSeconds(float seconds) {
    return {RunningRoutine::Wait::RealTime, seconds};
}

inline TimedWait NextFrame() {
    return {RunningRoutine::Wait::Frame, 0};
}

inline TimedWait NextPhysicsStep() {
    return {RunningRoutine::Wait::PhysicsStep, 0};
}

/// After this frame has been drawn.
inline TimedWait EndOfFrame() {
    return {RunningRoutine::Wait::EndOfFrame, 0};
}

/// Asks now, and then once a frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}

    bool await_ready() const { return m_condition(); }
    void await_suspend(Routine::Handle routine) const {
        RunningRoutine::WaitFor(routine, RunningRoutine::Wait::Condition, 0, m_condition);
    }
    void await_resume() const {}

private:
    std::function<bool()> m_condition;
};

/// Waits for something that reports through a callback:
/// `co_await Done([&](Callback<> done) { actor->PlayAnimation("wave", done); });`
class Done : public std::suspend_always {
public:
    explicit Done(std::function<void(Callback<>)> begin) : m_begin(std::move(begin)) {}
    void await_suspend(Routine::Handle routine) const { m_begin(RunningRoutine::WaitForSignal(routine)); }

private:
    std::function<void(Callback<>)> m_begin;
};

/// Waits until the event is next raised.
template <class... Args>
Done Raised(Event<Args...>& event) {
    return Done([&event](const Callback<>& done) { event.Add(done.GetOwner(), [done](Args...) { done(); }); });
}

/// Waits until another routine has ended or been stopped.
inline Until Ended(RoutineHandle routine) {
    return Until([routine] { return !routine; });
}

}  // namespace corallune
