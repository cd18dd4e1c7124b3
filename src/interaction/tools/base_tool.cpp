/*
 * Shares each pointer gesture between the tool, which the UIDrag beside it moves, and the PageView
 * above it, if there is one. Start remembers the tool's resting look and subscribes to the drag,
 * whose events then switch pictures, tips and sounds. The pointer handlers give the page view
 * those movements that the drag does not claim. Two flags link both sides: m_isDown says that a
 * press is being followed, and m_isDragTool that it belongs to the tool.
 */
#include "interaction/tools/base_tool.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/page_view.h"

namespace corallune {

using namespace ToolEffects;

REGISTER_COMPONENT(BaseTool);

void BaseTool::Describe(Type<BaseTool>& type) {
    // A tool is carried by the drag beside it, which the tool and the level's steps reach.
    type.Beside<UIDrag>();
    type.Field("keepStatus", &BaseTool::keepStatus);
    type.Field("tool_default_Image", &BaseTool::tool_default_Image);
    type.Field("tool_bottom_img", &BaseTool::tool_bottom_img);
    type.Field("tool_used_sprite", &BaseTool::tool_used_sprite);
    type.Field("tool_default_go", &BaseTool::tool_default_go);
    type.Field("tool_use_go", &BaseTool::tool_use_go);
    type.Field("enableClickAnim", &BaseTool::enableClickAnim);
    type.Field("jumpHeight", &BaseTool::jumpHeight).Range(-Limits::LENGTH, Limits::LENGTH);
    type.Field("rotateAngle", &BaseTool::rotateAngle);
    type.Field("canEdgeFlip", &BaseTool::canEdgeFlip);
    type.Field("edgeDistance", &BaseTool::edgeDistance);
    type.Field("onToolPreStart", &BaseTool::onToolPreStart);
    type.Field("onToolStart", &BaseTool::onToolStart);
    type.Field("onToolEnd", &BaseTool::onToolEnd);
    type.Field("onToolClick", &BaseTool::onToolClick);
    type.Field("clickToolSound", &BaseTool::clickToolSound);
    type.Field("startDragSound", &BaseTool::startDragSound);
    type.Field("startDragVoice", &BaseTool::startDragVoice);
    type.Field("dragingToolSound", &BaseTool::dragingToolSound);
    type.Field("endDragSound", &BaseTool::endDragSound);
    type.Field("clickToolSoundPath", &BaseTool::clickToolSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("startDragSoundPath", &BaseTool::startDragSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("startDragVoicePath", &BaseTool::startDragVoicePath).Names(AudioClip::ASSET_KIND);
    type.Field("dragingToolSoundPath", &BaseTool::dragingToolSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("endDragSoundPath", &BaseTool::endDragSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("dragDestroyTip", &BaseTool::dragDestroyTip);
    type.Field("dragHideTip", &BaseTool::dragHideTip);
    type.Field("draggingTip", &BaseTool::draggingTip);
    type.Field("draggingTips", &BaseTool::draggingTips);
    type.Field("hideDragginTipsTime", &BaseTool::hideDragginTipsTime);
    type.Handler("SetDragEnable", &BaseTool::SetDragEnable);
    type.Handler("SetTouchEnable", &BaseTool::SetTouchEnable);
    type.Handler("StopSounds", &BaseTool::StopSounds);
    type.Handler("CancelDrag", &BaseTool::CancelDrag);
    type.Handler("ResetStatus", &BaseTool::ResetStatus);
    type.Handler("InitStatus", &BaseTool::InitStatus);
    type.Handler("HideTips", &BaseTool::HideTips);
    type.Handler("EndJump", &BaseTool::EndJump);
}

void BaseTool::Start() {
    // The resting look is read before the drag's events are hooked up, because ShowInUse and
    // FlipTool work from these copies.
    if (tool_default_Image) {
        m_cacheDefaultPos = tool_default_Image->GetRect().AnchoredPosition();
        m_cacheToolScale = tool_default_Image->Object().LocalScale();
        m_cacheDefaultRotate = tool_default_Image->Object().LocalAngles();
        m_tool_default_sprite = tool_default_Image->sprite;
    }
    m_pageView = Object().GetAbove<PageView>();
    _draggingTips.insert(_draggingTips.begin(), draggingTips.begin(), draggingTips.end());
    const Ref<UIDrag> drag = drager();
    if (!drag) return;
    drag->OnBeginDragAction.Add(this, [this](auto&&...) { OnDragToolBegin(); });
    drag->OnDragAction.Add(this, [this](auto&&...) { OnDragTool(); });
    drag->OnEndDragAction.Add(this, [this](auto&&...) { OnDragToolEnd(); });
    drag->OnTweenStartAction.Add(this, [this](UIDrag&) { OnDragToolTweenStart(); });
    drag->OnTweenOverAction.Add(this, [this](UIDrag&) { OnDragToolTweenOver(); });
}

void BaseTool::OnDisable() {
    // This comes before the flags are cleared, as OnDragToolEnd sets m_isDragTool again when there
    // is a page view.
    if (EndsDragWhenDisabled()) OnDragToolEnd();
    StopSounds();
    if (m_isDown) SettlePage();
    // No return follows, so nothing else would let it be touched again.
    m_isDragTool = m_isDown = false;
}

void BaseTool::SetDragEnable(bool enable) {
    const Ref<UIDrag> drag = drager();
    if (!drag) return;
    drag->SetCanDrag(enable);
    // With m_isDown cleared, OnDrag ignores the rest of the press, so neither the tool nor the
    // page follows it until a new drag begins.
    if (!enable) m_isDragTool = m_isDown = false;
}

void BaseTool::SetTouchEnable(bool enable) {
    if (auto* graphic = Get<Graphic>()) graphic->raycastTarget = enable;
}

bool BaseTool::GetTouchEnable() const {
    const auto* graphic = Get<Graphic>();
    return graphic && graphic->raycastTarget;
}

void BaseTool::StartDragSound() {
    // Storing a new id over one that still plays would leave nothing to stop the old sound by.
    StopSounds();
    m_dragingToolSoundId = PlayOnChannel(dragingToolSound, dragingToolSoundPath, true);
}

void BaseTool::StopSounds() {
    // The id is emptied as it is handed over, so the several places that call this can do so in
    // any order and a repeated call does nothing.
    if (!m_dragingToolSoundId.empty())
        AudioManager::Instance().StopMusicByGUID(std::exchange(m_dragingToolSoundId, {}));
}

void BaseTool::CancelDrag() {
    if (!drager() || !drager()->isDragging()) return;
    // Dragging stays disabled after the tool has gone back; SetDragEnable(true) is needed before
    // it can be picked up again.
    SetDragEnable(false);
    drager()->BackPosition();
}

bool BaseTool::DragValidCheck(const PointerEvent& event) const {
    const Vec2 way = event.position - event.pressPosition;
    const float angle = Degrees(std::atan2(way.y, way.x));
    // Accepts a pull that is still going up and lies within 60 degrees of straight up. From the
    // press point, a way of (10, 10) is 45 degrees and passes, while (20, 10) is about 27 and
    // fails. No movement gives 0 and fails too.
    return event.delta.y > 0 && angle > 30 && angle < 150;
}

void BaseTool::OnDragToolBegin() {
    onToolPreStart();
    if (dragDestroyTip) dragDestroyTip->Destroy();
    SetShown(dragHideTip, false);
    ShowTips(true);
    ShowInUse(true);
    PlayEffect(startDragSound, startDragSoundPath);
    StartDragSound();
    // The exchange empties both the clip and its path, so the voice is heard on the first drag
    // only.
    PlayOnChannel(std::exchange(startDragVoice, nullptr), std::exchange(startDragVoicePath, {}), false);
    onToolStart();
    if (hideDragginTipsTime <= 0) return;
    // A call left over from an earlier drag would hide the new tips too soon. With a time of 3
    // seconds, a drag at 0 and another at 2, the first call would come after only 1 second of the
    // second drag.
    CancelCalls("HideTips");
    CallLater("HideTips", hideDragginTipsTime);
}

void BaseTool::FlipTool() {
    const float x = Input::PointerPosition().x;
    const bool atLeft = x < edgeDistance;
    // Between the two edges the tool keeps the side it last had. With an edgeDistance of 100 on a
    // screen 1080 wide, x = 50 mirrors it, x = 540 changes nothing and x = 1000 turns it back.
    if (!canEdgeFlip || !(atLeft || x > Screen::Width() - edgeDistance)) return;
    // Built from the remembered scale and not the current one, so repeated calls at the left edge
    // do not flip it to and fro.
    const Vec3 scale = m_cacheToolScale * Vec3(atLeft ? -1 : 1, 1, 1);
    if (tool_default_Image) tool_default_Image->Object().SetLocalScale(scale);
    if (tool_default_go) tool_default_go->SetLocalScale(scale);
    if (tool_use_go) tool_use_go->SetLocalScale(scale);
}

void BaseTool::OnDragToolEnd() {
    HideTips();
    // With a page view the flag stays set, so an OnEndDrag that comes after this settles the page
    // instead of passing it the end of the tool's drag. OnDragToolTweenOver clears it through
    // ShowInUse.
    m_isDragTool = m_pageView != nullptr;
    SettlePage();
    onToolEnd();
    StopSounds();
}

void BaseTool::OnDragToolTweenStart() {
    PlayEffect(endDragSound, endDragSoundPath);
}

void BaseTool::OnDragToolTweenOver() {
    // The resting look waits for the end of the tween, so the tool still looks in use on its way
    // back.
    ShowInUse(false);
}

void BaseTool::ShowTips(bool shown) {
    SetShown(draggingTip, shown);
    for (SceneObject* tip : _draggingTips) SetShown(tip, shown);
}

void BaseTool::ShowInUse(bool inUse) {
    // Without a tool_used_sprite the picture is left as it is in both directions.
    if (tool_used_sprite) ShowPicture(inUse ? tool_used_sprite : m_tool_default_sprite);
    FadeBottom(inUse ? 0 : 1);
    SetShown(tool_default_go, !inUse);
    SetShown(tool_use_go, inUse);
    m_isDragTool = inUse;
}

void BaseTool::ShowDefaultPicture() {
    // The comparison spares a picture that is already right from having its size reset by
    // ShowPicture.
    if (tool_default_Image && tool_default_Image->sprite != m_tool_default_sprite) ShowPicture(m_tool_default_sprite);
}

void BaseTool::ShowPicture(const Asset<Sprite>& sprite) {
    if (!tool_default_Image) return;
    tool_default_Image->sprite = sprite;
    tool_default_Image->SetNativeSize();
}

void BaseTool::SettlePage() {
    // Asks for the page that is already current, to bring a page that was dragged part of the way
    // to rest.
    if (m_pageView) m_pageView->GotoPage(m_pageView->currentPage(), true);
}

void BaseTool::OnBeginDrag(PointerEvent& event) {
    // The page view hears of the start before it is known who will get the movement; OnDrag
    // decides that anew for each event. A second start during the same press is not passed on.
    if (!std::exchange(m_isDown, true) && m_pageView) m_pageView->OnBeginDrag(event);
}

void BaseTool::OnDrag(PointerEvent& event) {
    if (!m_isDown) return;
    m_isDragTool = drager() && drager()->isDragging();
    if (!m_isDragTool && m_pageView) m_pageView->OnDrag(event);
}

void BaseTool::OnEndDrag(PointerEvent& event) {
    if (m_isDragTool) {
        SettlePage();
    } else if (m_pageView) {
        m_pageView->OnEndDrag(event);
    }
    m_isDown = false;
}

void BaseTool::OnPointerClick(PointerEvent& event) {
    // A drag that hardly moved still counts as a click. From (100, 100) to (106, 108) is 10 pixels
    // and passes if the last movement was small too; to (109, 112) is 15 and does not.
    const bool still = glm::length(event.delta) < 1.1f && glm::distance(event.pressPosition, event.position) < 12;
    if (!event.dragging || still) {
        const Ref<UIDrag> drag = drager();
        // Only the jump depends on the state of the drag; the sound and OnClickTool follow for
        // each accepted click.
        if (enableClickAnim && drag && drag->IsEnabled() && !drag->IsReturning()) PlayJumpAnim();
        PlayOnChannel(clickToolSound, clickToolSoundPath, false);
        OnClickTool();
    }
    // Reached by rejected clicks as well, so the page view gets an end for them too.
    if (m_pageView) m_pageView->OnEndDrag(event);
}

}  // namespace corallune
