#pragma once

#include "engine/time/tween_handle.h"

namespace corallune {

class Image;

/// The state of one slot of the tool bar, on the tool's own object: locked, usable or done.
class UIToolCompleteCheck : public Component {
public:
    bool touchEnable = true;
    /// A refused press shakes the slot. Without this, `clickTool` is off too.
    bool touchEnableAnimation = true;
    /// A press raises `OnClickToolClick` instead of picking the tool up.
    bool clickTool = false;
    Ref<Image> doneImage;
    SceneEvent<> OnClickToolClick;

    static void Describe(Type<UIToolCompleteCheck>& type);

    bool Complete() const { return _isComplete; }
    /// Also undoes the tool's `SetDragEnable(false)`.
    void SetTouchEnable(bool enable);
    /// Locks the slot and pops its done mark in.
    void OnComplete();
    void SetComplete() { OnComplete(); }
    /// A press on a slot that has no drag.
    void OnTouch();

protected:
    void Start() override;

private:
    bool DragValidCheck();
    void Click();
    void Refuse();

    Vec3 _baseScale{1, 1, 1};
    Tween shakeTweener;
    float _clickDeltaTime = 0.2f;
    bool _isComplete = false;
};

}  // namespace corallune
