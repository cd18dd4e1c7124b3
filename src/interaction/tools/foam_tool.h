#pragma once

#include "interaction/tools/base_tool.h"
#include "interaction/tools/foam_layer.h"

namespace corallune {

/// Lays still bubbles wherever it is dragged over its area.
class FoamGroupTool : public BaseTool, public FoamLayer {
public:
    /// Once in the tool's life, when enough of the area is covered.
    SceneEvent<> onAddComplete;

    static void Describe(Type<FoamGroupTool>& type);

    /// Puts the tool to rest and, without `keepStatus`, pops its foam.
    void ResetStatus() override;

protected:
    void OnDragTool() override;
    bool EndsDragWhenDisabled() const override { return true; }
    bool OnFoamAdded() override;

private:
    bool m_isComplete = false;
};

/// Soap: its bubbles breathe, and it reports to the progress bar under its object's name.
class FoamTool : public FoamGroupTool {
protected:
    bool OnFoamAdded() override;
    bool BubblesBreathe() const override { return true; }
};

}  // namespace corallune
