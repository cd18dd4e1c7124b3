#pragma once

#include "engine/scene/scene_object.h"

namespace corallune {

/// One finger, or the mouse with its main button, from press to release. Positions are screen points.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The movement in this frame.
    Vec2 delta;
    /// The notches turned, for `OnWheel`.
    Vec2 wheel;
    /// A handler may set this at the press: drag steps then come with every move, and no drag begin comes.
    bool dragging = false;
    /// The object of the top graphic under the pointer.
    Ref<SceneObject> over;
};

// A component takes pointer events by deriving from these. An event goes to the top graphic that takes hits and rises
// to the nearest object with a running handler of its kind, where every such handler gets it.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// On the object that took the press or, failing that, would take the click. Comes at the release, wherever that is,
/// or as soon as another object starts to be dragged.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and a release on one object, after pointer up and before drag end.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A press has come down that would drag this if it moved.
    virtual void OnDragPossible(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

/// A pointer that was on or below this object has left it or been lifted.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

/// While it runs, it can make the graphics on and below its object let a hit through.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;
};

}  // namespace corallune
