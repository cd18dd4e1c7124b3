#pragma once

#include "engine/render/mesh_renderer.h"
#include "shell/rig/texture_frames.h"

namespace corallune::Rig2D {

/// What the quad and the bending mesh share: one frame of an atlas, tinted, on the object's mesh renderer.
/// Until the mesh has been made, the setters only store their values.
class Attachment : public Component {
public:
    static void Describe(Type<Attachment>& type);

    /// Added to the object if it has none.
    MeshRenderer& meshRenderer();
    /// The renderer holds the mesh itself.
    MeshRenderer& meshFilter() { return meshRenderer(); }
    const Asset<Material>& material() { return meshRenderer().material; }
    void SetMaterial(Asset<Material> material) { meshRenderer().material = std::move(material); }

    const TextureFrame* frame() const { return m_Frame; }
    /// Whoever sets a frame keeps its table alive.
    void SetFrame(const TextureFrame* frame);

    Color color() const { return m_Color; }
    /// Shows after `UpdateFrame` or `UpdateVertexColor`.
    void SetColor(Color color);
    float brightness() const { return m_brightness; }
    void SetBrightness(float brightness);
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    void UpdateFrame();
    void UpdateVertexColor();
    void UpdateSorting();

protected:
    /// Fits the mesh to `m_Frame`, which is not null.
    virtual void OnFrameChanged() = 0;
    /// Hands the renderer an empty mesh.
    void ResetMesh();

    const TextureFrame* m_Frame = nullptr;
    Asset<Mesh> m_mesh;

private:
    Ref<MeshRenderer> m_MeshRenderer;
    bool m_ColorIsDirty = false;
    Color m_Color;
    bool m_PreMultiplyAlpha = false;
    float m_brightness = 0;
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
};

}  // namespace corallune::Rig2D
