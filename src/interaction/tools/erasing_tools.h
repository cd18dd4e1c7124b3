#pragma once

#include "interaction/tools/painting_tool.h"

namespace corallune {

/// Scrubs paint away, and reports to the progress bar. It leaves painters that have no canvas yet alone.
class ScribbleCleanTool : public CoveringTool {
public:
    Ref<ParticleSystem> draggingParticle;
    Painters painterCanvas;

    static void Describe(Type<ScribbleCleanTool>& type);

protected:
    void OnDragToolBegin() override;
    void OnDragTool() override;
    void OnDragToolEnd() override;
    void OnDragToolTweenOver() override;
    bool EndsDragWhenDisabled() const override { return true; }
};

/// Draws with each painter's own pen, so it erases on those that are in eraser mode.
class EarserTool : public BaseTool {
public:
    Painters painterCanvas;
    Ref<ParticleSystem> dragingParticle;

    static void Describe(Type<EarserTool>& type);

protected:
    void OnDragToolBegin() override;
    void OnDragTool() override;
    void OnDragToolEnd() override;
    void OnDragToolTweenOver() override;
};

}  // namespace corallune
