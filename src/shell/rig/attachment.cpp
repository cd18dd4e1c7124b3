/*
 * Keeps the mesh, colours and sorting of one atlas frame on a mesh renderer. SetFrame has the
 * derived class fit the mesh, and ResetMesh gives the renderer an emptied one with the stored
 * sorting. A new colour waits for UpdateFrame, while brightness and sorting are written at once if
 * there is a mesh.
 */
#include "shell/rig/attachment.h"

namespace corallune::Rig2D {

void Attachment::Describe(Type<Attachment>& type) {
    type.Field("color", &Attachment::m_Color);
    type.Field("preMultiplyAlpha", &Attachment::m_PreMultiplyAlpha);
    type.Field("brightness", &Attachment::m_brightness);
    type.Field("sortingLayerName", &Attachment::m_sortingLayerName);
    type.Field("sortingOrder", &Attachment::m_sortingOrder).Range(-Limits::SORTING_ORDER, Limits::SORTING_ORDER);
}

MeshRenderer& Attachment::meshRenderer() {
    if (!m_MeshRenderer) m_MeshRenderer = Object().GetOrAdd<MeshRenderer>();
    return *m_MeshRenderer;
}

void Attachment::SetFrame(const TextureFrame* frame) {
    if (frame == m_Frame) return;
    m_Frame = frame;
    // A null frame is only remembered: mesh, material and texture stay as they were.
    if (!frame) return;
    OnFrameChanged();
    SetMaterial(frame->material);
    // A material's own picture goes first, so that it can be replaced while the game runs.
    meshRenderer().texture = frame->material && frame->material->MainTexture() ? nullptr : frame->texture;
}

void Attachment::SetColor(Color color) {
    if (color == m_Color) return;
    m_Color = color;
    // The vertices are written by UpdateFrame, so several changes before it cost one pass.
    m_ColorIsDirty = true;
}

void Attachment::SetBrightness(float brightness) {
    if (std::exchange(m_brightness, brightness) != brightness) UpdateVertexColor();
}

void Attachment::SetSortingLayerName(const std::string& name) {
    if (std::exchange(m_sortingLayerName, name) != name && m_mesh) UpdateSorting();
}

void Attachment::SetSortingOrder(int order) {
    if (std::exchange(m_sortingOrder, order) != order && m_mesh) UpdateSorting();
}

void Attachment::UpdateFrame() {
    // The mesh is tested first, so the mark survives until there is a mesh to colour.
    if (m_mesh && std::exchange(m_ColorIsDirty, false)) UpdateVertexColor();
}

void Attachment::UpdateVertexColor() {
    if (!m_mesh) return;
    // Brightness is held between 0 and 1 and gives a factor from 1 to 3: 0.5 doubles the colour.
    Color color = m_Color * (1 + 2 * Clamp01(m_brightness));
    if (m_PreMultiplyAlpha) color = (color * color.a).WithAlpha(color.a);
    for (Vertex& vertex : m_mesh->vertices) vertex.color = color;
}

void Attachment::UpdateSorting() {
    meshRenderer().sortingLayer = m_sortingLayerName;
    meshRenderer().sortingOrder = m_sortingOrder;
}

void Attachment::ResetMesh() {
    if (!m_mesh) m_mesh = std::make_shared<Mesh>();
    m_mesh->Clear();
    meshFilter().mesh = m_mesh;
    // Applies the sorting values that were set while there was no mesh.
    UpdateSorting();
}

}  // namespace corallune::Rig2D
