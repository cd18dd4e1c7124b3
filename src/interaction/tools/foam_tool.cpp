/*
 * Feeds the drag's trigger point to the foam layer and decides after each bubble whether enough is
 * covered. `FoamTool` reports its progress first, then leaves that decision to `FoamGroupTool`.
 */
#include "interaction/tools/foam_tool.h"

#include "shell/events/messenger.h"

namespace corallune {

REGISTER_COMPONENT(FoamGroupTool);
REGISTER_COMPONENT(FoamTool);

void FoamGroupTool::Describe(Type<FoamGroupTool>& type) {
    type.Extends<BaseTool>();
    DescribeFoam(type);
    type.Field("addFoamSound", &FoamLayer::addFoamSound);
    type.Field("removeFoamSound", &FoamLayer::removeFoamSound);
    type.Field("onAddComplete", &FoamGroupTool::onAddComplete).Required();
    type.Handler("ClearFoamData", &FoamLayer::ClearFoamData);
}

void FoamGroupTool::OnDragTool() {
    BaseTool::OnDragTool();
    AddFoam(TriggerPoint());
}

bool FoamGroupTool::OnFoamAdded() {
    // With 20 points and a rate of 0.95, the 19th bubble completes the area. Afterwards this
    // answers true, so more foam can still be laid without a second event.
    if (m_isComplete || Coverage() < addFoamCompleteRate) return true;
    m_isComplete = true;
    onAddComplete();
    return false;
}

void FoamGroupTool::ResetStatus() {
    ResetAnim();
    StopSounds();
    ShowDefaultPicture();
    if (!keepStatus) PopAll();
}

bool FoamTool::OnFoamAdded() {
    // Measured against the rate, so the bar is full when the foam is complete, not when every
    // point is taken.
    Messenger::DispatchEvent(EVENT_SET_PROGRESS, Name(),
                             foamZonePoints().empty() ? 1 : Coverage() / addFoamCompleteRate);
    return FoamGroupTool::OnFoamAdded();
}

}  // namespace corallune
