#pragma once

#include "interaction/drag/ui_drag.h"
#include "interaction/tools/tool_effects.h"

namespace corallune {

class Image;
class PageView;
struct Sprite;

/// A tool on the canvas. It sits beside a graphic and a `UIDrag`, and dresses the drag with pictures, tips and sounds.
/// A finger that does not pick it up scrolls the page view that it lies in.
class BaseTool : public Component, public PointerClickHandler, public DragHandler, public RaycastFilter {
public:
    /// The tool that has marked itself as the one in use.
    static inline Ref<BaseTool> currentTool;

    /// A reset keeps what the tool has done.
    bool keepStatus = false;
    /// The tool's picture, and a base under it that fades out while it is in use.
    Ref<Image> tool_default_Image, tool_bottom_img;
    Asset<Sprite> tool_used_sprite;
    /// Shown only at rest, and only in use.
    Ref<SceneObject> tool_default_go, tool_use_go;
    /// A tap that does not pick it up makes it jump.
    bool enableClickAnim = false;
    float jumpHeight = 25;
    float rotateAngle = 15;
    /// Mirrored within `edgeDistance` of the screen's left edge, and turned back at the right one.
    bool canEdgeFlip = false;
    float edgeDistance = 20;

    SceneEvent<> onToolPreStart, onToolStart, onToolEnd, onToolClick;

    /// A clip goes before the path of its name. The voice is for the first drag only.
    Asset<AudioClip> clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound;
    std::string clickToolSoundPath, startDragSoundPath, startDragVoicePath, dragingToolSoundPath, endDragSoundPath;

    /// Destroyed and hidden when a drag begins.
    Ref<SceneObject> dragDestroyTip, dragHideTip;
    /// Shown during a drag, for `hideDragginTipsTime` seconds if that is above 0.
    Ref<SceneObject> draggingTip;
    std::vector<Ref<SceneObject>> draggingTips;
    float hideDragginTipsTime = 3;

    static void Describe(Type<BaseTool>& type);

    Ref<UIDrag> drager() const { return Get<UIDrag>(); }
    /// Where in the world the tool acts.
    Vec3 TriggerPoint() const { return drager()->TriggerPoint(); }

    /// False freezes a drag where it is; its looped sound goes on until the tool is sent home.
    virtual void SetDragEnable(bool enable);
    virtual void SetTouchEnable(bool enable);
    bool GetTouchEnable() const;
    void StopSounds();
    /// Sends a tool that is being dragged home, and leaves it undraggable.
    void CancelDrag();
    /// Whether the finger is heading up, as when it pulls a tool out of a bar at the bottom.
    virtual bool DragValidCheck(const PointerEvent& event) const;
    virtual void ResetStatus() {}
    virtual void InitStatus() {}

    virtual void PlayJumpAnim();
    /// Lifts the picture and rocks it until `ResetAnim`.
    virtual void PlayRotateAnim();
    virtual void ResetAnim();

    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    bool AcceptsHit(Vec2) const override { return !m_isDragTool; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { StopSounds(); }

    virtual void OnDragToolBegin();
    virtual void OnDragTool() { FlipTool(); }
    virtual void FlipTool();
    /// At a release without a return, and at the start of every return.
    virtual void OnDragToolEnd();
    virtual void OnDragToolTweenStart();
    virtual void OnDragToolTweenOver();
    virtual void OnClickTool() { onToolClick(); }
    /// Whether being disabled runs `OnDragToolEnd`, dragged or not.
    virtual bool EndsDragWhenDisabled() const { return false; }

    /// Starts the looped sound, which `StopSounds` ends.
    void StartDragSound();
    void ShowDefaultPicture();

    /// Those of `draggingTips` that are still of use.
    std::vector<Ref<SceneObject>> _draggingTips;

private:
    void ShowTips(bool shown);
    void HideTips() { ShowTips(false); }
    void ShowInUse(bool inUse);
    void ShowPicture(const Asset<Sprite>& sprite);
    void FadeBottom(float alpha);
    void EndJump();
    void SettlePage();

    Ref<PageView> m_pageView;
    Asset<Sprite> m_tool_default_sprite;
    Vec2 m_cacheDefaultPos;
    Vec3 m_cacheToolScale{1, 1, 1}, m_cacheDefaultRotate;
    std::string m_dragingToolSoundId;
    /// In use, and so transparent to touches.
    bool m_isDragTool = false;
    /// A finger that has not picked it up is sliding over it.
    bool m_isDown = false;
};

}  // namespace corallune
