/*
 * Gathers posted functions under a mutex and runs them on the thread that drains, each guarded so
 * that an exception in one does not stop the rest.
 */
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/ref.h"

namespace corallune {

struct MainThreadQueue::State {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

MainThreadQueue::MainThreadQueue() : m_state(std::make_shared<State>()) {}

void MainThreadQueue::Post(std::function<void()> work) const {
    const std::lock_guard lock(m_state->mutex);
    m_state->posted.push_back(std::move(work));
}

void MainThreadQueue::Drain() const {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_state->mutex);
        // Taking the list out first lets work post more work without a deadlock; that waits for
        // the next drain.
        due.swap(m_state->posted);
    }
    for (const auto& work : due) Guarded(nullptr, work);
}

}  // namespace corallune
