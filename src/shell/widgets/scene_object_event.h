#pragma once

#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"

namespace corallune {

using SceneObjectEvent = SceneEvent<SceneObject&>;
using SceneObjectPairEvent = SceneEvent<SceneObject&, SceneObject&>;

}  // namespace corallune
