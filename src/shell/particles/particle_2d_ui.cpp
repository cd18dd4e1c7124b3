/*
 * Draws the emitter's mesh into the canvas batch, while the shared player does the set-up and
 * stepping.
 */
#include "shell/particles/particle_2d_ui.h"

namespace corallune {

REGISTER_COMPONENT(Particle2DUI);

void Particle2DUI::Describe(Type<Particle2DUI>& type) {
    type.Extends<Graphic>();
    DescribePlayer(type);
    type.Field("material", &Particle2DUI::material);
    type.Field("rectTransAutosize", &Particle2DUI::rectTransAutosize);
}

void Particle2DUI::Start() {
    raycastTarget = false;
    SetUp();
}

void Particle2DUI::Draw(Batcher& batcher, const Affine& placement, Fill fill, float) {
    if (!HasPlayed() || Emitter()->numParticles() == 0) return;
    const Mesh& mesh = *Emitter()->mesh();
    const size_t live = Emitter()->numParticles();
    fill.texture = configValues.texture.get();
    // A particle takes 4 vertices and 6 indices, and live ones come first: with 10 live, 40
    // vertices and 60 indices are drawn and the rest left out.
    batcher.Add(placement, std::span(mesh.vertices).first(4 * live), std::span(mesh.indices).first(6 * live), fill);
}

}  // namespace corallune
