/*
 * Holds what the painting tools share: finding the brush point, drawing with several painters,
 * choosing a picture, and measuring how much is covered. A covering tool passes its screen point
 * to `Cover`, which moves the checker on, may report progress and raises the completion event
 * once.
 */
#include "interaction/tools/painting_tool.h"

#include "engine/render/camera.h"
#include "shell/events/messenger.h"
#include "shell/pages/base_page_manager.h"

namespace corallune {

// Needs a main camera, whose screen coordinates the painters and checkers are given.
Vec2 BrushPoint(const DragBase& drag) {
    return Camera::Main()->WorldToScreen(drag.TriggerPoint());
}

void DrawOn(const Painters& painters, Vec2 screenPos) {
    for (RenderTexturePainter* painter : painters) {
        if (painter) painter->Drawing(screenPos);
    }
}

void EndDrawOn(const Painters& painters) {
    for (RenderTexturePainter* painter : painters) {
        if (painter) painter->EndDraw();
    }
}

Asset<Texture> SourcePicture(const Asset<Texture>& direct, const std::string& path) {
    // A picture set directly wins, and the preloaded textures are consulted only for a path that
    // is not empty.
    if (direct || path.empty()) return direct;
    const TextureMap& preloaded = *BasePageManager::loadedTexture2D;
    if (const auto found = preloaded.find(path); found != preloaded.end()) return found->second;
    Log::Warning("The picture {} is not among the preloaded textures", path);
    return nullptr;
}

void CoveringTool::Describe(Type<CoveringTool>& type) {
    type.Extends<BaseTool>();
    type.Field("penTex", &CoveringTool::penTex);
    type.Field("penScale", &CoveringTool::penScale).Positive();
    type.Field("check", &CoveringTool::check);
    type.Field("completeRate", &CoveringTool::completeRate).Range(0, 1);
    type.Field("OnCheckComplete", &CoveringTool::OnCheckComplete);
}

void CoveringTool::HandPenTo(RenderTexturePainter& painter) const {
    if (penTex) painter.penTex = penTex;
    // Unlike the texture, the scale replaces the painter's own in every case.
    painter.brushScale = penScale;
}

void CoveringTool::Cover(Vec2 screenPos, bool reportsProgress) {
    if (!check) return;
    check->Drawing(screenPos);
    const float covered = check->Progress();
    if (reportsProgress) {
        // Progress is relative to the goal: 0.45 covered with a rate of 0.9 sends 0.5. The value
        // can pass 1, and a rate of 0 sends 1 instead of dividing by it.
        Messenger::DispatchEvent(EVENT_SET_PROGRESS, Name(), completeRate > 0 ? covered / completeRate : 1.f);
    }
    // The flag is touched only once the rate is exceeded, and from then on it holds the event back
    // until something clears it.
    if (covered > completeRate && !std::exchange(m_SendComplete, true)) OnCheckComplete();
}

void CoveringTool::EndCover() {
    if (check) check->EndDraw();
}

}  // namespace corallune
