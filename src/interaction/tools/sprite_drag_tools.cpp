/*
 * Builds two draggable tools on the drag hooks of `SpriteTool`. The first switches its target
 * colliders on at pick-up and off at the end, and in between turns reported hits into hover events
 * and sounds. Its shadow and its hover limit are reset only when the tool has returned home. The
 * second keeps its target inside a zone and reports the steps that are long enough.
 */
#include "interaction/tools/sprite_drag_tools.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

namespace corallune {

using namespace ToolEffects;

REGISTER_COMPONENT(SpriteCollisionTriggerTool);
REGISTER_COMPONENT(SpriteDragTool);

void SpriteCollisionTriggerTool::Describe(Type<SpriteCollisionTriggerTool>& type) {
    DescribeDressing(type, OWN_NAMES);
    type.Field("shadow", &SpriteCollisionTriggerTool::shadow);
    type.Field("cols", &SpriteCollisionTriggerTool::cols);
    type.Field("sendHoverOnce", &SpriteCollisionTriggerTool::sendHoverOnce);
    type.Field("hoverSoundPath", &SpriteCollisionTriggerTool::hoverSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("onHover", &SpriteCollisionTriggerTool::onHover);
    type.Field("onBeginDrag", &SpriteCollisionTriggerTool::onBeginDrag);
    type.Field("onEndDrag", &SpriteCollisionTriggerTool::onEndDrag);
    type.Handler("OnToolHover", &SpriteCollisionTriggerTool::OnToolHover);
    type.Handler("OnToolHoverOut", &SpriteCollisionTriggerTool::OnToolHoverOut);
}

void SpriteCollisionTriggerTool::Start() {
    SpriteTool::Start();
    // Without this request the drag would have no reason to call the two hover handlers.
    Drag().ReportHoverToTool();
    EnableTargets(false);
}

// Runs the whole end of a drag, even when none is in progress, so `onEndDrag` is raised then too.
// The loops are guarded by flags and are stopped only if they were started.
void SpriteCollisionTriggerTool::OnDisable() {
    m_hoverSent = false;
    OnEndDragAction();
}

void SpriteCollisionTriggerTool::EnableTargets(bool enabled) {
    for (Collider* col : cols) {
        if (col) col->SetEnabled(enabled);
    }
}

void SpriteCollisionTriggerTool::OnBeginDragAction() {
    SpriteTool::OnBeginDragAction();
    EnableTargets(true);
    SetShown(shadow, false);
    onBeginDrag();
}

void SpriteCollisionTriggerTool::OnToolHover(const Hits& hits) {
    if ((sendHoverOnce && m_hoverSent) || hits.empty() || !hits.front()) return;
    const SceneObject* hit = &hits.front()->Object();
    // Compares objects and not colliders, so another collider on a target's object counts as well.
    if (std::none_of(cols.begin(), cols.end(), [hit](Collider* col) { return col && &col->Object() == hit; })) return;
    if (sendHoverOnce) {
        PlayEffect(nullptr, hoverSoundPath);
    } else {
        StartLoop(hoverSoundPath);
        // Remembers that a loop was started; the single effect of `sendHoverOnce` leaves nothing
        // for `OnToolHoverOut` to stop.
        m_hoverSounding = true;
    }
    // Set before the event, so that listeners can ask `hoverCollider2D()` what was hit.
    m_hoverCollider = hits.front();
    onHover();
    m_hoverSent = true;
}

void SpriteCollisionTriggerTool::OnToolHoverOut() {
    if (std::exchange(m_hoverSounding, false)) StopLoop(hoverSoundPath);
    m_hoverCollider = nullptr;
}

void SpriteCollisionTriggerTool::OnEndDragAction() {
    SpriteTool::OnEndDragAction();
    EnableTargets(false);
    // Comes before `onEndDrag`, whose listeners therefore find `hoverCollider2D()` empty.
    OnToolHoverOut();
    RestorePicture();
    onEndDrag();
}

void SpriteCollisionTriggerTool::OnTweenBackAction() {
    SetShown(draggingTips, false);
    SetShown(shadow, true);
    // Cleared here and not at the end of the drag, so the way home cannot bring a second hover
    // event.
    m_hoverSent = false;
}

void SpriteDragTool::Describe(Type<SpriteDragTool>& type) {
    DescribeDressing(type, OWN_NAMES);
    type.Field("dragZone", &SpriteDragTool::dragZone);
    type.Field("moveDistance", &SpriteDragTool::moveDistance);
    type.Field("hoverSoundPath", &SpriteDragTool::hoverSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("onDragMove", &SpriteDragTool::onDragMove);
}

void SpriteDragTool::OnDisable() {
    // A tool that is not being dragged has nothing to end, and its picture is left alone.
    if (m_inUse) OnEndDragAction();
}

void SpriteDragTool::OnBeginDragAction() {
    // After a drag that was cut off, the picture is still the used one.
    if (!std::exchange(m_inUse, true)) RememberPicture();
    SpriteTool::OnBeginDragAction();
    // The first step is measured from the place of the pick-up.
    m_lastPosition = Vec2(Drag().Target().Position());
}

void SpriteDragTool::OnDragAction() {
    SceneObject& target = Drag().Target();
    Vec2 position(target.Position());
    if (dragZone) {
        const Rect zone = dragZone->Bounds();
        // In a zone from 0 to 4 a position of 5 becomes 4. Clamping comes before the distance is
        // taken, so pushing on against the edge does not count as moving.
        position = glm::clamp(position, zone.Min(), zone.Max());
        target.SetPosition(position);
    }
    // The last position is replaced at each step, so short steps do not add up: with 0.02 set, two
    // steps of 0.015 raise nothing, while one of 0.03 does.
    if (glm::distance(position, std::exchange(m_lastPosition, position)) > moveDistance) onDragMove();
}

void SpriteDragTool::OnEndDragAction() {
    m_inUse = false;
    // Without a `usedSprite` the drag never changed the picture, so one set meanwhile by other
    // code stays.
    if (usedSprite) RestorePicture();
    SpriteTool::OnEndDragAction();
    StopLoop(hoverSoundPath);
}

}  // namespace corallune
