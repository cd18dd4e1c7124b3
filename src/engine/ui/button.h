/*
 * A control that raises its click event whenever it is activated.
 */
#pragma once

#include "engine/ui/control.h"

namespace corallune {

class Button : public Control {
public:
    SceneEvent<> onClick;

    static void Describe(Type<Button>& type);

protected:
    void Activate() override { onClick(); }
};

}  // namespace corallune
