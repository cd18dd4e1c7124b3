#pragma once

#include "engine/scene/component.h"

namespace corallune {

class MoveDirector : public Component {
public:
    /// Slides its object to a world x.
    void Move(float posX, Callback<> callback);
};

}  // namespace corallune
