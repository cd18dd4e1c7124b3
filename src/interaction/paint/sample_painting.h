#pragma once

#include "interaction/paint/render_texture_painter.h"

namespace corallune::Samples {

/// For trying a painter out: draws wherever the pointer is held.
class Test : public Component {
public:
    Ref<RenderTexturePainter> painter;

    static void Describe(Type<Test>& type);

    void OnHover(SceneObject&) {}

private:
    void Update() override;
};

}  // namespace corallune::Samples
