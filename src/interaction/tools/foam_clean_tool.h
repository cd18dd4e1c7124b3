#pragma once

#include "interaction/tools/foam_tool.h"

namespace corallune {

/// Washes away the bubbles within its drag's `triggerRadius`. It raises `onToolStart` and `onToolEnd` twice a drag.
class FoamCleanGroupTool : public BaseTool {
public:
    /// Plays from the pick-up until the tool is home again.
    Ref<ParticleSystem> showerParticle;
    std::vector<Ref<FoamTool>> foamTools;
    /// In the drag step that removes the last bubble.
    SceneEvent<> onCleanComplete;

    static void Describe(Type<FoamCleanGroupTool>& type);

protected:
    void OnDragToolBegin() override;
    void OnDragTool() override;
    void OnDragToolEnd() override;
    void OnDragToolTweenOver() override;
    bool EndsDragWhenDisabled() const override { return true; }

    /// In every drag step, after the washing.
    virtual void OnWashed() {}
    int RemainingFoam() const;
};

/// The shower. Its progress counts from the foam that there was at its start, so activate it after the soaping.
class FoamCleanTool : public FoamCleanGroupTool {
public:
    /// Reports to the progress bar under its object's name.
    bool showProgress = false;

    static void Describe(Type<FoamCleanTool>& type);

    void RemoveAllFoam();

protected:
    void Start() override;
    void OnWashed() override;

private:
    int _totalFoamCount = 0;
};

}  // namespace corallune
