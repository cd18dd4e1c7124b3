#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace corallune {

/// An area that queries find while it is enabled and its object is active. It follows the object's world transform
/// at once; scaled to nothing, it touches nothing.
class Collider : public Component {
public:
    Vec2 offset;
    /// Trigger notices come for a pair of colliders of which at least one is a trigger.
    bool isTrigger = false;

    static void Describe(Type<Collider>& type);

    /// In the world, enabled or not.
    const Shape& WorldShape() const;
    /// The upright box around it in the world, enabled or not.
    Rect Bounds() const;
    bool Covers(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Place(const Affine& toWorld, Shape& shape) const = 0;

    mutable Shape m_shape;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    static void Describe(Type<BoxCollider>& type);

private:
    void Place(const Affine& toWorld, Shape& shape) const override;
};

/// Stays round under an uneven scale, of which the larger counts.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Type<CircleCollider>& type);

private:
    void Place(const Affine& toWorld, Shape& shape) const override;
};

class PolygonCollider : public Collider {
public:
    /// Three or more; the outline may be concave.
    std::vector<Vec2> points;

    static void Describe(Type<PolygonCollider>& type);

private:
    void Place(const Affine& toWorld, Shape& shape) const override;
};

/// For enabled components beside a collider. Both objects of a pair are told, in each physics step. A collider that
/// is switched off leaves in the next step; one that is destroyed leaves without a notice.
class TriggerHandler {
public:
    virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
    /// From the step after the one in which it entered.
    virtual void OnTriggerStay([[maybe_unused]] Collider& other) {}
    virtual void OnTriggerExit([[maybe_unused]] Collider& other) {}

protected:
    ~TriggerHandler() = default;
};

/// For enabled components beside a collider: the primary pointer went down with that collider front-most under it,
/// whatever UI lies over it; and that press ended, wherever.
class ColliderPressHandler {
public:
    virtual void OnColliderPress() {}
    virtual void OnColliderRelease() {}

protected:
    ~ColliderPressHandler() = default;
};

}  // namespace corallune
