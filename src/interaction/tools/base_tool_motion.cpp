/*
 * Hops the tool's picture, lifts and rocks it, or brings it back to rest, and fades the base under
 * it to match. Heights are counted from the cached resting position, not from where the picture
 * is, so repeated moves do not drift. The rocking has no end of its own: `ResetAnim` stops it.
 */
#include "interaction/tools/base_tool.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace corallune {

void BaseTool::PlayJumpAnim() {
    constexpr float STEP = 0.1f;
    if (drager()) drager()->SetEnabled(false);
    // Where `EndsDragWhenDisabled` is true, this also runs `OnDragToolEnd`.
    SetEnabled(false);
    // Not left to the tween's end: stopping the picture's tweens must not leave the tool switched off.
    CallLater("EndJump", 4 * STEP);

    if (tool_default_Image) {
        SceneObject& picture = tool_default_Image->Object();
        const Sequence hops(picture);
        // A `jumpHeight` of 25 puts the picture 25, 0, 12.5 and 0 above rest, 0.1 seconds apart.
        for (const float height : {jumpHeight, 0.f, jumpHeight / 2, 0.f}) {
            hops.Then(MoveAnchoredY(picture, m_cacheDefaultPos.y + height, STEP));
        }
    }
    if (tool_bottom_img) {
        const Sequence blinks(tool_bottom_img);
        for (const float alpha : {0.2f, 1.f, 0.2f, 1.f}) blinks.Then(Fade(tool_bottom_img, alpha, STEP));
    }
}

void BaseTool::EndJump() {
    if (drager()) drager()->SetEnabled(true);
    SetEnabled(true);
}

void BaseTool::PlayRotateAnim() {
    FadeBottom(0);
    if (!tool_default_Image) return;
    const Ref<SceneObject> picture = tool_default_Image->Object();
    StopTweens(picture);
    MoveAnchoredY(picture, m_cacheDefaultPos.y + jumpHeight, 0.5f);
    RotateLocal(picture, rotateAngle, 0.25f).OnComplete(this, [this, picture] {
        RotateLocal(picture, -rotateAngle, 0.5f).Ease(Ease::Linear).Loops(FOREVER, Loop::Yoyo);
    });
}

void BaseTool::ResetAnim() {
    FadeBottom(1);
    if (!tool_default_Image) return;
    SceneObject& picture = tool_default_Image->Object();
    StopTweens(picture);
    MoveAnchored(picture, m_cacheDefaultPos, 0.5f);
    RotateLocal(picture, m_cacheDefaultRotate, 0.25f);
    Scale(picture, m_cacheToolScale, 0.5f);
}

void BaseTool::FadeBottom(float alpha) {
    if (!tool_bottom_img) return;
    // A fade still under way would pull the alpha towards its own goal.
    StopTweens(tool_bottom_img);
    Fade(tool_bottom_img, alpha, 0.5f);
}

}  // namespace corallune
