#pragma once

#include "engine/ui/graphic.h"
#include "shell/particles/particle_2d_player.h"

namespace corallune {

/// Particles on a canvas, in canvas units. They take no pointer hits, and need no material.
class Particle2DUI : public Graphic, public Particle2DPlayer {
public:
    /// Has no effect: the particles pay no heed to the rectangle.
    bool rectTransAutosize = true;

    Particle2DUI() : Particle2DPlayer(static_cast<Component&>(*this)) {}
    static void Describe(Type<Particle2DUI>& type);

protected:
    void Start() override;
    void Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) override;
    /// The emitter has put `color` into the mesh already.
    Color Tint() const override { return Color::White(); }

private:
    void Update() override { Advance(color); }
    Asset<Material> DrawingMaterial() const override { return material; }
};

}  // namespace corallune
