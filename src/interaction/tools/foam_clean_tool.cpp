/*
 * Washes off the foam that a set of foam tools has laid. Each drag step removes bubbles near the
 * trigger point from every tool, then lets `OnWashed` report, and then checks whether the last
 * bubble went. `FoamCleanTool` adds a progress value measured against the foam counted at its
 * start.
 */
#include "interaction/tools/foam_clean_tool.h"

#include "engine/render/particle_system.h"
#include "shell/events/messenger.h"

namespace corallune {

REGISTER_COMPONENT(FoamCleanGroupTool);
REGISTER_COMPONENT(FoamCleanTool);

void FoamCleanGroupTool::Describe(Type<FoamCleanGroupTool>& type) {
    type.Extends<BaseTool>();
    type.Field("showerParticle", &FoamCleanGroupTool::showerParticle).MayNameItsOwn();
    // The group is clean when its foam is gone: without foam, or without a call to say so, its step never ends.
    type.Field("foamTools", &FoamCleanGroupTool::foamTools).Required().Items(1);
    type.Field("onCleanComplete", &FoamCleanGroupTool::onCleanComplete).Required();
}

int FoamCleanGroupTool::RemainingFoam() const {
    int count = 0;
    for (const FoamTool* tool : foamTools) count += tool ? tool->foamCount() : 0;
    return count;
}

void FoamCleanGroupTool::OnDragToolBegin() {
    BaseTool::OnDragToolBegin();
    ToolEffects::SetPlaying(showerParticle, true);
    onToolStart();
}

void FoamCleanGroupTool::OnDragTool() {
    BaseTool::OnDragTool();
    // Comparing with the count before the washing keeps `onCleanComplete` from coming again in
    // later steps over an area that has no foam left.
    const int before = RemainingFoam();
    for (FoamTool* tool : foamTools) {
        if (tool) tool->RemoveFoam(TriggerPoint(), drager()->triggerRadius);
    }
    // Comes before the completion event, so the progress has reached its end when listeners hear
    // of it.
    OnWashed();
    if (before > 0 && RemainingFoam() == 0) onCleanComplete();
}

void FoamCleanGroupTool::OnDragToolEnd() {
    BaseTool::OnDragToolEnd();
    onToolEnd();
}

void FoamCleanGroupTool::OnDragToolTweenOver() {
    BaseTool::OnDragToolTweenOver();
    ToolEffects::SetPlaying(showerParticle, false);
}

void FoamCleanTool::Describe(Type<FoamCleanTool>& type) {
    type.Extends<FoamCleanGroupTool>();
    type.Field("showProgress", &FoamCleanTool::showProgress);
    type.Handler("RemoveAllFoam", &FoamCleanTool::RemoveAllFoam);
}

void FoamCleanTool::Start() {
    FoamCleanGroupTool::Start();
    _totalFoamCount = RemainingFoam();
}

void FoamCleanTool::OnWashed() {
    if (!showProgress) return;
    const auto total = static_cast<float>(_totalFoamCount);
    // With 40 bubbles at the start and 10 left, this is 0.75. A start without foam counts as done,
    // which also avoids dividing by zero.
    const float progress = total == 0 ? 1 : (total - static_cast<float>(RemainingFoam())) / total;
    Messenger::DispatchEvent(EVENT_SET_PROGRESS, Name(), progress);
}

void FoamCleanTool::RemoveAllFoam() {
    for (FoamTool* tool : foamTools) {
        // This resets the whole foam tool, picture and sounds included. One with `keepStatus`
        // keeps its bubbles.
        if (tool) tool->ResetStatus();
    }
}

}  // namespace corallune
