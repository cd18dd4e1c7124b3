#pragma once

#include "interaction/tools/painting_tool.h"
#include "interaction/tools/sprite_tool.h"

namespace corallune {

/// A sprite that draws with its painters' own pens, and goes home for good when all are covered.
class SpriteScribbleTool : public SpriteTool {
public:
    Callback<> onComplete;
    /// After each drag step that does not finish; it would be 1 at `checkOverRate`.
    Callback<float> onProgress;
    /// Each has a `PaintCompleteChecker` on its object.
    Painters painters;
    float checkOverRate = 0.9f;

    static void Describe(Type<SpriteScribbleTool>& type);

protected:
    void Start() override;
    void OnDragAction() override;
    void OnEndDragAction() override;

private:
    void OnOver();

    std::vector<Ref<PaintCompleteChecker>> m_checkers;
};

}  // namespace corallune
