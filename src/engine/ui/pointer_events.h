#pragma once

#include "engine/ui/pointer_handlers.h"

namespace corallune {

class Graphic;
struct Touch;

/// What a press at some point would reach. Each is null when there is no such object.
struct PressTargets {
    /// The object of the top graphic that takes hits.
    SceneObject* hit = nullptr;
    /// The objects whose handlers would get pointer down and up, the click, and the drag.
    SceneObject* pressed = nullptr;
    SceneObject* clicked = nullptr;
    SceneObject* dragged = nullptr;
};

/// Turns each frame's touches into events for the handlers of pointer_handlers.h.
class PointerEvents : public Tracked {
public:
    static constexpr float DRAG_THRESHOLD = 10;

    PointerEvents();

    /// Replaces `hits` with the graphics that take a hit at a screen point, front-most first.
    static void RaycastAll(Vec2 screenPoint, std::vector<Graphic*>& hits);
    static PressTargets TargetsAt(Vec2 screenPoint);
    /// Whether a finger was on a graphic when this frame's events went out; false for one that is not down.
    static bool IsPointerOverUI(int finger);
    /// The same for the primary pointer, and for a mouse whose button is up.
    static bool IsPointerOverUI();

private:
    struct Pointer {
        PointerEvent event;
        bool overUi = false;
        bool ended = false;
        Ref<SceneObject> pressed, clicked, dragged;
    };

    void Dispatch();
    SceneObject* TopObjectAt(Vec2 screenPoint);
    void Follow(Pointer& pointer, const Touch& touch);
    static void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void Release(Pointer& pointer, bool cancelled);
    void TurnWheel();

    std::vector<Pointer> m_pointers;
    std::vector<Graphic*> m_hits;
};

}  // namespace corallune
