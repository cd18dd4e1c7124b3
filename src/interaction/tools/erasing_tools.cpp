/*
 * Runs brush strokes over a set of painters while a tool is dragged. `ScribbleCleanTool` puts the
 * painters into eraser mode for the drag and takes them out again at its end, and measures how
 * much it has covered as it goes. `EarserTool` only draws and leaves each painter's mode alone. In
 * both, the particles outlast the stroke and stop when the tool is home.
 */
#include "interaction/tools/erasing_tools.h"

#include "engine/render/particle_system.h"
#include "interaction/tools/scribble_tool.h"

namespace corallune {

using ToolEffects::SetPlaying;

REGISTER_COMPONENT(ScribbleCleanTool);
REGISTER_COMPONENT(EarserTool);

void ScribbleCleanTool::Describe(Type<ScribbleCleanTool>& type) {
    type.Extends<CoveringTool>();
    type.Field("draggingParticle", &ScribbleCleanTool::draggingParticle);
    type.Field("painterCanvas", &ScribbleCleanTool::painterCanvas);
}

void ScribbleCleanTool::OnDragToolBegin() {
    BaseTool::OnDragToolBegin();
    SetPlaying(draggingParticle, true);
    for (RenderTexturePainter* painter : painterCanvas) {
        if (!painter || !painter->isInited()) continue;
        HandPenTo(*painter);
        painter->SetIsErase(true);
    }
    ScribbleTool::DisableCurrentScribbleTool();
    onToolStart();
}

void ScribbleCleanTool::OnDragTool() {
    BaseTool::OnDragTool();
    // Drawing and covering share one point, so the progress is measured where the paint was
    // scrubbed.
    const Vec2 point = BrushPoint(*drager());
    DrawOn(painterCanvas, point);
    Cover(point, true);
}

void ScribbleCleanTool::OnDragToolEnd() {
    BaseTool::OnDragToolEnd();
    // The stroke is closed while the painters are still in eraser mode. Leaving that mode on would
    // make the next tool that draws on them erase.
    EndDrawOn(painterCanvas);
    for (RenderTexturePainter* painter : painterCanvas) {
        if (painter && painter->isInited()) painter->SetIsErase(false);
    }
    onToolEnd();
    EndCover();
}

void ScribbleCleanTool::OnDragToolTweenOver() {
    BaseTool::OnDragToolTweenOver();
    SetPlaying(draggingParticle, false);
}

void EarserTool::Describe(Type<EarserTool>& type) {
    type.Extends<BaseTool>();
    type.Field("painterCanvas", &EarserTool::painterCanvas);
    type.Field("dragingParticle", &EarserTool::dragingParticle);
}

void EarserTool::OnDragToolBegin() {
    BaseTool::OnDragToolBegin();
    SetPlaying(dragingParticle, true);
    onToolStart();
}

void EarserTool::OnDragTool() {
    BaseTool::OnDragTool();
    DrawOn(painterCanvas, BrushPoint(*drager()));
}

// Being disabled does not run this, as `EndsDragWhenDisabled` keeps its default of false here.
void EarserTool::OnDragToolEnd() {
    BaseTool::OnDragToolEnd();
    EndDrawOn(painterCanvas);
    onToolEnd();
}

void EarserTool::OnDragToolTweenOver() {
    BaseTool::OnDragToolTweenOver();
    SetPlaying(dragingParticle, false);
}

}  // namespace corallune
