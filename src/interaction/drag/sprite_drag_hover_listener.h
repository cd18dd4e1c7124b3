#pragma once

#include "interaction/drag/drag_base.h"
#include "shell/widgets/scene_object_event.h"

namespace corallune {

/// Turns the messages of the `SpriteDrag` beside it, which must have `sendHoverEvent` set, into events about a list
/// of targets.
class SpriteDragHoverListener : public Component {
public:
    /// Each carries the dragged object, and those with two arguments the target's object after it.
    struct HoveCallBack {
        /// Each further step over one target, and each further step over nothing.
        SceneObjectPairEvent OnHoverInEvent;
        SceneObjectEvent OnHoverOutEvent;
        SceneObjectEvent OnPickEvent, OnDropEvent;
        SceneObjectPairEvent OnHoverEnterEvent, OnHoverExitEvent, OnDropInEvent;
        /// A drop on no collider at all.
        SceneObjectEvent OnDropOutEvent;

        static void Describe(Type<HoveCallBack>& type);
    };

    HoveCallBack callBack;
    std::vector<Ref<Collider>> specifiedTargets;
    Ref<SceneObject> tool;

    static void Describe(Type<SpriteDragHoverListener>& type);

    void addSpecifiedTarget(Collider& target) { _specifiedTargets.emplace_back(target); }
    void removeSpecifiedTarget(SceneObject& target);
    void removeSpecifiedTarget(Collider& target);
    int specifiedTargetCount() const { return static_cast<int>(_specifiedTargets.size()); }
    /// Counts the calls, whether or not they found their target in the list.
    int RemovedSpecifiedTargetCount() const { return removedSpecifiedTargetCount; }
    bool isSpecifiedTarget(const Collider* collider) const;

    void onTouchMove(const Hits& hits);
    void OnHover(const Hits& hits) { onTouchMove(hits); }
    void OnHoverOut();
    void OnDrop(const Hits& hits);

protected:
    void Start() override;

private:
    Collider* FirstTarget(const Hits& hits) const;

    std::vector<Ref<Collider>> _specifiedTargets;
    Ref<Collider> _hoveringCollider;
    int removedSpecifiedTargetCount = 0;
};

}  // namespace corallune
