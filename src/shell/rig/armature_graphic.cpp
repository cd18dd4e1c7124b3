/*
 * Lets a canvas draw the armature on the same object: loading sets its m_isGraphic, and Draw
 * passes the call on to DrawPieces.
 */
#include "shell/rig/armature_graphic.h"

#include "shell/rig/armature.h"

namespace corallune::Rig2D {

REGISTER_COMPONENT(ArmatureGraphic);

void ArmatureGraphic::OnLoaded() {
    Graphic::OnLoaded();
    Need<Armature>().m_isGraphic = true;
}

void ArmatureGraphic::Draw(Batcher& batcher, const Affine& placement, Fill fill, float) {
    if (const Armature* armature = Get<Armature>()) armature->DrawPieces(batcher, placement, fill);
}

}  // namespace corallune::Rig2D
