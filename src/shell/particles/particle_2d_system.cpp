/*
 * Shows the shared player's particles through a mesh renderer on the same object. SetUp creates
 * the emitter and then hands its mesh to the renderer; Update hides or shows the renderer and
 * advances the emitter. The setters store a value and push the whole renderer state again.
 */
#include "shell/particles/particle_2d_system.h"

namespace corallune {

REGISTER_COMPONENT(Particle2DSystem);

void Particle2DSystem::Describe(Type<Particle2DSystem>& type) {
    type.Needs<MeshRenderer>();
    DescribePlayer(type);
    type.Field("color", &Particle2DSystem::color);
    type.Field("material", &Particle2DSystem::m_Material);
    type.Field("sortingLayerName", &Particle2DSystem::m_SortingLayerName);
    type.Field("sortingOrder", &Particle2DSystem::m_SortingOrder).Range(-Limits::SORTING_ORDER, Limits::SORTING_ORDER);
}

MeshRenderer& Particle2DSystem::meshRenderer() {
    // Fetched on first use, so a setter works even before OnEnable has run.
    if (!m_MeshRenderer) m_MeshRenderer = Object().GetOrAdd<MeshRenderer>();
    return *m_MeshRenderer;
}

void Particle2DSystem::SetMaterial(Asset<Material> material) {
    m_Material = std::move(material);
    UpdateRenderer();
}

void Particle2DSystem::SetMainTexture(Asset<Texture> texture) {
    configValues.texture = std::move(texture);
    UpdateRenderer();
}

void Particle2DSystem::SetSortingLayerName(std::string name) {
    m_SortingLayerName = std::move(name);
    UpdateRenderer();
}

void Particle2DSystem::SetSortingOrder(int order) {
    m_SortingOrder = order;
    UpdateRenderer();
}

void Particle2DSystem::OnDisable() {
    // The member is tested directly, since meshRenderer() would add a renderer just to disable it.
    if (m_MeshRenderer) m_MeshRenderer->SetEnabled(false);
}

void Particle2DSystem::Update() {
    // Also guards the Emitter() dereference below, which is null before SetUp succeeds.
    if (!HasPlayed()) return;
    meshRenderer().SetEnabled(!Emitter()->isOver());
    Advance(color);
}

void Particle2DSystem::SetUp() {
    if (!DrawingMaterial()) return;
    Particle2DPlayer::SetUp();
    UpdateRenderer();
}

Asset<Material> Particle2DSystem::DrawingMaterial() const {
    // The component's own material wins. The renderer's is used only if a renderer has been
    // fetched already, because this const method cannot fetch one.
    return m_Material || !m_MeshRenderer ? m_Material : m_MeshRenderer->material;
}

void Particle2DSystem::UpdateRenderer() {
    MeshRenderer& renderer = meshRenderer();
    renderer.material = DrawingMaterial();
    renderer.texture = mainTexture();
    renderer.mesh = Emitter() ? Emitter()->mesh() : nullptr;
    renderer.sortingLayer = m_SortingLayerName;
    renderer.sortingOrder = m_SortingOrder;
}

}  // namespace corallune
