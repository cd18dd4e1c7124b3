#pragma once

#include "shell/rig/attachment.h"

namespace corallune::Rig2D {

/// Draws one frame of an atlas as a quad: bottom left, top left, top right, bottom right.
class SpriteFrame : public Attachment {
public:
    Asset<TextureFrames> textureFrames;

    static void Describe(Type<SpriteFrame>& type);

    const std::string& frameName() const { return m_FrameName; }
    void SetFrameName(const std::string& name);
    /// In hundredths of the atlas.
    Vec2 uvOffset() const { return m_uvOffset; }
    void SetUvOffset(Vec2 offset);
    /// As a share of the frame's size.
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    /// Makes the mesh, and applies all that has been set so far.
    void CreateQuad();
    void UpdateVertex();
    void UpdateUV();

private:
    void OnEnable() override;
    void OnFrameChanged() override;

    std::string m_FrameName;
    Vec2 m_uvOffset{0};
    Vec2 m_pivot{0};
    /// Unlike the mesh, this is kept in scenes and copies, which then make their own quad.
    bool m_createdMesh = false;
};

}  // namespace corallune::Rig2D
