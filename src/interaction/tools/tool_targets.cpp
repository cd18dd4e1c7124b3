/*
 * Registers the target components and, at the start, looks up what a target carries.
 */
#include "interaction/tools/tool_targets.h"

namespace corallune {

REGISTER_COMPONENT(GameToolTarget);
REGISTER_COMPONENT(HandleTarget);

void HandleTarget::Describe(Type<HandleTarget>& type) {
    type.Field("arrow", &HandleTarget::arrow);
    type.Field("col", &HandleTarget::col);
    type.Field("userData", &HandleTarget::userData);
    type.Field("userInteger", &HandleTarget::userInteger);
}

void HandleTarget::Start() {
    // Without such a child, an arrow set in the scene is kept, whereas col is replaced in either
    // case.
    if (SceneObject* child = Object().FindChild("Arrow")) arrow = child;
    col = Get<Collider>();
}

}  // namespace corallune
