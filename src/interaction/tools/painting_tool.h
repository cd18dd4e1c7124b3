#pragma once

#include "interaction/paint/paint_complete_checker.h"
#include "interaction/tools/base_tool.h"

namespace corallune {

using Painters = std::vector<Ref<RenderTexturePainter>>;

/// Where on the screen a tool's trigger point is.
Vec2 BrushPoint(const DragBase& drag);
/// These skip painters that are gone.
void DrawOn(const Painters& painters, Vec2 screenPos);
void EndDrawOn(const Painters& painters);
/// `direct`, or else the page's preloaded texture under `path`. None when neither is given, and with a warning when
/// the path has not been preloaded.
Asset<Texture> SourcePicture(const Asset<Texture>& direct, const std::string& path);

/// What colouring in and scrubbing away share: a pen for the painters, and a checker that tells when it is enough.
class CoveringTool : public BaseTool {
public:
    /// While unset, a painter keeps its own.
    Asset<Texture> penTex;
    float penScale = 1;
    Ref<PaintCompleteChecker> check;
    float completeRate = 0.9f;
    /// When the covered share first exceeds `completeRate`.
    SceneEvent<> OnCheckComplete;

    static void Describe(Type<CoveringTool>& type);

protected:
    void HandPenTo(RenderTexturePainter& painter) const;
    /// Continues the checker's stroke.
    void Cover(Vec2 screenPos, bool reportsProgress);
    void EndCover();

    bool m_SendComplete = false;
};

}  // namespace corallune
