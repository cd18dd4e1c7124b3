/*
 * Follows fingers from press to release and calls the handlers on the objects they reach. Dispatch
 * passes each touch to Follow, which first looks for the object under it and sends exits, and only
 * then goes on to Press, Move or Release, which rely on that fresh result. Press picks the targets
 * once and keeps them in the Pointer, so later moves and the release go to the same objects
 * wherever the pointer is by then. The static queries read what Dispatch has recorded or test for
 * a hit themselves.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvases.h"

namespace corallune {
namespace {

// The handler classes don't derive from Component, so the cast goes sideways; null means that the
// component isn't running or isn't of this kind.
template <class Handler>
Handler* AsRunning(Component* component) {
    return component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

// Starts at the object itself and climbs; gives null when nothing up to the root has such a
// handler, or when `object` is null.
template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (std::any_of(object->Components().begin(), object->Components().end(), AsRunning<Handler>)) break;
    }
    return object;
}

/// A handler that is added or enabled by another one waits for the next event; one that is disabled misses this one.
template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!object) return;
    // Events never nest, so one list serves them all.
    static std::vector<Ref<Component>> receivers;
    // Handlers may add, remove or destroy components, so the calls go through a list of Refs
    // gathered beforehand and not through the object's own list.
    receivers.clear();
    for (Component* component : object->Components()) {
        if (AsRunning<Handler>(component)) receivers.emplace_back(component);
    }
    for (const Ref<Component>& receiver : receivers) {
        Handler* handler = receiver ? AsRunning<Handler>(receiver) : nullptr;
        if (handler) Guarded(receiver, [&] { (handler->*method)(event); });
    }
}

// Exits rise from the old object and stop at the first ancestor that also holds the new one: from
// a button to its sibling, the button gets one and their panel doesn't. With `over` null, they
// rise to the root. `left` is tested again before each climb, as a handler may have destroyed it.
void SetOver(PointerEvent& event, SceneObject* over) {
    Ref<SceneObject> left = std::exchange(event.over, over);
    for (; left && !(event.over && event.over->IsWithin(left)); left = left ? left->Parent() : nullptr) {
        Send(left, &PointerExitHandler::OnPointerExit, event);
    }
}

// Without a pointer down handler, the click target stands in as the pressed object, so it still
// gets its pointer up.
PressTargets TargetsOf(SceneObject* hit) {
    SceneObject* pressed = Nearest<PointerDownHandler>(hit);
    SceneObject* clicked = Nearest<PointerClickHandler>(hit);
    return {hit, pressed ? pressed : clicked, clicked, Nearest<DragHandler>(hit)};
}

}  // namespace

PointerEvents::PointerEvents() {
    World::During(Phase::PointerEvents).Add(this, &PointerEvents::Dispatch);
}

void PointerEvents::RaycastAll(Vec2 screenPoint, std::vector<Graphic*>& hits) {
    hits.clear();
    World::Get<Canvases>().Raycast(screenPoint, hits.max_size(), hits);
}

PressTargets PointerEvents::TargetsAt(Vec2 screenPoint) {
    return TargetsOf(World::Get<PointerEvents>().TopObjectAt(screenPoint));
}

bool PointerEvents::IsPointerOverUI(int finger) {
    const std::vector<Pointer>& pointers = World::Get<PointerEvents>().m_pointers;
    return std::any_of(pointers.begin(), pointers.end(),
                       [&](const Pointer& pointer) { return pointer.event.finger == finger && pointer.overUi; });
}

// While pointers are tracked, the oldest one's stored result counts; a new hit test is made only
// when there are none.
bool PointerEvents::IsPointerOverUI() {
    PointerEvents& self = World::Get<PointerEvents>();
    return self.m_pointers.empty() ? self.TopObjectAt(Input::PointerPosition()) != nullptr
                                   : self.m_pointers.front().overUi;
}

SceneObject* PointerEvents::TopObjectAt(Vec2 screenPoint) {
    m_hits.clear();
    World::Get<Canvases>().Raycast(screenPoint, 1, m_hits);
    return m_hits.empty() ? nullptr : &m_hits.front()->Object();
}

void PointerEvents::Dispatch() {
    // Ended pointers stay until the next Dispatch, so IsPointerOverUI can still answer for a
    // finger in the frame that lifts it.
    std::erase_if(m_pointers, [](const Pointer& pointer) { return pointer.ended; });
    for (const Touch& touch : Input::Touches()) {
        // Ended ones are passed over, so a finger that lifts and presses again within one frame
        // starts with a fresh Pointer.
        const auto known = std::find_if(m_pointers.begin(), m_pointers.end(), [&](const Pointer& pointer) {
            return pointer.event.finger == touch.finger && !pointer.ended;
        });
        Follow(known != m_pointers.end() ? *known : m_pointers.emplace_back(Pointer{{touch.finger}}), touch);
    }
    if (Input::Wheel() != Vec2(0)) TurnWheel();
}

void PointerEvents::Follow(Pointer& pointer, const Touch& touch) {
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    SceneObject* over = TopObjectAt(touch.position);
    pointer.overUi = over != nullptr;
    SetOver(pointer.event, over);
    switch (touch.phase) {
        case Touch::Phase::Began: return Press(pointer);
        case Touch::Phase::Moved: return Move(pointer);
        case Touch::Phase::Still: return;
        case Touch::Phase::Ended: return Release(pointer, touch.cancelled);
    }
}

void PointerEvents::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    const PressTargets targets = TargetsOf(event.over);
    pointer.pressed = targets.pressed;
    pointer.clicked = targets.clicked;
    pointer.dragged = targets.dragged;
    Send(pointer.pressed, &PointerDownHandler::OnPointerDown, event);
    Send(pointer.dragged, &DragHandler::OnDragPossible, event);
}

void PointerEvents::Move(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.dragged) return;
    // The distance counts from the press, not from the last frame: 6 and then 4 more in the same
    // direction reach the threshold of 10 and begin the drag.
    if (!event.dragging) {
        if (glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD) return;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
        event.dragging = true;
    }
    // If a list is dragged by a button on it, the button gets its pointer up now and loses its
    // click. If one object is both pressed and dragged, a click can still follow. On later moves
    // `pressed` is already null, and Send ignores that.
    if (pointer.pressed.Get() != pointer.dragged.Get()) {
        pointer.clicked = nullptr;
        Send(std::exchange(pointer.pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerEvents::Release(Pointer& pointer, bool cancelled) {
    PointerEvent& event = pointer.event;
    pointer.ended = true;
    Send(pointer.pressed, &PointerUpHandler::OnPointerUp, event);
    // Only the click target has to match, not the graphic: a press on a button's label and a
    // release on its icon still click. A cancelled touch gets pointer up and drag end, but no
    // click.
    if (!cancelled && Nearest<PointerClickHandler>(event.over) == pointer.clicked.Get()) {
        Send(pointer.clicked, &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) Send(pointer.dragged, &DragHandler::OnEndDrag, event);
    // This comes last because it clears `event.over`, which the handlers above may still read.
    SetOver(event, nullptr);
}

// The event is a separate one, so the wheel neither changes a tracked pointer nor sends exits.
void PointerEvents::TurnWheel() {
    PointerEvent event{.position = Input::PointerPosition(), .wheel = Input::Wheel()};
    event.over = TopObjectAt(event.position);
    Send(Nearest<WheelHandler>(event.over), &WheelHandler::OnWheel, event);
}

}  // namespace corallune
