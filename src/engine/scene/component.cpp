/*
 * Turns requests made of a component into changes of its flags or into work for the world's
 * hierarchy and scheduler. SetEnabled and the hierarchy both lead to Settle, which compares the
 * flags with the hooks already run and runs those that are due. Delayed work goes either through
 * routines, which an inactive object can't start, or through named calls, which look their handler
 * up only when they fire.
 */
#include "engine/scene/component.h"

#include "engine/scene/hierarchy.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace corallune {
namespace {

Routine WaitThen(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_enabled);
    type.Handler("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const {
    return m_object->Path() + ":" + m_type->name;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled) return;
    ++World::Get<Hierarchy>().version;
    // Before it wakes only the flag is stored; the Settle that wakes it reads the flag then.
    if (m_awake) Settle();
}

void Component::Destroy(float delay) {
    World::Get<Hierarchy>().DestroyAtFrameEnd({this, &Component::DestroyNow}, delay);
}

void Component::DestroyNow() {
    World::Get<Hierarchy>().Destroy(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (m_dying) return nullptr;
    if (m_object->IsActive()) return World::Get<Scheduler>().Start(*this, std::move(routine));
    Log::Warning("{}: an inactive object can't start a routine", Path());
    return nullptr;
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Run(WaitThen(seconds, std::move(action)));
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : m_routines) {
        if (routine) routine->Stop();
    }
    m_routines.clear();
}

void Component::CallLater(std::string handler, float seconds) {
    // The lambda keeps its own copy of the name, because the last line moves `handler` away.
    Callback<> call{this, [this, handler] {
                        if (!CallByName(*this, handler, {}))
                            Log::Error("{}: there is no handler \"{}\"", Path(), handler);
                    }};
    World::Get<Scheduler>().CallAfter(seconds, std::move(handler), std::move(call));
}

void Component::CancelCalls(std::string_view handler) {
    World::Get<Scheduler>().Cancel(*this, handler);
}

void Component::Settle() {
    const auto active = [this] { return m_object->IsActive() && !m_dying; };
    // m_awake is set before Wake runs, so a SetEnabled inside Wake can settle again without waking
    // twice. The next line asks active() afresh, as Wake may have deactivated or destroyed the
    // object.
    if (active() && !std::exchange(m_awake, true)) Guarded(this, [this] { Wake(); });
    const bool running = active() && m_enabled;
    if (std::exchange(m_running, running) == running) return;
    if (running) World::Get<HookLists>().Enlist(*this);
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace corallune
