#pragma once

#include "engine/ui/graphic.h"

namespace corallune::Rig2D {

/// Has the canvas draw the armature on the same object like any other element: in hierarchy order and in canvas
/// units, with the rig's origin at the rectangle's pivot. It takes no pointer hits unless told to.
class ArmatureGraphic : public Graphic {
public:
    ArmatureGraphic() { raycastTarget = false; }

protected:
    void OnLoaded() override;
    void Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) override;
};

}  // namespace corallune::Rig2D
