#pragma once

#include <functional>
#include <memory>

namespace corallune {

/// Work for the start of the next frame, in the order of its posting. Copies share one queue; any thread may hold
/// one and post to it, also after the world has ended.
class MainThreadQueue {
public:
    MainThreadQueue();

    void Post(std::function<void()> work) const;
    /// Runs what has been posted so far. The world calls this.
    void Drain() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace corallune
