#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace corallune {

/// For trying things out: drifts to the left, and logs when its sprite comes into a camera's view or leaves them all.
class DisplayIcon : public Component {
    void Update() override {
        Object().SetLocalPosition(Object().LocalPosition() - Vec3(2 * Time::Delta(), 0, 0));
        const bool visible = IsInView();
        if (std::exchange(m_visible, visible) != visible)
            Log::Info("{} became {}", Name(), visible ? "visible" : "invisible");
    }

    bool IsInView() const {
        const auto* renderer = Get<SpriteRenderer>();
        if (!renderer || !renderer->IsRunning()) return false;
        for (const Camera* camera : SceneObject::FindAll<Camera>()) {
            const Rect shown = camera->View().Intersection(renderer->Bounds());
            if (camera->IsRunning() && camera->layers.Has(Object().layer) && shown.width * shown.height > 0)
                return true;
        }
        return false;
    }

    bool m_visible = false;
};

REGISTER_COMPONENT(DisplayIcon);

}  // namespace corallune
