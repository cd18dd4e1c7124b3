#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/input_util.h"

namespace corallune {

/// Bounces a world sprite when its collider is pressed with no UI in the way.
class MoreGameAnim : public Component {
public:
    float changeScale = 0.07f;
    float during = 0.4f;

    static void Describe(Type<MoreGameAnim>& type) {
        type.Field("changeScale", &MoreGameAnim::changeScale);
        type.Field("during", &MoreGameAnim::during);
    }

private:
    void Update() override {
        if (Input::TouchCount() > 1 || !Input::PointerWentDown() || InputUtil::CheckMouseOnUI()) return;
        // With no main camera to see it through, nothing can touch it.
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Collider* hit = Physics::TopAt(camera->ScreenToWorld(Input::PointerPosition()));
        if (!hit || &hit->Object() != &Object()) return;

        PlaySound("UI/button_common");
        if (_baseScale == 0) _baseScale = Object().LocalScale().x;
        StopTweens(Object());
        Sequence(Object())
            .Then(Scale(this, _baseScale * (1 + changeScale), during / 2))
            .Then(Scale(this, Vec3(_baseScale, _baseScale, 1), during / 2));
    }

    /// Taken at the first press.
    float _baseScale = 0;
};

REGISTER_COMPONENT(MoreGameAnim);

}  // namespace corallune
