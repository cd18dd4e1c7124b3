#pragma once

#include "engine/physics/physics.h"

namespace corallune {

/// The world's running colliders, and the notices that they send.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    void Add(Collider& collider) { m_colliders.push_back({&collider, m_added++}); }
    void Remove(const Collider& collider);
    std::vector<Ref<Collider>> Touching(const Shape& shape, const Physics::Filter& filter) const;

private:
    struct Entry {
        Collider* collider;
        long long number;
    };

    struct Contact {
        std::pair<long long, long long> numbers;
        Ref<Collider> first, second;

        bool operator<(const Contact& other) const { return numbers < other.numbers; }
    };

    void FindContacts();
    void SendTriggerNotices();
    void SendPressNotices();

    std::vector<Entry> m_colliders;
    long long m_added = 0;
    /// Sorted; of this step and of the one before.
    std::vector<Contact> m_contacts, m_earlier;
    std::vector<const Shape*> m_shapes;
    Ref<Collider> m_pressed;
};

}  // namespace corallune
