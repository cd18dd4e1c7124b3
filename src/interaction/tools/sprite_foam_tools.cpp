/*
 * Pairs a tool that lays foam with one that washes it off again. Laying ends by coverage, while
 * washing goes through the first tool's `RemoveFoam` and ends when no foam is left. Either tool
 * then ends its own drag and sends itself home, and `onComplete` waits for the tweened return.
 */
#include "interaction/tools/sprite_foam_tools.h"

#include "engine/render/particle_system.h"

namespace corallune {

REGISTER_COMPONENT(SpriteFoamTool);
REGISTER_COMPONENT(SpriteFoamCleanTool);

void SpriteFoamTool::Describe(Type<SpriteFoamTool>& type) {
    DescribeDressing(type, FOAM_NAMES);
    DescribeFoam(type);
}

void SpriteFoamTool::Init(Asset<ScribbleCheckData> data) {
    checkData = std::move(data);
    ClearFoamData();
    m_isOver = false;
    Drag().SetCanDrag(true);
}

void SpriteFoamTool::OnDragAction() {
    if (m_isOver || !checkData || !foamAddContainer) return;
    AddFoam(Drag().TriggerPoint());
    // Shifted so that it reaches 1 at the goal: with a rate of 0.9, a coverage of 0.5 gives 0.6.
    // An area without points counts as 1. Nothing is sent once `OnFoamAdded` has finished the
    // tool.
    if (!m_isOver) onProgress(foamZonePoints().empty() ? 1 : Coverage() + (1 - addFoamCompleteRate));
}

bool SpriteFoamTool::OnFoamAdded() {
    if (Coverage() < addFoamCompleteRate) return true;
    m_isOver = true;
    Drag().SetCanDrag(false);
    Object().SetLocalScale(1);
    // The drag is cut off from here, so its effects are ended by hand before the way back.
    OnEndDragAction();
    Drag().BackPosition();
    return false;
}

void SpriteFoamTool::RemoveFoam(Vec3 worldPos, float radius) {
    FoamLayer::RemoveFoam(worldPos, radius);
    // Runs the other way from laying: a coverage of 0.3 gives 0.7.
    onProgress(foamZonePoints().empty() ? 1 : 1 - Coverage());
}

void SpriteFoamTool::OnEndDragAction() {
    SpriteTool::OnEndDragAction();
    RestorePicture();
}

void SpriteFoamTool::OnTweenBackAction() {
    if (m_isOver) onComplete();
    RestorePicture();
}

void SpriteFoamCleanTool::Describe(Type<SpriteFoamCleanTool>& type) {
    DescribeDressing(type, FOAM_NAMES);
    type.Field("foamTool", &SpriteFoamCleanTool::foamTool).Required();
    type.Field("triggerRadius", &SpriteFoamCleanTool::triggerRadius).Positive().Range(0, Limits::REACH);
    type.Field("maxY", &SpriteFoamCleanTool::maxY);
}

void SpriteFoamCleanTool::OnDragAction() {
    SceneObject& target = Drag().Target();
    // The height is capped before the trigger point is read for washing.
    if (target.LocalPosition().y > maxY) target.SetLocalPosition(Vec2(target.LocalPosition().x, maxY));
    foamTool->RemoveFoam(Drag().TriggerPoint(), triggerRadius);
    if (!foamTool->IsCleanOver()) return;

    // Tells `OnTweenBackAction` that this return is the final one; after an ordinary drag it only
    // restores the picture.
    m_isOver = true;
    Drag().SetCanDrag(false);
    OnEndDragAction();
    Drag().BackPosition();
    // With its collider gone the tool cannot be touched again.
    if (auto* collider = Get<Collider>()) collider->Destroy();
    ToolEffects::SetShown(tips, false);
}

void SpriteFoamCleanTool::OnTweenBackAction() {
    if (m_isOver) onComplete();
    RestorePicture();
}

}  // namespace corallune
