/*
 * Runs timed steps at the start of a frame and posted handlers on a separate thread or at once.
 * The mutex guards just the handlers; the steps belong to the main thread.
 */
#include "host/callback_line.h"

#include "engine/scene/world.h"

namespace corallune {

CallbackLine::CallbackLine(bool ownThread) {
    World::During(Phase::FrameStart).Add(this, &CallbackLine::RunDueSteps);
    if (ownThread) m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void CallbackLine::After(float seconds, Callback<> step) {
    m_steps.emplace(Time::RealNow() + seconds, std::move(step));
}

void CallbackLine::RunDueSteps() {
    while (!m_steps.empty() && m_steps.begin()->first < Time::RealNow()) m_steps.extract(m_steps.begin()).mapped()();
}

void CallbackLine::Post(std::function<void()> handler) {
    if (!m_thread.joinable()) {
        handler();
        return;
    }
    const std::lock_guard lock(m_mutex);
    m_handlers.push_back(std::move(handler));
    m_posted.notify_one();
}

void CallbackLine::Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_posted.wait(lock, stop, [this] { return !m_handlers.empty(); })) {
        const auto handlers = std::exchange(m_handlers, {});
        // Unlocked while they run, so that a handler can call Post without a deadlock.
        lock.unlock();
        for (const auto& handler : handlers) handler();
        lock.lock();
    }
}

}  // namespace corallune
