/*
 * Keeps the enabled colliders, answers area queries over them, and sends trigger and press notices
 * to handlers beside them. In a physics step the former contacts are set aside, the present ones
 * found, and the two sorted lists compared to tell entering, staying and leaving apart. Handlers
 * may change the scene during a round, so contacts are held as `Ref` and tested again before use.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

/// Tells the running handlers beside `collider`. One may add, switch off or destroy others.
template <class Handler, class Tell>
void Notify(const Ref<Collider>& collider, Tell tell) {
    if (!collider) return;
    const Ref<SceneObject> object = collider->Object();
    // The list is read afresh at each turn, by index, because a handler may add components or
    // destroy the object; an iterator might not survive that.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) Guarded(component, [&] { tell(*handler); });
    }
}

void NotifyBoth(const Ref<Collider>& a, const Ref<Collider>& b, void (TriggerHandler::*notice)(Collider&)) {
    const auto tell = [notice](const Ref<Collider>& own, const Ref<Collider>& other) {
        Notify<TriggerHandler>(own, [&](TriggerHandler& handler) {
            // An earlier handler of the same notice may have destroyed the other collider.
            if (other) (handler.*notice)(*other);
        });
    };
    tell(a, b);
    tell(b, a);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    World::During(Phase::PhysicsStep).Add(this, &PhysicsWorld::SendTriggerNotices);
    World::During(Phase::PointerEvents).Add(this, &PhysicsWorld::SendPressNotices);
}

void PhysicsWorld::Remove(const Collider& collider) {
    // Erasing keeps the order of the rest, so the numbers stay rising, as `FindContacts` needs.
    std::erase_if(m_colliders, [&](const Entry& entry) { return entry.collider == &collider; });
}

std::vector<Ref<Collider>> PhysicsWorld::Touching(const Shape& shape, const Physics::Filter& filter) const {
    std::vector<Ref<Collider>> hits;
    const auto depth = [](const Collider* collider) { return collider->Object().Position().z; };
    for (const auto& [collider, number] : m_colliders) {
        const float z = depth(collider);
        if (!filter.layers.Has(collider->Object().layer) || z < filter.minDepth || z > filter.maxDepth) continue;
        if (collider->WorldShape().Touches(shape)) hits.emplace_back(collider);
    }
    // The sort must be stable: colliders of equal depth keep the order in which they were enabled.
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) { return depth(a) < depth(b); });
    return hits;
}

void PhysicsWorld::FindContacts() {
    m_contacts.clear();
    // The contacts are already emptied here, so pairs of the step before still get their exit
    // notices.
    if (std::none_of(m_colliders.begin(), m_colliders.end(), [](Entry each) { return each.collider->isTrigger; }))
        return;
    m_shapes.clear();
    // Placing each collider once up front spares doing it per pair. The pointers stay good because
    // each collider has its own cached shape.
    for (const Entry& entry : m_colliders) m_shapes.push_back(&entry.collider->WorldShape());

    // Rising numbers make the pairs come out sorted: 3, 5 and 8 give (3,5), (3,8), (5,8). The
    // binary searches in `SendTriggerNotices` depend on it.
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < m_colliders.size(); ++j) {
            const Entry &a = m_colliders[i], &b = m_colliders[j];
            if (!(a.collider->isTrigger || b.collider->isTrigger)) continue;
            if (&a.collider->Object() == &b.collider->Object() || !m_shapes[i]->Touches(*m_shapes[j])) continue;
            m_contacts.push_back({{a.number, b.number}, a.collider, b.collider});
        }
    }
}

void PhysicsWorld::SendTriggerNotices() {
    m_earlier.swap(m_contacts);
    FindContacts();
    // Exits go out before enters and stays. Handlers that disable colliders change `m_colliders`,
    // not the lists walked here.
    for (const Contact& contact : m_earlier) {
        if (std::binary_search(m_contacts.begin(), m_contacts.end(), contact)) continue;
        NotifyBoth(contact.first, contact.second, &TriggerHandler::OnTriggerExit);
    }
    for (Contact& contact : m_contacts) {
        const bool stays = std::binary_search(m_earlier.begin(), m_earlier.end(), contact);
        // What a handler has just put out of play must not count again for the next pair.
        if (!contact.first || !contact.second || !contact.first->IsRunning() || !contact.second->IsRunning()) {
            // The emptied pair keeps its numbers, so the list stays sorted, but no exit will
            // follow for an entry that was never told. A staying pair keeps its colliders for that
            // exit.
            if (!stays) contact.first = contact.second = nullptr;
            continue;
        }
        NotifyBoth(contact.first, contact.second,
                   stays ? &TriggerHandler::OnTriggerStay : &TriggerHandler::OnTriggerEnter);
    }
}

void PhysicsWorld::SendPressNotices() {
    if (Input::PointerWentDown()) {
        const Ref<Camera> camera = Camera::Main();
        m_pressed = camera ? Physics::TopAt(camera->ScreenToWorld(Input::PointerPosition())) : nullptr;
        Notify<ColliderPressHandler>(m_pressed, [](auto& handler) { handler.OnColliderPress(); });
    }
    if (Input::PointerWentUp()) {
        // `m_pressed` is emptied before the handlers run, so one press gets at most one round of
        // release notices.
        Notify<ColliderPressHandler>(std::exchange(m_pressed, {}), [](auto& handler) { handler.OnColliderRelease(); });
    }
}

}  // namespace corallune
