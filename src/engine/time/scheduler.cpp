#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace corallune {
namespace {

/// A wait no longer than this frame is over as soon as time moves at all: the next frame may be a little shorter
/// than this one, and a timer that adds up frame times would run slow if that cost it a frame.
double Deadline(double now, float frameSeconds, float seconds) {
    constexpr double ROUNDING = 1e-5, INSTANT = 1e-9;
    return now + (seconds <= frameSeconds + ROUNDING ? INSTANT : seconds - ROUNDING);
}

}  // namespace

double Scheduler::GameDeadline(float seconds) {
    return Deadline(Time::Now(), Time::Delta(), seconds);
}

double Scheduler::RealDeadline(float seconds) {
    return Deadline(Time::RealNow(), Time::RealDelta(), seconds);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineHandle started = m_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    std::erase_if(owner.m_routines, [](const RoutineHandle& earlier) { return !earlier; });
    owner.m_routines.push_back(started);
    started->Resume();
    return started;
}

void Scheduler::CallAfter(float seconds, std::string label, Callback<> call) {
    m_calls.push_back({GameDeadline(seconds), std::move(label), std::move(call)});
}

void Scheduler::Cancel(const Tracked& owner, std::string_view label) {
    for (DelayedCall& delayed : m_calls) {
        const bool meant = label.empty() ? !delayed.label.empty() : delayed.label == label;
        if (meant && delayed.call.GetOwner() == &owner) delayed.call = nullptr;
    }
}

template <class IsDue>
void Scheduler::ResumeWhere(IsDue isDue) {
    const long long lastEarlierWait = m_waitCount;
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *m_routines[i];
        if (routine.IsAlive() && routine.m_waitNumber <= lastEarlierWait && isDue(routine)) routine.Resume();
    }
}

void Scheduler::RunTimed() {
    ResumeWhere([](RunningRoutine& routine) { return routine.IsDue(); });
    const std::size_t count = m_calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_calls[i].due <= Time::Now()) std::exchange(m_calls[i].call, nullptr)();
    }
    std::erase_if(m_calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::RunWaitingFor(RunningRoutine::Wait moment) {
    ResumeWhere([moment](const RunningRoutine& routine) { return routine.m_wait == moment; });
}

void Scheduler::Sweep() {
    // By index, because a routine's locals may start another routine as they are destroyed.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!m_routines[i]->IsAlive()) std::exchange(m_routines[i], nullptr).reset();
    }
    std::erase(m_routines, nullptr);
}

}  // namespace corallune
