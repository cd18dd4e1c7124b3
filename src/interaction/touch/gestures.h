#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

class SpriteRenderer;

/// A crank: it turns to point at the finger, and slides away once it has been turned far enough.
class UIRotater : public Component, public DragHandler {
public:
    /// The degrees turned so far and those to pass, clockwise.
    float value = 0;
    float targetValue = 360;
    /// Its alpha shows the progress.
    Ref<SpriteRenderer> paint;
    SceneEvent<> onBeginDrag, onEndDrag, onComplete;

    static void Describe(Type<UIRotater>& type);

    void OnBeginDrag(PointerEvent&) override { onBeginDrag(); }
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { onEndDrag(); }

private:
    void AddAngle(float degrees);
};

/// Reports a swipe in one direction, at every step of it.
class TouchSlider : public Component, public DragHandler {
public:
    enum class Dir { Up, Down, Left, Right };

    Dir direction = Dir::Up;
    /// In pixels from where the drag began.
    float distance = 0;
    SceneEvent<> onSlide;

    static void Describe(Type<TouchSlider>& type);

    void OnBeginDrag(PointerEvent& event) override { beginPos = event.position; }
    void OnDrag(PointerEvent& event) override;

private:
    Vec2 beginPos;
};

ENUM_NAMES(TouchSlider::Dir, Up, Down, Left, Right);

/// Moves a little toward any press, and back to rest after it.
class EyeFollowMouse : public Component {
public:
    /// How far it may stray, in its parent's units.
    float radiusX = 1, radiusY = 1;
    /// Rates per second.
    float followDamp = 2, backDamp = 10;

    static void Describe(Type<EyeFollowMouse>& type);

protected:
    void Start() override { m_Pos = Object().LocalPosition(); }

private:
    void Update() override;
    Vec3 Goal() const;

    Vec3 m_Pos;
};

}  // namespace corallune
