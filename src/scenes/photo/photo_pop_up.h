#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "scenes/photo/photo_sharing.h"

namespace corallune {

class Canvas;

/// Photographs the scene without its UI as soon as it starts, and offers to save or share the picture. An active
/// object tagged "CameraZone" narrows the photo to the rectangle between its first two children.
class PhotoPopUp : public Component, public PhotoSharing {
public:
    Ref<Image> mask;
    Ref<SceneObject> container;
    /// Shows the photo, and has an `AspectFitter`.
    Ref<RawImage> pic;
    /// The frame, which grows by the photo's size.
    Ref<RectTransform> photoIn;
    /// Laid over a photo of the whole screen.
    Asset<Template> logoOverlay;

    PhotoPopUp();
    static void Describe(Type<PhotoPopUp>& type);

    Asset<Texture> Capture() const { return CaptureScreen(m_rect); }
    void OnClickDown();
    void OnClickClose() { CloseQuickly(*container, *mask); }

protected:
    void Start() override { Run(TakePhoto()); }
    void OnEnable() override { ListenForOutcomes(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine TakePhoto();
    void FindArea();
    void PushUIAway();
    /// Undoes `PushUIAway`, if that has not been undone.
    void BringUIBack();

    /// In screen pixels.
    Rect m_rect;
    Ref<SceneObject> m_camereZone;
    Ref<SceneObject> m_logo;
    /// Set while it is away.
    Ref<Canvas> m_canvas;
    float m_planeDistance = 0;
};

}  // namespace corallune
