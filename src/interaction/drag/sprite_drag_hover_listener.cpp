/*
 * Translates the hover and drop messages of a drag into enter, stay, exit and drop events for
 * listed colliders. Hits are searched in their order for the first one in _specifiedTargets, and
 * _hoveringCollider remembers the last one found, which tells a first step from a further one. A
 * drop forgets it, so the next drag enters afresh.
 */
#include "interaction/drag/sprite_drag_hover_listener.h"

#include <algorithm>

#include "interaction/drag/sprite_drag.h"

namespace corallune {

REGISTER_COMPONENT(SpriteDragHoverListener);

void SpriteDragHoverListener::HoveCallBack::Describe(Type<HoveCallBack>& type) {
    type.Field("OnHoverInEvent", &HoveCallBack::OnHoverInEvent);
    type.Field("OnHoverOutEvent", &HoveCallBack::OnHoverOutEvent);
    type.Field("OnPickEvent", &HoveCallBack::OnPickEvent);
    type.Field("OnDropEvent", &HoveCallBack::OnDropEvent);
    type.Field("OnHoverEnterEvent", &HoveCallBack::OnHoverEnterEvent);
    type.Field("OnHoverExitEvent", &HoveCallBack::OnHoverExitEvent);
    type.Field("OnDropInEvent", &HoveCallBack::OnDropInEvent);
    type.Field("OnDropOutEvent", &HoveCallBack::OnDropOutEvent);
}

void SpriteDragHoverListener::Describe(Type<SpriteDragHoverListener>& type) {
    type.Field("callBack", &SpriteDragHoverListener::callBack);
    type.Field("specifiedTargets", &SpriteDragHoverListener::specifiedTargets);
    // These names must match the drag's message names. The defaults do, but after
    // ReportHoverToTool the drag sends other hover names.
    type.Handler("OnHover", &SpriteDragHoverListener::OnHover);
    type.Handler("OnHoverOut", &SpriteDragHoverListener::OnHoverOut);
    type.Handler("OnDrop", &SpriteDragHoverListener::OnDrop);
}

void SpriteDragHoverListener::Start() {
    tool = Object();
    if (auto* drag = Get<SpriteDrag>()) {
        drag->OnBeginDragAction.Add(this, [this](SpriteDrag& picked) { callBack.OnPickEvent(picked.Object()); });
    }
    // Appended, so targets added before the start are kept. Later changes to specifiedTargets have
    // no effect on the working list.
    _specifiedTargets.insert(_specifiedTargets.end(), specifiedTargets.begin(), specifiedTargets.end());
}

void SpriteDragHoverListener::removeSpecifiedTarget(SceneObject& target) {
    // An object without a collider is passed over and not counted as a removal.
    if (auto* collider = target.Get<Collider>()) removeSpecifiedTarget(*collider);
}

void SpriteDragHoverListener::removeSpecifiedTarget(Collider& target) {
    const auto found = std::find(_specifiedTargets.begin(), _specifiedTargets.end(), &target);
    // Takes out one entry only; a collider that was added twice is still a target afterwards.
    if (found != _specifiedTargets.end()) _specifiedTargets.erase(found);
    ++removedSpecifiedTargetCount;
}

bool SpriteDragHoverListener::isSpecifiedTarget(const Collider* collider) const {
    return collider &&
           std::find(_specifiedTargets.begin(), _specifiedTargets.end(), collider) != _specifiedTargets.end();
}

Collider* SpriteDragHoverListener::FirstTarget(const Hits& hits) const {
    const auto found = std::find_if(hits.begin(), hits.end(), [this](Collider* hit) { return isSpecifiedTarget(hit); });
    return found == hits.end() ? nullptr : found->Get();
}

void SpriteDragHoverListener::onTouchMove(const Hits& hits) {
    Collider* target = FirstTarget(hits);
    // Over unlisted colliders the last target stays remembered, so coming back to it counts as a
    // further step and not as a new entry.
    if (!target) return;
    if (target == _hoveringCollider) return callBack.OnHoverInEvent(Object(), target->Object());
    _hoveringCollider = target;
    callBack.OnHoverEnterEvent(Object(), target->Object());
    Log::Info("OnHoverEnterEvent");
}

void SpriteDragHoverListener::OnHoverOut() {
    if (!_hoveringCollider) return callBack.OnHoverOutEvent(Object());
    // The first hover-out after a target gives the exit event, and later ones give
    // OnHoverOutEvent. The collider is cleared last because the event needs its object.
    callBack.OnHoverExitEvent(Object(), _hoveringCollider->Object());
    _hoveringCollider = nullptr;
    Log::Info("OnHoverExitEvent");
}

void SpriteDragHoverListener::OnDrop(const Hits& hits) {
    _hoveringCollider = nullptr;
    callBack.OnDropEvent(Object());
    if (const Collider* target = FirstTarget(hits)) {
        callBack.OnDropInEvent(Object(), target->Object());
        Log::Info("OnDropInEvent");
    } else if (hits.empty()) {
        // Needs an empty hit list. A drop on unlisted colliders alone, the dragged object's own
        // included, raises just OnDropEvent.
        callBack.OnDropOutEvent(Object());
        Log::Info("OnDropOutEvent");
    }
}

}  // namespace corallune
