#pragma once

#include "engine/time/routine.h"

namespace corallune {

/// Holds the world's routines and delayed calls, and runs each when its time has come.
class Scheduler : public Tracked {
public:
    /// The game time at which a wait of `seconds` that starts now is over.
    static double GameDeadline(float seconds);
    static double RealDeadline(float seconds);

    RoutineHandle Start(Component& owner, Routine routine);
    /// `label` tells an owner's calls apart when some are cancelled.
    void CallAfter(float seconds, std::string label, Callback<> call);
    /// An empty `label` cancels every call that has one.
    void Cancel(const Tracked& owner, std::string_view label);

    void RunTimed();
    /// Resumes the routines that were already waiting for this moment.
    void RunWaitingFor(RunningRoutine::Wait moment);
    /// Frees the routines that have ended. None may be executing.
    void Sweep();

    long long NextWaitNumber() { return ++m_waitCount; }

private:
    struct DelayedCall {
        double due;
        std::string label;
        Callback<> call;
    };

    template <class IsDue>
    void ResumeWhere(IsDue isDue);

    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
    std::vector<DelayedCall> m_calls;
    long long m_waitCount = 0;
};

}  // namespace corallune
