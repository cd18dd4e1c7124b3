#pragma once

#include <map>

#include "engine/physics/collider.h"
#include "shell/widgets/scene_object_event.h"

namespace corallune {

/// Tells the scene when one of the listed colliders touches its object's.
class TriggerObject : public Component, public TriggerHandler {
public:
    std::vector<Ref<Collider>> cols;
    SceneEvent<> onTriggerEnter;
    SceneEvent<> onTiggerStay;
    /// The listed collider that entered last. It empties when any collider leaves.
    Ref<Collider> currentCollider;

    static void Describe(Type<TriggerObject>& type);

    void OnTriggerEnter(Collider& other) override { RaiseIfListed(other, onTriggerEnter); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider&) override { currentCollider = nullptr; }

private:
    void RaiseIfListed(Collider& other, const SceneEvent<>& event);
};

/// Relays every trigger notice about the objects of the listed colliders, whichever of their colliders it concerns.
class TriggerListener : public Component, public TriggerHandler {
public:
    template <class Relay>
    struct Relays {
        Relay onTriggerEnter2D, onTriggerStay2D, onTriggerExit2D;

        static void Describe(Type<Relays>& type) {
            type.Field("onTriggerEnter2D", &Relays::onTriggerEnter2D);
            type.Field("onTriggerStay2D", &Relays::onTriggerStay2D);
            type.Field("onTriggerExit2D", &Relays::onTriggerExit2D);
        }
    };
    using TriggerListenerCallBack = Relays<SceneEvent<>>;
    /// With the other object, then its own.
    using TriggerListenerCallBackO2 = Relays<SceneObjectPairEvent>;

    /// Read when it starts.
    std::vector<Ref<Collider>> targetListenColliders;
    TriggerListenerCallBack callBack;
    TriggerListenerCallBackO2 callBack2O;
    /// Each listed collider raises the enter events only once.
    bool triggerOnce = false;

    static void Describe(Type<TriggerListener>& type);

    void addCollider(Collider& collider);
    void removeListenCollider(Collider& collider);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override { m_targetListenColliders = targetListenColliders; }

private:
    /// A copy, since handlers may change the list. Logs `notice` once for each.
    std::vector<const Collider*> Matches(std::string_view notice, const Collider& other) const;
    void Raise(const SceneEvent<>& plain, const SceneObjectPairEvent& pair, const Collider& other) const;

    std::vector<Ref<Collider>> m_targetListenColliders;
    /// Whether a collider's enter events have been raised.
    std::map<const Collider*, bool> triggerStatus;
};

}  // namespace corallune
