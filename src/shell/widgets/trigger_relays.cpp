/*
 * Passes trigger notices on to scene events, filtered by lists of colliders. TriggerObject
 * compares the collider itself and remembers it until an exit. TriggerListener compares the
 * colliders' objects, gathers the matches first and then raises a plain and a pair event for each;
 * addCollider and removeListenCollider change its private list, not the scene's.
 */
#include "shell/widgets/trigger_relays.h"

#include <algorithm>

namespace corallune {

REGISTER_COMPONENT(TriggerObject);
REGISTER_COMPONENT(TriggerListener);

void TriggerObject::Describe(Type<TriggerObject>& type) {
    type.Beside<Collider>();
    type.Field("cols", &TriggerObject::cols);
    type.Field("onTriggerEnter", &TriggerObject::onTriggerEnter);
    type.Field("onTiggerStay", &TriggerObject::onTiggerStay);
}

void TriggerObject::OnTriggerStay(Collider& other) {
    // While a collider is remembered, a stay notice about any collider raises the event. Otherwise
    // the list is checked, and a match is remembered again, as after another collider's exit has
    // emptied the field.
    if (currentCollider) return onTiggerStay();
    RaiseIfListed(other, onTiggerStay);
}

void TriggerObject::RaiseIfListed(Collider& other, const SceneEvent<>& event) {
    // By index, since a handler may change the list.
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].Get() != &other) continue;
        // Set before the event, so that handlers can read it.
        currentCollider = other;
        event();
    }
}

void TriggerListener::Describe(Type<TriggerListener>& type) {
    type.Beside<Collider>();
    type.Field("targetListenColliders", &TriggerListener::targetListenColliders);
    type.Field("callBack", &TriggerListener::callBack);
    type.Field("callBack2O", &TriggerListener::callBack2O);
    type.Field("triggerOnce", &TriggerListener::triggerOnce);
    type.Handler("addCollider", &TriggerListener::addCollider);
    type.Handler("removeListenCollider", &TriggerListener::removeListenCollider);
}

void TriggerListener::addCollider(Collider& collider) {
    m_targetListenColliders.emplace_back(collider);
    // Forgetting the status lets a collider that is added again raise its enter events once more
    // under triggerOnce.
    triggerStatus.erase(&collider);
}

void TriggerListener::removeListenCollider(Collider& collider) {
    const auto found = std::find_if(m_targetListenColliders.begin(), m_targetListenColliders.end(),
                                    [&](const Ref<Collider>& listed) { return listed.Get() == &collider; });
    // Takes out one entry only: a collider listed twice stays listed once.
    if (found != m_targetListenColliders.end()) m_targetListenColliders.erase(found);
}

void TriggerListener::OnTriggerEnter(Collider& other) {
    Log::Info("OnTriggerEnter");
    for (const Collider* listed : Matches("OnTriggerEnter", other)) {
        // The first entry finds false, marks it true and goes on; later ones are skipped. Without
        // triggerOnce nothing is marked.
        if (triggerOnce && std::exchange(triggerStatus[listed], true)) continue;
        Raise(callBack.onTriggerEnter2D, callBack2O.onTriggerEnter2D, other);
    }
}

void TriggerListener::OnTriggerStay(Collider& other) {
    // Only the number of matches counts: two listed colliders on one object raise the events twice
    // for each notice.
    for (size_t left = Matches("OnTriggerStay", other).size(); left > 0; --left) {
        Raise(callBack.onTriggerStay2D, callBack2O.onTriggerStay2D, other);
    }
}

void TriggerListener::OnTriggerExit(Collider& other) {
    for (size_t left = Matches("OnTriggerExit", other).size(); left > 0; --left) {
        Raise(callBack.onTriggerExit2D, callBack2O.onTriggerExit2D, other);
    }
}

std::vector<const Collider*> TriggerListener::Matches(std::string_view notice, const Collider& other) const {
    std::vector<const Collider*> matches;
    for (const Collider* listed : m_targetListenColliders) {
        // Entries whose collider is gone are passed over.
        if (!listed || &listed->Object() != &other.Object()) continue;
        Log::Info("{} {}", notice, other.Name());
        matches.push_back(listed);
    }
    return matches;
}

void TriggerListener::Raise(const SceneEvent<>& plain, const SceneObjectPairEvent& pair, const Collider& other) const {
    plain();
    pair(other.Object(), Object());
}

}  // namespace corallune
