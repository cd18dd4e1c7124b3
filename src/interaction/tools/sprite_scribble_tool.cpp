/*
 * Draws with all painters at once and asks the checker of each how far it is. When every checker
 * has reached `checkOverRate`, the tool ends its drag, goes home and reports completion without
 * waiting for the return.
 */
#include "interaction/tools/sprite_scribble_tool.h"

#include "engine/render/particle_system.h"

namespace corallune {

REGISTER_COMPONENT(SpriteScribbleTool);

void SpriteScribbleTool::Describe(Type<SpriteScribbleTool>& type) {
    // Scenes use the foam tools' names for the dressing, except for the picture, which keeps its
    // own.
    FieldNames names = FOAM_NAMES;
    names.used = OWN_NAMES.used;
    DescribeDressing(type, names);
    type.Field("painters", &SpriteScribbleTool::painters);
    type.Field("checkOverRate", &SpriteScribbleTool::checkOverRate).Range(0, 1);
}

void SpriteScribbleTool::Start() {
    SpriteTool::Start();
    // Every entry must be set by now and have a checker.
    for (const auto& painter : painters) m_checkers.emplace_back(painter->Need<PaintCompleteChecker>());
}

void SpriteScribbleTool::OnDragAction() {
    const Vec2 point = BrushPoint(Drag());
    DrawOn(painters, point);
    float sum = 0;
    bool covered = true;
    for (const auto& checker : m_checkers) {
        checker->Drawing(point);
        sum += checker->Progress();
        // One painter below the rate is enough to go on, however high the average is.
        covered &= checker->Progress() >= checkOverRate;
    }
    if (covered) return OnOver();
    // With a rate of 0.9, shares of 0.5 and 0.7 give 0.1 + 0.6 = 0.7. Without painters `covered`
    // stays true, so this division is not reached.
    onProgress(1 - checkOverRate + sum / m_checkers.size());
}

void SpriteScribbleTool::OnEndDragAction() {
    SpriteTool::OnEndDragAction();
    RestorePicture();
    EndDrawOn(painters);
    for (const auto& checker : m_checkers) checker->EndDraw();
}

void SpriteScribbleTool::OnOver() {
    OnEndDragAction();
    Drag().SetCanDrag(false);
    Drag().BackPosition();
    Object().SetLocalScale(1);
    onComplete();
}

}  // namespace corallune
