#pragma once

#include "interaction/tools/foam_layer.h"
#include "interaction/tools/sprite_tool.h"

namespace corallune {

/// A sprite that lays foam, and goes home by itself when enough is covered.
class SpriteFoamTool : public SpriteTool, public FoamLayer {
public:
    /// When it is home after finishing, which takes a tweened return.
    Callback<> onComplete;
    /// After each drag step and each washing.
    Callback<float> onProgress;

    SpriteFoamTool() { addFoamCompleteRate = 0.9f; }
    static void Describe(Type<SpriteFoamTool>& type);

    /// Starts over on this area. Bubbles already laid stay, and are forgotten.
    void Init(Asset<ScribbleCheckData> data);
    void RemoveFoam(Vec3 worldPos, float radius) override;
    bool IsCleanOver() const { return foamCount() == 0; }

protected:
    void OnDragAction() override;
    void OnEndDragAction() override;
    void OnTweenBackAction() override;
    bool OnFoamAdded() override;

private:
    bool m_isOver = false;
};

/// A sprite that washes one tool's foam away, and then goes home for good.
class SpriteFoamCleanTool : public SpriteTool {
public:
    Ref<SpriteFoamTool> foamTool;
    /// In the foam container's units.
    float triggerRadius = 0.5f;
    /// The highest local y that it can be dragged to.
    float maxY = 0;
    /// When it is home after finishing, which takes a tweened return.
    Callback<> onComplete;

    static void Describe(Type<SpriteFoamCleanTool>& type);

protected:
    void OnDragAction() override;
    void OnTweenBackAction() override;

private:
    bool m_isOver = false;
};

}  // namespace corallune
