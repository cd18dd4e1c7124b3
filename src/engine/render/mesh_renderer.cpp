#include "engine/render/mesh_renderer.h"

namespace corallune {

/// No file holds a mesh; the field is declared so that a copy of the object shows the same one.
template <>
struct Codec<Asset<Mesh>> {
    static void Read(Asset<Mesh>&, const Node& node, const Resolver&) { node.Fail("meshes are built by code"); }
};

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("material", &MeshRenderer::material);
    type.Field("texture", &MeshRenderer::texture);
    type.Field("color", &MeshRenderer::color);
    type.Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Draw(Batcher& batcher, const Camera&) {
    if (mesh) batcher.Add(Object().ToWorld(), *mesh, {texture.get(), material.get(), color});
}

}  // namespace corallune
