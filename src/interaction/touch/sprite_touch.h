#pragma once

#include "engine/physics/collider.h"

namespace corallune {

/// The body of the two sprite touches. A press counts when the object's own collider is the front-most under it.
class SpriteTouchBase : public Component {
public:
    LayerMask layerMask;
    /// Ignores a press that lies over the UI.
    bool checkOnUI = true;
    /// A click is a release over the collider within half a second. `onUp` follows it, and every other release.
    SceneEvent<> onDown, onClick, onUp;

    static void Describe(Type<SpriteTouchBase>& type);

protected:
    SpriteTouchBase() = default;

    Ref<Collider> m_col;

private:
    void Update() override;
    bool IsUnderPointer() const;

    bool m_isDown = false;
    double m_touchTimeDelta = 0;
};

class SpriteTouch : public SpriteTouchBase {
public:
    static void Describe(Type<SpriteTouch>& type);

    /// The collider's enabled flag.
    bool touchEnable() const;
    void SetTouchEnable(bool enable);

protected:
    void Wake() override { m_col = Get<Collider>(); }
};

class SpriteTouchLock : public SpriteTouchBase {
protected:
    void Start() override { m_col = Get<Collider>(); }
};

/// Grows while its collider is pressed, whatever UI lies over it.
class SpriteTouchScale : public Component, public ColliderPressHandler {
public:
    /// The share by which it grows.
    float scale = 0.1f;
    float during = 0.15f;
    Vec3 baseScale{1, 1, 1};

    static void Describe(Type<SpriteTouchScale>& type);

    void OnColliderPress() override;
    void OnColliderRelease() override;
};

}  // namespace corallune
