/*
 * Connects the events of the `SpriteDrag` beside it to virtual hooks, which subclasses override to
 * add their own behaviour. The base hooks switch the dressing on at pick-up and off at the end.
 * The used picture stays until a subclass calls `RestorePicture`.
 */
#include "interaction/tools/sprite_tool.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace corallune {

using namespace ToolEffects;

void SpriteTool::Start() {
    SpriteDrag& drag = Drag();
    // The lambdas call the virtual methods, so a subclass's override runs without registering
    // anything itself.
    drag.OnBeginDragAction.Add(this, [this](SpriteDrag&) { OnBeginDragAction(); });
    drag.OnDragAction.Add(this, [this](SpriteDrag&) { OnDragAction(); });
    drag.OnEndDragAction.Add(this, [this](SpriteDrag&) { OnEndDragAction(); });
    drag.OnTweenBackAction.Add(this, [this](SpriteDrag&) { OnTweenBackAction(); });
    RememberPicture();
}

// Whatever the target shows at this moment becomes the picture at rest. A target without a
// renderer is allowed, and then no picture is changed.
void SpriteTool::RememberPicture() {
    m_renderer = Drag().Target().Get<SpriteRenderer>();
    if (m_renderer) m_defaultSprite = m_renderer->sprite;
}

void SpriteTool::RestorePicture() {
    if (m_renderer) m_renderer->sprite = m_defaultSprite;
}

void SpriteTool::OnBeginDragAction() {
    if (m_renderer && usedSprite) m_renderer->sprite = usedSprite;
    SetPlaying(dragingParticle, true);
    SetShown(draggingTips, true);
    SetShown(tips, false);
    PlayEffect(nullptr, beginDragSoundPath);
    StartLoop(draggingSoundPath);
    m_sounding = true;
    PlayEffect(nullptr, startDragSoundTipPath);
}

void SpriteTool::OnEndDragAction() {
    SetPlaying(dragingParticle, false);
    SetShown(draggingTips, false);
    StopDragSound();
}

void SpriteTool::StopDragSound() {
    // The drag's end and the disabling both come here, and the flag lets only the first stop the
    // loop.
    if (std::exchange(m_sounding, false)) StopLoop(draggingSoundPath);
}

}  // namespace corallune
