#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// Sits in the first scene: applies the stored settings and opens the home page.
class LaunchPageManager : public Component {
public:
    float bgVolume = 1;

    static void Describe(Type<LaunchPageManager>& type);

protected:
    void Start() override { Run(Launch()); }

private:
    Routine Launch();
};

}  // namespace corallune
