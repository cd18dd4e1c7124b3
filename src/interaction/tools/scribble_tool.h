#pragma once

#include "interaction/tools/painting_tool.h"

namespace corallune {

/// Colours a picture in.
class ScribbleTool : public CoveringTool {
public:
    /// With `MouseMove` a tap picks the tool up, and then any finger paints. With `DragPen` the tool itself is dragged,
    /// and reports to the progress bar.
    enum class ScribbleMode { MouseMove, DragPen };

    ScribbleMode scribbleMode = ScribbleMode::MouseMove;
    Ref<RenderTexturePainter> painterCanvas;
    /// Follows the finger in `MouseMove`. It paints only while it is the last child of its parent.
    Ref<Image> hand;
    /// The picture to uncover, or its key among the page's preloaded textures. Without either, the painter's own.
    Asset<Texture> sourceTex;
    std::string sourceTexPath;

    static void Describe(Type<ScribbleTool>& type);
    /// Puts the current tool down, if it is one of these.
    static void DisableCurrentScribbleTool();

    /// Unless `keepStatus` is set, the paint fades away. The checker keeps its count.
    void ResetStatus() override;

protected:
    void Start() override;
    void OnDragToolBegin() override;
    void OnDragTool() override;
    void OnDragToolEnd() override;
    void OnClickTool() override;

private:
    void Update() override;
    bool IsCurrent() const { return currentTool.Get() == this; }
    bool IsPen() const { return scribbleMode == ScribbleMode::DragPen; }
    void SetUpPainter();
    void FollowFinger();
    void EndFingerStroke();
    void ShowHand();
    void HideHand();
    Routine FadeOutPaintCanvas();

    Vec3 m_cacheHandPos;
    Vec2 m_mousePressPos;
    bool m_isMouseMoved = false;
    RoutineHandle m_fadeOut;
};

ENUM_NAMES(ScribbleTool::ScribbleMode, MouseMove, DragPen);

}  // namespace corallune
