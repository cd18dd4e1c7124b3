#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// Makes the scale written in the scene the object's scale in the world, whatever its parents' scales.
class RootScale : public Component {
protected:
    void Start() override;
};

/// The root of a scene's world sprites, scaled to match the canvas.
class Native2DLayerScaler : public Component {
public:
    Ref<SceneObject> referenceCanvas;

    static void Describe(Type<Native2DLayerScaler>& type);

protected:
    void Start() override;
};

}  // namespace corallune
