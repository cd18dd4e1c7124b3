/*
 * Builds, activates, moves and destroys trees of scene objects and fixes the order in which their
 * components' hooks run. Tree-wide work gathers the components in a list before it runs hooks,
 * since a hook can call back in and change the vectors being walked. Activity spreads from parent
 * to child, and Component::Settle turns it into hooks. Destruction marks everything, runs the
 * farewell hooks and then parks the memory in m_destroyed until FreeDestroyed.
 */
#include "engine/scene/hierarchy.h"

#include <algorithm>

#include "engine/scene/hook_lists.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace corallune {

std::vector<const TypeInfo*> MissingNeeds(const SceneObject& object, const TypeInfo& type) {
    // Needs of the base classes come first, and each class is listed once. If the base needs A,
    // the type needs A and B, and the object has a B, the result is just A. A component of a class
    // derived from B meets the need too.
    std::vector<const TypeInfo*> missing =
        type.base ? MissingNeeds(object, *type.base) : std::vector<const TypeInfo*>();
    for (const TypeInfo* needed : type.needs) {
        const auto meets = [&](const Component* component) { return component->GetType().IsA(*needed); };
        const bool listed = std::find(missing.begin(), missing.end(), needed) != missing.end();
        if (!listed && std::none_of(object.Components().begin(), object.Components().end(), meets))
            missing.push_back(needed);
    }
    return missing;
}

SceneObject& Hierarchy::MakeObject(std::string name, SceneObject* unfinishedParent) {
    auto* object = new SceneObject(std::move(name));
    object->m_parent = unfinishedParent;
    if (unfinishedParent) unfinishedParent->m_children.push_back(object);
    ++objectCount;
    return *object;
}

Component& Hierarchy::MakeComponent(SceneObject& object, const TypeInfo& type) {
    if (!type.create) throw std::runtime_error(type.name + " can't be made by itself");
    // The object's list holds plain pointers. Nothing else owns the component until Bury hands it
    // to a unique_ptr.
    Component* component = object.m_components.emplace_back(type.create().release());
    component->m_object = &object;
    component->m_type = &type;
    ++version;
    return *component;
}

void Hierarchy::Enter(const std::vector<SceneObject*>& tops, SceneObject* parent) {
    std::vector<Component*> components;
    for (SceneObject* top : tops) {
        // The parent must be set before Siblings is asked, because that picks the list by
        // m_parent.
        top->m_parent = parent;
        top->MarkMoved();
        Siblings(*top).push_back(top);
        ListComponents(*top, components);
    }
    for (Component* component : components) Guarded(component, [&] { component->OnLoaded(); });

    // All are active before the first wakes, so that it can look the others up.
    components.clear();
    for (SceneObject* top : tops) {
        top->m_inWorld = true;
        Spread(*top, components);
    }
    ++version;
    for (Component* component : components) component->Settle();
    // The parent may have died before or during these hooks. Destroy skips tops that are already
    // dying with it.
    if (parent && !parent->IsAlive()) Destroy(tops);
}

void Hierarchy::Enter(Component& component) {
    Guarded(&component, [&] { component.OnLoaded(); });
    component.Settle();
}

void Hierarchy::Move(SceneObject& object, SceneObject* parent) {
    // This has to come before the new parent is set, or Siblings would search the wrong list.
    std::erase(Siblings(object), &object);
    object.m_parent = parent;
    object.m_inWorld = true;
    Siblings(object).push_back(&object);
    object.MarkMoved();
}

void Hierarchy::Announce(SceneObject& moved) {
    std::vector<Component*> components;
    ListComponents(moved, components);
    for (Component* component : components) Guarded(component, [&] { component->OnParentChanged(); });
    // Activity is worked out only now, so OnParentChanged still sees the state from before the
    // move.
    Refresh(moved);
}

std::vector<SceneObject*>& Hierarchy::Siblings(const SceneObject& object) {
    return object.m_parent ? object.m_parent->m_children : m_roots;
}

void Hierarchy::Refresh(SceneObject& object) {
    std::vector<Component*> affected;
    Spread(object, affected);
    ++version;
    // Routines of everything that became inactive stop before the first hook runs.
    for (Component* component : affected) {
        if (!component->Object().m_active) component->StopRoutines();
    }
    for (Component* component : affected) component->Settle();
}

void Hierarchy::ListComponents(const SceneObject& top, std::vector<Component*>& all) {
    all.insert(all.end(), top.m_components.begin(), top.m_components.end());
    for (const SceneObject* child : top.m_children) ListComponents(*child, all);
}

