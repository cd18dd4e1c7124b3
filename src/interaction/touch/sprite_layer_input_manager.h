#pragma once

#include "engine/scene/component.h"

namespace corallune {

class Camera;

/// Turns the primary pointer into the messages "OnDown", "OnMove", "OnClick", "OnClickNone" and "OnUp" about the
/// colliders of some layers. Each carries a `TouchEvent`, and goes to the pressed object and the one under the pointer.
class SpriteLayerInputManager : public Component {
public:
    /// One press. Its points are in the world.
    struct TouchEvent {
        Vec3 pressPosition, position;
        /// The last movement.
        Vec3 detal;
        Ref<SceneObject> pressObject, pointerOnObject;
    };

    /// Ignores a press that lies over the UI.
    bool isCheckOnUI = true;
    /// A press that has begun goes on over the UI.
    bool isCheckMoveOnUI = true;
    LayerMask layerMask;
    Ref<Camera> raycastCamera;
    /// When set, it alone gets every message.
    Ref<SceneObject> messageReceiver;
    /// A click is released sooner than this, and nearer than these to its press.
    float clickDelta = 0.5f;
    float clickMoveValid = 10000;
    float clickNoneMoveValid = 10000;

    static void Describe(Type<SpriteLayerInputManager>& type);

protected:
    void Start() override;

private:
    void Update() override;
    void OnTouchDown();
    void OnTouchMove();
    void OnTouchUp();
    void SendTouchMessage(std::string_view message) const;
    Vec3 PointerInWorld() const;
    SceneObject* ObjectAt(Vec3 point) const;

    TouchEvent m_event;
    bool m_isTouchDown = false;
    double m_touchTimeDelta = 0;
};

}  // namespace corallune
