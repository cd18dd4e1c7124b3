#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace corallune {

/// Base of every behaviour. A class declares its fields and handlers in `static void Describe(Type<T>&)` (it can
/// do without one if it adds none) and is made known to scenes by `REGISTER_COMPONENT(T);`.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *m_object; }
    const std::string& Name() const { return m_object->name; }
    const TypeInfo& GetType() const { return *m_type; }
    std::string Path() const override;

    /// Another component of the same object; `Need` throws when there is none.
    template <class T>
    T* Get() const {
        return m_object->Get<T>();
    }
    template <class T>
    T& Need() const {
        return m_object->Need<T>();
    }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an active object.
    bool IsRunning() const { return m_running; }
    /// Of this component alone, at the end of the frame or at once.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Runs `routine` to its first wait. It ends when the object is deactivated or destroyed, but goes on while the
    /// component is disabled. An inactive object can't start one.
    RoutineHandle Run(Routine routine);
    /// A routine that waits and then calls `action`.
    RoutineHandle After(float seconds, std::function<void()> action);
    /// Stops this component's routines.
    void StopRoutines();

    /// Calls a handler without arguments after `seconds` of game time, also when the object is inactive by then.
    void CallLater(std::string handler, float seconds);
    /// Cancels the delayed calls of one handler, or all of them.
    void CancelCalls(std::string_view handler = {});

protected:
    /// Its fields are set, as are those of everything loaded or copied with it. Runs once, active or not, before
    /// anything wakes; for engine components that must be coherent while inactive.
    virtual void OnLoaded() {}
    /// Once, as soon as the object is active, whether the component is enabled or not.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook, and never inside the call that made the component.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it woke. Handles to it and to what is destroyed with it are still good.
    virtual void OnDestroy() {}
    /// The object, or one above it, has got another parent. Runs active or not.
    virtual void OnParentChanged() {}

private:
    friend class Hierarchy;
    friend class HookLists;
    friend class SceneObject;
    friend class Scheduler;

    enum Hook { STEP, UPDATE, LATE_UPDATE, HOOK_COUNT };

    // Override these three to have them called. They are private because being called tells the world that the
    // class has no such hook.
    virtual void PhysicsUpdate() { m_lacksHook[STEP] = true; }
    virtual void Update() { m_lacksHook[UPDATE] = true; }
    virtual void LateUpdate() { m_lacksHook[LATE_UPDATE] = true; }

    /// Runs the hooks that bring it in line with its own and its object's state.
    void Settle();

    SceneObject* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    bool m_enabled = true, m_awake = false, m_running = false, m_started = false, m_dying = false;
    bool m_lacksHook[HOOK_COUNT] = {}, m_inHookList[HOOK_COUNT] = {};
    std::vector<RoutineHandle> m_routines;
};

}  // namespace corallune
