#include "interaction/drag/ui_drag.h"

namespace corallune::Level5 {

/// Shows a marker while the tool above it lies still and can be picked up.
class RestingToolHint : public Component {
public:
    Ref<SceneObject> marker;

    static void Describe(Type<RestingToolHint>& type) { type.Field("marker", &RestingToolHint::marker).Required(); }

private:
    void Wake() override { m_drag = Object().GetAbove<UIDrag>(); }
    void Update() override { marker->SetActive(m_drag->canDrag() && !m_drag->isDragging() && !m_drag->IsReturning()); }

    Ref<UIDrag> m_drag;
};
REGISTER_COMPONENT(RestingToolHint);

}  // namespace corallune::Level5
