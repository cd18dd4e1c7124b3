#pragma once

#include <functional>
#include <memory>

namespace corallune {

/// Work that has been handed to another thread. An empty job is done.
class Job {
public:
    /// On a virtual clock this waits for the work, so that a run does not depend on the machine's speed.
    bool IsDone() const;
    /// Returns when the work is done; does it on this thread if no worker has begun.
    void Wait() const;

private:
    friend class Workers;
    struct State;
    std::shared_ptr<State> m_state;
};

/// The world's background threads. Work must not touch the world, a `Ref` or a `Callback`: let it fill a shared
/// buffer. An exception that escapes it is logged.
class Workers {
public:
    static Job Submit(std::function<void()> work);
    /// Whether everything submitted so far is done, in the sense of `Job::IsDone`.
    static bool AreIdle();

private:
    class Pool;
};

}  // namespace corallune
