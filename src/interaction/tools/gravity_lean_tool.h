#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// Has the child tilt the device to turn something to an angle. A tap on it finishes the turn instead.
class GravityLeanTool : public Component {
public:
    /// Negative for a lean to the right.
    float endEulerAngles = 0;
    /// What turns; by default the component's own object.
    Ref<SceneObject> target;
    /// The tap comes through the `SpriteTouch` beside it.
    bool enableSpriteTouchTrigger = true;
    SceneEvent<> onFinished;

    static void Describe(Type<GravityLeanTool>& type);

    /// These show and hide the leaning hint too.
    void begin();
    void end();
    void manualTrigger();

protected:
    void Start() override;

private:
    void Update() override;
    /// Never past the end angle. Finishes within `tolerance` of it.
    void Turn(float direction, float degreesPerSecond, float tolerance);

    bool _enableRotate = false, _isManualTrigger = false;
};

}  // namespace corallune
