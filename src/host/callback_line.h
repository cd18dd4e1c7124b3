#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/event.h"

namespace corallune {

/// A stand-in network's sense of time, and the thread on which it calls back.
class CallbackLine : public Tracked {
public:
    /// Without a thread of its own, handlers run inside `Post`, so a run always goes the same way.
    explicit CallbackLine(bool ownThread);

    /// Runs `step` on the main thread after `seconds` of the world's real time.
    void After(float seconds, Callback<> step);
    /// Runs `handler` on the line's thread, after those posted before it.
    void Post(std::function<void()> handler);

private:
    void RunDueSteps();
    void Serve(const std::stop_token& stop);

    std::multimap<double, Callback<>> m_steps;
    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<std::function<void()>> m_handlers;
    std::jthread m_thread;
};

}  // namespace corallune
