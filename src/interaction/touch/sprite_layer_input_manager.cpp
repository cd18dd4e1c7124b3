/*
 * Follows a single press from down to up and sends messages about it to scene objects. Update
 * filters the input first, then calls the down, move and up steps, which share m_event. The down
 * step fills it afresh, the later ones update it, and the up step clears it after its last
 * message. SendTouchMessage chooses the receivers from the same event, so it must be filled before
 * each send.
 */
#include "interaction/touch/sprite_layer_input_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "shell/widgets/input_util.h"

namespace corallune {

REGISTER_COMPONENT(SpriteLayerInputManager);

void SpriteLayerInputManager::Describe(Type<SpriteLayerInputManager>& type) {
    type.Field("isCheckOnUI", &SpriteLayerInputManager::isCheckOnUI);
    type.Field("isCheckMoveOnUI", &SpriteLayerInputManager::isCheckMoveOnUI);
    type.Field("layerMask", &SpriteLayerInputManager::layerMask);
    type.Field("raycastCamera", &SpriteLayerInputManager::raycastCamera);
    type.Field("messageReceiver", &SpriteLayerInputManager::messageReceiver).MayNameItsOwn();
    // A touch held for less than this is a click: at 0 or below none would be.
    type.Field("clickDelta", &SpriteLayerInputManager::clickDelta).Positive();
    type.Field("clickMoveValid", &SpriteLayerInputManager::clickMoveValid);
    type.Field("clickNoneMoveValid", &SpriteLayerInputManager::clickNoneMoveValid);
}

void SpriteLayerInputManager::Start() {
    if (!raycastCamera) raycastCamera = Camera::Main();
}

void SpriteLayerInputManager::Update() {
    const bool pressed = Input::PointerWentDown();
    // A press whose release was missed must not carry the next one through the UI.
    if (pressed) m_isTouchDown = false;
    // A press that was turned away leaves m_isTouchDown false, so its moves and release are
    // ignored as well.
    if (!pressed && !m_isTouchDown) return;
    // Skips the whole frame, even during a press, so a release can pass unseen here; the reset
    // above covers that at the next press.
    if (Input::TouchCount() > 1) return;
    // With both flags on, only a new press is stopped by the UI; with isCheckMoveOnUI off, a press
    // under way pauses there too.
    if (isCheckOnUI && !(m_isTouchDown && isCheckMoveOnUI) && InputUtil::CheckMouseOnUI()) return;

    if (pressed) OnTouchDown();
    if (Input::PointerHeld()) {
        OnTouchMove();
    } else if (Input::PointerWentUp()) {
        OnTouchUp();
    }
}

Vec3 SpriteLayerInputManager::PointerInWorld() const {
    // Gives all points the camera's depth, so distances between them come from x and y while that
    // depth stays the same.
    return {raycastCamera->ScreenToWorld(Input::PointerPosition()), raycastCamera->Object().Position().z};
}

SceneObject* SpriteLayerInputManager::ObjectAt(Vec3 point) const {
    const Collider* collider = Physics::TopAt(Vec2(point), {layerMask});
    return collider ? &collider->Object() : nullptr;
}

void SpriteLayerInputManager::OnTouchDown() {
    m_isTouchDown = true;
    m_touchTimeDelta = Time::RealNow();
    const Vec3 point = PointerInWorld();
    m_event = {.pressPosition = point, .position = point, .pressObject = ObjectAt(point)};
    // A press on nothing sends no "OnDown", not even to messageReceiver. pointerOnObject is still
    // empty here, so the message goes out through pressObject.
    if (m_event.pressObject) SendTouchMessage("OnDown");
}

void SpriteLayerInputManager::OnTouchMove() {
    const Vec3 point = PointerInWorld();
    // Must come before the position is overwritten, or the movement would be zero.
    m_event.detal = point - m_event.position;
    m_event.position = point;
    m_event.pointerOnObject = ObjectAt(point);
    SendTouchMessage("OnMove");
}

void SpriteLayerInputManager::OnTouchUp() {
    m_isTouchDown = false;
    m_event.position = PointerInWorld();
    SceneObject* under = ObjectAt(m_event.position);
    m_event.pointerOnObject = under;
    const bool quick = static_cast<float>(Time::RealNow() - m_touchTimeDelta) < clickDelta && !Input::LostFocus();
    const bool near =
        glm::distance(m_event.pressPosition, m_event.position) < (under ? clickMoveValid : clickNoneMoveValid);
    // Press and release must hit the same object. Two misses match as well and give "OnClickNone",
    // which only a messageReceiver gets, since there is no object to send to.
    if (quick && near && m_event.pressObject == under) SendTouchMessage(under ? "OnClick" : "OnClickNone");
    // Follows the click and is sent even if the press was too long or too far for one.
    SendTouchMessage("OnUp");
    m_event = {};
}

void SpriteLayerInputManager::SendTouchMessage(std::string_view message) const {
    if (messageReceiver) {
        messageReceiver->Send(message, m_event);
        return;
    }
    // Kept from before the first send, as a handler may change or destroy what it refers to;
    // afterwards it is only compared, not followed.
    const SceneObject* under = m_event.pointerOnObject;
    if (under) m_event.pointerOnObject->Send(message, m_event);
    // Still tells the pressed object after the pointer has left it, and avoids a second message
    // when both are the same.
    if (m_event.pressObject && m_event.pressObject != under) m_event.pressObject->Send(message, m_event);
}

}  // namespace corallune
