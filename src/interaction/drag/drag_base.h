#pragma once

#include "engine/physics/physics.h"
#include "engine/time/tween_handle.h"

namespace corallune {

class Camera;
struct ObjectProperty;

/// The colliders under a drag's trigger point, front-most first.
using Hits = std::vector<Ref<Collider>>;

/// What dragging a UI element and dragging a sprite share: the lagging follow, the held look, the trigger's tests
/// and messages, and the ways home.
class DragBase : public Component {
public:
    enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };
    enum class TriggerType { Point, Circle, Range };

    /// What moves; by default the component's own object.
    Ref<SceneObject> dragTarget;
    Ref<Camera> rayCastCamera;
    /// The target's origin goes under the finger, instead of keeping the offset that it had.
    bool isDragOriginPoint = false;
    Vec2 dragOffset;
    float dragOffsetZ = 0;
    /// A factor on the scale and degrees added to the angle while it is held.
    float dragChangeScale = 1;
    float dragChangeRotate = 0;

    /// Where the hover and drop tests look; by default the target.
    Ref<SceneObject> triggerPos;
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius;
    /// Half of the box's size.
    Vec2 triggerRange;
    bool sendHoverEvent = false;
    /// The objects hit get these with the dragged object, and the component's own object with the `Hits`.
    std::string onHoverMethodName = "OnHover";
    std::string onHoverOutMethodName = "OnHoverOut";
    std::string onDropMethodName = "OnDrop";

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5f;
    Ease tweenEase = Ease::Linear;

    static void Describe(Type<DragBase>& type);

    bool isDragging() const { return m_isDragging && m_isDown; }
    bool IsReturning() const { return static_cast<bool>(m_return); }
    bool canDrag() const { return m_canDrag; }
    /// False freezes a drag where it is, with no release and no event.
    void SetCanDrag(bool can);

    SceneObject& Target() const { return dragTarget ? *dragTarget : Object(); }
    Vec3 TriggerPoint() const { return Trigger().Position(); }
    Vec3 orginToTriggerOffset() const { return Target().Position() - TriggerPoint(); }

    /// Back to what the target had when the component started.
    void SetDefaultPosition();
    void SetDefaultRotation();
    void SetDefaultScale();

    /// Sends the target to where its last drag began, at any time. It takes the place of a return under way.
    void BackPosition() { GoHome(backEffect, backDuring); }
    /// Switches the hover test on, with the message names that tools listen to.
    void ReportHoverToTool();

protected:
    struct Pose {
        Vec3 position, angles, scale;
    };

    /// `space` says whether the positions of poses are local or in the world.
    DragBase(const ObjectProperty& space, float triggerReach);

    void Start() override;
    void OnEnable() override { LetGo(); }
    void OnDisable() override { LetGo(); }

    void LetGo() { m_isDown = m_isDragging = false; }
    void RememberHome();
    /// Stops the target's tweens, raises it and starts the held look.
    void Lift(bool grows, float growSeconds);
    /// Undoes the lift in z.
    void Lower();
    /// Stops the target's tweens and starts the look that it had before the drag.
    void Relax();
    /// One step toward `goal`; the lag fades out over the first seventy.
    void Follow(Vec3 goal);
    Vec3 PointerInWorld(Vec2 screenPoint) const;

    Hits Query(LayerMask layers, float depth) const;
    /// Sends `message` with the dragged object to the first `count` hits, the component's own object excepted.
    void TellTargets(const std::string& message, const Hits& hits, std::size_t count);

    void StartReturn(DragBackEffect effect, float during);
    virtual void GoHome(DragBackEffect effect, float during) = 0;
    /// Puts the target back at its home position at once, or by a tween in `GlideHome`.
    virtual void JumpHome() = 0;
    virtual Tween GlideHome(float during) = 0;
    virtual Tween FadeAway(float during) = 0;
    /// When a return has ended, which for a tweened one is when its tween ends.
    virtual void OnReturned(DragBackEffect effect) = 0;

    /// Where releases and returns go back to.
    Pose m_home;
    /// Picked up, and since then neither put down nor sent home.
    bool m_isLifted = false;
    bool m_isDown = false;
    bool m_isDragging = false;
    bool m_canDrag = true;

private:
    SceneObject& Trigger() const { return triggerPos ? *triggerPos : Target(); }
    Pose CurrentPose() const;
    void StopLookTweens();
    void SnapHome();

    const ObjectProperty& m_space;
    std::optional<Pose> m_default;
    float m_dragMoveDamp = 0;
    Tween m_scaling, m_turning, m_return;
};

ENUM_NAMES(DragBase::DragBackEffect, None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy,
           Destroy);
ENUM_NAMES(DragBase::TriggerType, Point, Circle, Range);

}  // namespace corallune
