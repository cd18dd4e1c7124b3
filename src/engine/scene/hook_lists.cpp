/*
 * Queues components for their start hook and then calls their frame and step hooks from one list
 * per hook. A component passes from m_starting to the lists in RunStarts, and leaves them once it
 * stops running or proves to lack the hook. The m_inHookList flags mirror the lists and prevent
 * double entries.
 */
#include "engine/scene/hook_lists.h"

namespace corallune {

void HookLists::Enlist(Component& component) {
    if (!component.m_started) return m_starting.push_back(&component);
    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook) {
        if (component.m_lacksHook[hook] || std::exchange(component.m_inHookList[hook], true)) continue;
        m_lists[hook].push_back(&component);
    }
}

void HookLists::RunStarts() {
    // By index: a start hook may make more components, which start in this same pass.
    for (std::size_t i = 0; i < m_starting.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = m_starting[i];
        // One that isn't running leaves the queue unstarted, and enabling it queues it again. A
        // second entry for the same component stops at m_started.
        if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
        Enlist(*component);
        Guarded(component, [&] { component->Start(); });
    }
    m_starting.clear();
}

void HookLists::Run(Component::Hook hook, void (Component::*method)()) {
    RunStarts();
    bool anyIdle = false;
    // Components that join during the loop wait for the next run.
    const std::size_t count = m_lists[hook].size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_lists[hook][i];
        if (component->m_running) Guarded(component, [&] { (component->*method)(); });
        anyIdle |= !component->m_running || component->m_lacksHook[hook];
    }
    if (anyIdle) DropIdle(hook);
}

void HookLists::DropIdle() {
    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook) DropIdle(hook);
}

void HookLists::DropIdle(int hook) {
    std::erase_if(m_lists[hook], [hook](Component* component) {
        component->m_inHookList[hook] = component->m_running && !component->m_lacksHook[hook];
        return !component->m_inHookList[hook];
    });
}

}  // namespace corallune
