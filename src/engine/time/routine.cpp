/*
 * Runs nested coroutines as one routine, of which only the innermost is ever resumed. Awaiting a
 * routine makes it the innermost and notes its caller; when it ends, the caller takes that place
 * again and the loop in `Resume` carries on with it. A wait is either polled through `IsDue` or
 * ended by a numbered signal.
 */
#include "engine/time/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace corallune {

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Handle ended) noexcept {
    const promise_type& promise = ended.promise();
    RunningRoutine& running = *promise.running;
    if (promise.caller) {
        running.m_innermost = promise.caller;
        running.m_signalled = true;
    } else {
        running.Stop();
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    ReportException(running);
    running->Stop();
}

Routine::Handle Routine::await_suspend(Handle caller) {
    promise_type& promise = m_handle.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    // Returning the handle starts the awaited routine at once, without going back through
    // `Resume`.
    return promise.running->m_innermost = m_handle;
}

// The parameter has been moved from, so the handle is read from `m_routine`, which must be
// declared before `m_innermost`.
RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : m_owner(&owner), m_routine(std::move(routine)), m_innermost(m_routine.m_handle) {
    // The promises keep this address, so the object must not move.
    m_innermost.promise().running = this;
}

std::string RunningRoutine::Path() const {
    return m_owner->Path();
}

void RunningRoutine::WaitFor(Routine::Handle routine, Wait wait, float seconds, std::function<bool()> condition) {
    RunningRoutine& running = *routine.promise().running;
    running.m_wait = wait;
    running.m_waitNumber = World::Get<Scheduler>().NextWaitNumber();
    running.m_condition = std::move(condition);
    // A wait for a frame notes the present one and is due once the number has grown.
    running.m_until = wait == Wait::GameTime   ? Scheduler::GameDeadline(seconds)
                      : wait == Wait::RealTime ? Scheduler::RealDeadline(seconds)
                                               : static_cast<double>(Time::Frame());
}

Callback<> RunningRoutine::WaitForSignal(Routine::Handle routine) {
    WaitFor(routine, Wait::Signal);
    RunningRoutine* running = routine.promise().running;
    // A callback called twice, or after the routine has gone on to another wait, finds a different
    // number and does nothing.
    return {running, [running, number = running->m_waitNumber] {
                if (running->m_waitNumber == number) running->Resume();
            }};
}

bool RunningRoutine::IsDue() {
    bool due = false;
    switch (m_wait) {
        case Wait::GameTime: return Time::Now() >= m_until;
        case Wait::RealTime: return Time::RealNow() >= m_until;
        case Wait::Frame: return static_cast<double>(Time::Frame()) > m_until;
        case Wait::Condition: try { due = m_condition();
            } catch (...) {
                ReportException(this);
                // `due` is still false here, so a condition that throws doesn't report the routine
                // as ready.
                Stop();
            }
            return due;
        default: return false;
    }
}

void RunningRoutine::Resume() {
    m_waitNumber = 0;
    m_signalled = true;
    // A signal that comes while the routine is still setting up its wait is taken up by the loop below.
    if (m_executing) return;
    m_executing = true;
    while (IsAlive() && std::exchange(m_signalled, false)) m_innermost.resume();
    m_executing = false;
}

}  // namespace corallune
