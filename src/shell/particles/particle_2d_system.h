#pragma once

#include "engine/render/mesh_renderer.h"
#include "shell/particles/particle_2d_player.h"

namespace corallune {

/// Particles in the world, drawn by a mesh renderer on its object. It needs a material; `material: {}` will do. Its
/// lengths are in the object's own space, so settings in canvas units want a world scale of 0.01.
class Particle2DSystem : public Component, public Particle2DPlayer {
public:
    Color color;

    Particle2DSystem() : Particle2DPlayer(static_cast<Component&>(*this)) {}
    static void Describe(Type<Particle2DSystem>& type);

    MeshRenderer& meshRenderer();
    /// The renderer holds the mesh itself.
    MeshRenderer& meshFilter() { return meshRenderer(); }
    const Asset<Material>& material() const { return m_Material; }
    void SetMaterial(Asset<Material> material);
    void SetMainTexture(Asset<Texture> texture);
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

protected:
    void OnEnable() override { meshRenderer().SetEnabled(true); }
    void Start() override { SetUp(); }
    void OnDisable() override;

private:
    void Update() override;
    void SetUp() override;
    Asset<Material> DrawingMaterial() const override;
    void UpdateRenderer();

    Ref<MeshRenderer> m_MeshRenderer;
    Asset<Material> m_Material;
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
};

}  // namespace corallune