void Hierarchy::Spread(SceneObject& object, std::vector<Component*>& affected) {
    // A top object has no parent to ask, so being in the world stands in for an active parent.
    const bool above = object.m_parent ? object.m_parent->m_active : object.m_inWorld;
    const bool active = above && object.m_activeSelf && !object.m_dying;
    // Children depend on this object's result, so when it is unchanged the whole branch below can
    // be skipped. An object whose own flag is on stays inactive under an inactive parent.
    if (std::exchange(object.m_active, active) == active) return;
    affected.insert(affected.end(), object.m_components.begin(), object.m_components.end());
    for (SceneObject* child : object.m_children) Spread(*child, affected);
}

void Hierarchy::DestroyAtFrameEnd(Callback<> destroyNow, float delay) {
    if (delay <= 0) return m_deferred.push_back(std::move(destroyNow));
    // When the delay is over the callback only joins the queue, so the destruction itself still
    // waits for RunDeferredDestruction.
    World::Get<Scheduler>().CallAfter(
        delay, "", {destroyNow.GetOwner(), [this, destroyNow] { m_deferred.push_back(destroyNow); }});
}

void Hierarchy::RunDeferredDestruction() {
    while (!m_deferred.empty()) {
        // The queue is emptied before its callbacks run, since they may queue more; the outer loop
        // takes those in the same call.
        for (const Callback<>& destroyNow : std::exchange(m_deferred, {})) destroyNow();
    }
}

void Hierarchy::Destroy(std::vector<SceneObject*> tops) {
    std::erase_if(tops, [](const SceneObject* top) { return top->m_dying; });
    std::vector<Component*> condemned;
    // All trees are marked before any hook runs, so a hook that destroys one of them again finds
    // it dying and does nothing. A top that lies below another is handled once: Condemn collects a
    // component only the first time, and Bury returns for what is no longer alive.
    for (SceneObject* top : tops) Condemn(*top, condemned);
    SayGoodbye(condemned);
    for (SceneObject* top : tops) Bury(*top);

    const auto dead = [](const SceneObject* object) { return !object->IsAlive(); };
    // Bury leaves the parent's list alone, so the dead are unlinked here. Reading `top` is still
    // valid because its memory waits in m_destroyed.
    for (const SceneObject* top : tops) {
        if (top->m_parent) std::erase_if(top->m_parent->m_children, dead);
    }
    std::erase_if(m_roots, dead);
}

void Hierarchy::Destroy(Component& component) {
    if (std::exchange(component.m_dying, true)) return;
    SayGoodbye({&component});
    Bury(component);
    std::erase(component.Object().m_components, &component);
}

void Hierarchy::DestroyScene() {
    // A copy, because Destroy erases from m_roots.
    std::vector<SceneObject*> tops = m_roots;
    std::erase_if(tops, [](const SceneObject* top) { return top->m_kept; });
    Destroy(std::move(tops));
}

void Hierarchy::Condemn(SceneObject& object, std::vector<Component*>& condemned) {
    object.m_dying = true;
    object.m_active = false;
    for (Component* component : object.m_components) {
        // A component that is already dying is left to the call that marked it, which runs its
        // hooks.
        if (!std::exchange(component->m_dying, true)) condemned.push_back(component);
    }
    for (SceneObject* child : object.m_children) Condemn(*child, condemned);
}

void Hierarchy::SayGoodbye(const std::vector<Component*>& condemned) {
    // Three passes, so that every OnDisable has run before the first OnDestroy. As m_dying is set,
    // Settle can only turn a component off here.
    for (Component* component : condemned) component->StopRoutines();
    for (Component* component : condemned) component->Settle();
    for (Component* component : condemned) {
        if (component->m_awake) Guarded(component, [&] { component->OnDestroy(); });
    }
}

void Hierarchy::Bury(SceneObject& object) {
    if (!object.IsAlive()) return;
    // Children go before their parent, and the list is detached first.
    for (SceneObject* child : std::exchange(object.m_children, {})) Bury(*child);
    for (Component* component : object.m_components) Bury(*component);
    object.Expire();
    m_destroyed.emplace_back(&object);
    --objectCount;
    ++version;
}

void Hierarchy::Bury(Component& component) {
    if (!component.IsAlive()) return;
    component.StopRoutines();
    component.Expire();
    m_destroyed.emplace_back(&component);
    ++version;
}

void Hierarchy::FreeDestroyed() {
    World::Get<Scheduler>().Sweep();
    while (!m_destroyed.empty()) {
        // Destructors may destroy further things; these land in the fresh list and are freed in
        // the next round.
        auto destroyed = std::exchange(m_destroyed, {});
        World::Get<Scheduler>().Sweep();
        // The hook lists hold plain pointers. Buried components are no longer running, so DropIdle
        // takes them out before the memory goes.
        World::Get<HookLists>().DropIdle();
        for (auto& thing : destroyed) thing.reset();
    }
}

}  // namespace corallune
