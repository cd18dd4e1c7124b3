#pragma once

#include "engine/render/renderer.h"

namespace corallune {

/// Draws a mesh that code builds, in its object's space.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;
    Asset<Material> material;
    /// Takes the place of the material's "_MainTex" for this renderer alone.
    Asset<Texture> texture;
    Color color;

    static void Describe(Type<MeshRenderer>& type);

    void Draw(Batcher& batcher, const Camera& camera) override;
};

}  // namespace corallune
