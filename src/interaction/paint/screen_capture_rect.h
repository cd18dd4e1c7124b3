#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corallune {

class Camera;
class Image;
class RenderTexturePainter;
class SpriteRenderer;

/// Takes a picture of chosen objects alone, cut to a rectangle of the screen. For that moment they are on the layer
/// "ScreenShot"; afterwards all that is below one of them is on that one's layer.
class ScreenCaptureRect : public Component {
public:
    /// From this object's place on the screen to the rectangle's centre, in pixels.
    Vec2 captureOffset;
    /// In hundreds of pixels.
    Vec2 captureSize{0.5f, 0.5f};
    Ref<Camera> renderCamera;
    /// While it is active, its first two children mark the rectangle's top left and bottom right.
    Ref<SceneObject> m_camereZone;
    /// These get every capture.
    Ref<RenderTexturePainter> outPutPainter;
    Ref<SpriteRenderer> outPutSprite;
    Ref<Image> outPutImage;
    /// These get only the first after the targets were cleared.
    std::vector<Ref<RenderTexturePainter>> outPutPainters;
    std::vector<Ref<SpriteRenderer>> outPutSprites;
    /// The targets at the start.
    std::vector<Ref<SceneObject>> captureList;

    static void Describe(Type<ScreenCaptureRect>& type);

    void AddCaptureTarget(SceneObject& target) { _captureList.emplace_back(target); }
    void ClearAllCaptureTarget();
    /// A readable texture; none when there are no targets.
    Asset<Texture> Capture();
    /// Of all that is on the screen.
    static Asset<Texture> Capture(const Rect& rect);

    /// The first call for a key counts the pixels that show and gives 1; later ones give the share of that count.
    float CaculateTransparentPercent(const std::string& key);
    void ClearTransparentPercent(const std::string& key) { _alphaDic.erase(key); }
    void ClearAllTransparentPercent() { _alphaDic.clear(); }

protected:
    void Start() override;

private:
    Rect CaptureArea() const;
    void HandOut(const Asset<Texture>& picture);

    std::vector<Ref<SceneObject>> _captureList;
    std::map<std::string, int> _alphaDic;
    bool scaleOnce = false;
};

}  // namespace corallune
