#pragma once

#include "engine/physics/collider.h"

namespace corallune {

/// Marks an object as the target of a tool.
class GameToolTarget : public Component {};

/// Carries a scene's own data on a target.
class HandleTarget : public Component {
public:
    /// At its start: its child "Arrow", and its own collider.
    Ref<SceneObject> arrow;
    Ref<Collider> col;
    std::string userData;
    int userInteger = 0;

    static void Describe(Type<HandleTarget>& type);

protected:
    void Start() override;
};

class ToolCommonScripts {};

}  // namespace corallune
