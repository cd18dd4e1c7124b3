/*
 * Builds and updates a quad of four vertices that shows one atlas frame. Name, pivot and offset
 * can be set before there is a mesh; they are stored, and `CreateQuad` applies them. After that, a
 * setter redoes just the part that it affects. `CORNERS` fixes the vertex order on which the
 * indices, positions and texture coordinates all rely.
 */
#include "shell/rig/sprite_frame.h"

#include <array>

namespace corallune::Rig2D {
namespace {

constexpr std::array<Vec2, 4> CORNERS{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

}  // namespace

REGISTER_COMPONENT(SpriteFrame);

void SpriteFrame::Describe(Type<SpriteFrame>& type) {
    type.Extends<Attachment>();
    type.Field("textureFrames", &SpriteFrame::textureFrames);
    type.Field("frameName", &SpriteFrame::m_FrameName);
    type.Field("uvOffset", &SpriteFrame::m_uvOffset);
    type.Field("pivot", &SpriteFrame::m_pivot);
    type.Field("createdMesh", &SpriteFrame::m_createdMesh);
}

void SpriteFrame::OnEnable() {
    // A loaded or copied object has the flag but no mesh, so it builds its own here.
    if (m_createdMesh && !m_mesh) CreateQuad();
    UpdateVertexColor();
}

void SpriteFrame::SetFrameName(const std::string& name) {
    m_FrameName = name;
    // An empty name leaves the current frame in place, while an unknown one, or a missing list,
    // sets none.
    if (m_mesh && !name.empty()) SetFrame(textureFrames ? textureFrames->GetTextureFrame(name) : nullptr);
}

void SpriteFrame::SetUvOffset(Vec2 offset) {
    if (std::exchange(m_uvOffset, offset) != offset) UpdateUV();
}

void SpriteFrame::SetPivot(Vec2 pivot) {
    if (std::exchange(m_pivot, pivot) != pivot) UpdateVertex();
}

void SpriteFrame::CreateQuad() {
    ResetMesh();
    m_mesh->vertices.resize(CORNERS.size());
    m_mesh->indices = {0, 1, 2, 2, 3, 0};
    // A frame that was set directly wins over the stored name.
    if (!m_Frame) SetFrameName(m_FrameName);
    // The vertices are new, so they have to be filled even if the frame is the same as before.
    OnFrameChanged();
    UpdateVertexColor();
    m_createdMesh = true;
}

void SpriteFrame::OnFrameChanged() {
    UpdateVertex();
    UpdateUV();
}

void SpriteFrame::UpdateVertex() {
    if (!m_mesh || !m_Frame) return;
    const Rect area = m_Frame->Area();
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        // A pivot of (0.5, 0.5) centres the quad on the area's lower corner; (0, 0) leaves it in
        // the area.
        m_mesh->vertices[i].position = area.Min() + (CORNERS[i] - m_pivot) * area.Size();
    }
}

void SpriteFrame::UpdateUV() {
    // Also keeps `Uv` from dividing by an atlas size that was left at 0.
    if (!m_mesh || !m_Frame || m_Frame->atlasTextureSize.x <= 1 || m_Frame->atlasTextureSize.y <= 1) return;
    const Rect uv = m_Frame->Uv();
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        // For a rotated frame the bottom left vertex takes corner 3, the atlas's bottom right, and
        // the top left takes corner 0. This turns the picture a quarter clockwise.
        const Vec2 corner = CORNERS[m_Frame->isRotated ? (i + 3) % 4 : i];
        m_mesh->vertices[i].uv = uv.Min() + corner * uv.Size() - 0.01f * m_uvOffset;
    }
}

}  // namespace corallune::Rig2D
