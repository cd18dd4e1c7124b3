#pragma once

#include "interaction/tools/painting_tool.h"

namespace corallune {

/// Puts make-up on one or two areas, in place of what lay there. A stroke is painted on a temporary canvas in front of
/// the area while the area is erased beneath it, and is stamped into the area when the drag ends.
class MakeupTool : public BaseTool {
public:
    Ref<RenderTexturePainter> painterCanvas, painterCanvas2;
    Asset<Texture> penTex;
    float penScale = 1;
    /// Each area's make-up, or its key among the page's preloaded textures.
    Asset<Texture> sourceTex, sourceTex2;
    std::string sourceTexPath, sourceTexPath2;

    static void Describe(Type<MakeupTool>& type);

protected:
    void OnDragToolBegin() override;
    void OnDragTool() override;
    void OnDragToolEnd() override;
    void OnDisable() override;
    virtual RenderTexturePainter& CreateTempPainter(RenderTexturePainter& area, Asset<Texture> makeup);

private:
    struct Stroke {
        Ref<RenderTexturePainter> area, temp;
    };

    void BeginStroke(RenderTexturePainter& area, const Asset<Texture>& makeup);
    void StampStrokes();

    std::vector<Stroke> m_strokes;
};

}  // namespace corallune
