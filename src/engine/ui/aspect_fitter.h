#pragma once

#include "engine/ui/layout.h"

namespace corallune {

/// Keeps its rectangle at a shape, as large as fits within `bounds`.
class AspectFitter : public LayoutPart {
public:
    /// Width over height.
    float aspectRatio = 1;
    Vec2 bounds{100, 100};

    static void Describe(Type<AspectFitter>& type);

protected:
    bool Arrange() override;
};

}  // namespace corallune
