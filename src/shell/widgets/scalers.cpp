/*
 * Both components set their object's scale once, when they start: one by leaving its parent for a
 * moment, the other from a reference canvas.
 */
#include "shell/widgets/scalers.h"

#include "engine/render/sprite.h"

namespace corallune {

REGISTER_COMPONENT(RootScale);
REGISTER_COMPONENT(Native2DLayerScaler);

void RootScale::Start() {
    SceneObject* parent = Object().Parent();
    const Vec3 scale = Object().LocalScale();
    // Without a parent, the local scale is the world scale.
    Object().SetParent(nullptr);
    Object().SetLocalScale(scale);
    Object().SetParent(parent);
}

void Native2DLayerScaler::Describe(Type<Native2DLayerScaler>& type) {
    type.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

void Native2DLayerScaler::Start() {
    if (referenceCanvas) Object().SetLocalScale(referenceCanvas->LocalScale() * Sprite::PIXELS_PER_UNIT);
}

}  // namespace corallune
