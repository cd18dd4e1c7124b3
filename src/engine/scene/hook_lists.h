#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// The components that are due their start hook, and those that have hooks for every frame or step.
class HookLists : public Tracked {
public:
    /// For a component that has just begun to run.
    void Enlist(Component& component);
    /// Must come before destroyed components are freed.
    void DropIdle();

    void RunStarts();
    void RunPhysicsUpdates() { Run(Component::STEP, &Component::PhysicsUpdate); }
    void RunUpdates() { Run(Component::UPDATE, &Component::Update); }
    void RunLateUpdates() { Run(Component::LATE_UPDATE, &Component::LateUpdate); }

private:
    void Run(Component::Hook hook, void (Component::*method)());
    void DropIdle(int hook);

    std::vector<Ref<Component>> m_starting;
    std::vector<Component*> m_lists[Component::HOOK_COUNT];
};

}  // namespace corallune
