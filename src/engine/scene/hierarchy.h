#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// The classes that `type` needs beside it and that `object` lacks.
std::vector<const TypeInfo*> MissingNeeds(const SceneObject& object, const TypeInfo& type);

/// Owns the scene objects and takes them through their lives. For the engine's own use: game code goes through
/// `SceneObject` and `Component`.
class Hierarchy : public Tracked {
public:
    /// Making objects has two steps. First they are put together outside the world, where no hook runs.
    SceneObject& MakeObject(std::string name, SceneObject* unfinishedParent);
    Component& MakeComponent(SceneObject& object, const TypeInfo& type);
    /// Then they enter it together: every component hears that it is loaded, and then they wake in order.
    void Enter(const std::vector<SceneObject*>& tops, SceneObject* parent);
    /// For a component made on an object that may be in the world already.
    void Enter(Component& component);

    /// Re-parenting has two steps as well, so that the placement can be put right before any hook runs.
    void Move(SceneObject& object, SceneObject* parent);
    void Announce(SceneObject& moved);
    std::vector<SceneObject*>& Siblings(const SceneObject& object);
    /// Follows up a change in whether an object, or one above it, is active.
    void Refresh(SceneObject& object);

    void DestroyAtFrameEnd(Callback<> destroyNow, float delay);
    void RunDeferredDestruction();
    /// Objects that never entered the world go the same way.
    void Destroy(std::vector<SceneObject*> tops);
    void Destroy(Component& component);
    void DestroyScene();
    /// Destroyed things keep their memory until this call, so that code which was running inside them can return.
    void FreeDestroyed();

    const std::vector<SceneObject*>& Roots() const { return m_roots; }

    std::uint64_t version = 0;
    int objectCount = 0;

private:
    static void ListComponents(const SceneObject& top, std::vector<Component*>& all);
    static void Spread(SceneObject& object, std::vector<Component*>& affected);
    static void Condemn(SceneObject& object, std::vector<Component*>& condemned);
    static void SayGoodbye(const std::vector<Component*>& condemned);
    void Bury(SceneObject& object);
    void Bury(Component& component);

    std::vector<SceneObject*> m_roots;
    std::vector<Callback<>> m_deferred;
    std::vector<std::unique_ptr<Tracked>> m_destroyed;
};

}  // namespace corallune
