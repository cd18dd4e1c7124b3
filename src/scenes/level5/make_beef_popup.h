#pragma once

#include "shell/popups/base_pop_up.h"

namespace corallune {
class CollisionTriggerTool;
}

namespace corallune::Level5 {

/// The beef is beaten, salted and peppered, and then handed to the camp's view to be cooked. Each tool's target is
/// an image that turns opaque as the tool works.
class MakeBeefPopup : public BasePopUp {
public:
    /// Each waits 768 units to the right of its place.
    Ref<RectTransform> toolHammer, toolSalt, toolPepper;
    /// The beef as a sprite of the world, which the view takes over, and as the popup's own picture.
    Ref<SceneObject> beef;
    Ref<RectTransform> beefRect;

    static void Describe(Type<MakeBeefPopup>& type);

    void OnTool1Hover(Ref<CollisionTriggerTool> tool);
    Routine OnTool2Hover(Ref<CollisionTriggerTool> tool);
    Routine OnTool3Hover(Ref<CollisionTriggerTool> tool);
    /// Slides one tool out and the next in; either may be missing.
    void HideAndShow(Ref<RectTransform> nowTool, Ref<RectTransform> nextTool, Callback<> callBack);
    void Close() override;

protected:
    void Start() override;
    void OnShow() override;

private:
    /// Once the hammer's last target is beaten: it goes home and the salt comes in.
    Routine PutHammerAway(Ref<CollisionTriggerTool> tool);
    /// Shakes the tool over its target, and leaves input held.
    Routine Season(Ref<CollisionTriggerTool> tool, Vec3 offset);
    void EndSeasoning();
    Routine OnFinished();

    int _hoverCount = 0;
    bool _isFinished = false;
    bool m_seasoning = false;
};

}  // namespace corallune::Level5
