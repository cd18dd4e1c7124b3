/*
 * Runs submitted work on one or two background threads. `Submit` queues a job in the world's pool,
 * a worker takes it out and calls its `Wait`, and any other thread that waits first does the work
 * itself. The job's own mutex decides who that is.
 */
#include "engine/core/workers.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/world.h"

namespace corallune {

struct Job::State {
    /// The first thread to come does the work; any other waits for it.
    void Finish() {
        const std::lock_guard lock(mutex);
        if (done) return;
        // The function is emptied and destroyed before `done` is set, so what it captured is
        // released by then. An exception is logged and the job still counts as done.
        Guarded(nullptr, std::exchange(work, nullptr));
        done = true;
    }

    std::function<void()> work;
    bool waitWhenAsked = false;
    std::mutex mutex;
    std::atomic<bool> done = false;
};

bool Job::IsDone() const {
    if (m_state && m_state->waitWhenAsked) Wait();
    return !m_state || m_state->done;
}

void Job::Wait() const {
    if (m_state) m_state->Finish();
}

class Workers::Pool : public Tracked {
public:
    Pool() {
        // Half the hardware threads, within 1 and 2: 8 gives 2, while 2, or 0 for unknown, gives
        // 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 2u);
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    void Add(const Job& job) {
        ForgetFinished();
        // Not under the lock, as no worker touches this list; `Add` and `IsIdle` must therefore
        // not run at the same time.
        m_unfinished.push_back(job);
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(job);
        m_changed.notify_one();
    }

    bool IsIdle() const {
        return std::all_of(m_unfinished.begin(), m_unfinished.end(), [](const Job& job) { return job.IsDone(); });
    }

private:
    void ForgetFinished() {
        // Reads the flag directly, since `IsDone` could wait for the job.
        std::erase_if(m_unfinished, [](const Job& job) { return job.m_state->done.load(); });
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        // The wait still returns true on a stop while jobs are queued, so the second test is what
        // ends the loop; those jobs are not begun.
        while (m_changed.wait(lock, stop, [this] { return !m_waiting.empty(); }) && !stop.stop_requested()) {
            const Job job = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Lets other workers and `Add` reach the queue while the job runs.
            lock.unlock();
            job.Wait();
            lock.lock();
        }
        SDL_TLSCleanup();  // SDL keeps an error buffer for each thread that has used it.
    }

    std::vector<Job> m_unfinished;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_waiting;
    // Declared last to be destroyed first: the threads are stopped and joined while the queue and
    // mutex they use still exist.
    std::vector<std::jthread> m_threads;
};

Job Workers::Submit(std::function<void()> work) {
    Job job;
    job.m_state = std::make_shared<Job::State>();
    job.m_state->work = std::move(work);
    job.m_state->waitWhenAsked = World::GetClock().IsVirtual() && World::Options().repeatable;
    World::Get<Pool>().Add(job);
    return job;
}

bool Workers::AreIdle() {
    return World::Get<Pool>().IsIdle();
}

}  // namespace corallune
