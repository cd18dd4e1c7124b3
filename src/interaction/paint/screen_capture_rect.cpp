/*
 * Photographs the target objects through renderCamera and passes the picture on. Capture moves the
 * targets to a layer of their own, renders into a texture as large as the screen, crops it and
 * puts the layers back before HandOut gives the result to the outputs. CaculateTransparentPercent
 * builds on the same capture, so it refreshes the outputs too. The scaleOnce flag, which clearing
 * the targets resets, decides whether the output lists are served and scales are changed.
 */
#include "interaction/paint/screen_capture_rect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/immediate_draw.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "interaction/paint/render_texture_painter.h"
#include "shell/widgets/native_2d_screen_util.h"

namespace corallune {
namespace {

void setLayer(SceneObject& object, int layer) {
    object.layer = layer;
    for (SceneObject* child : object.Children()) setLayer(*child, layer);
}

Asset<Texture> CaptureCamera(Camera& camera, const Rect& rect) {
    const Asset<Texture> screen = Texture::Target(Screen::Width(), Screen::Height());
    // Alpha starts at 0, so a pixel that nothing is drawn to does not count as showing in
    // CaculateTransparentPercent.
    ImmediateDraw(*screen).Clear({1, 1, 1, 0});
    camera.target = screen;
    camera.Render();
    // The target becomes null whatever it was before, so the camera should not have one of its
    // own.
    camera.target = nullptr;
    return Texture::FromBitmap(screen->Read().Crop(rect), "capture");
}

/// Makes a pixel of what the component shows as large as one of the screen.
void ScaleToScreenPixels(const Component& output) {
    const Vec2 view(Native2dScreenUtil::GetScreenWidth(), Native2dScreenUtil::GetScreenHeight());
    SceneObject& object = output.Object();
    // Multiplies the scale the object already has, so a second call would add to the first. For a
    // sprite at scale 1, with a view 10 units wide on a screen of 1000 pixels, a picture of 200
    // pixels becomes 2 units wide.
    object.SetLocalScale(object.LocalScale() * Vec3(view * Sprite::PIXELS_PER_UNIT / Screen::Size(), 1));
}

}  // namespace

REGISTER_COMPONENT(ScreenCaptureRect);

void ScreenCaptureRect::Describe(Type<ScreenCaptureRect>& type) {
    type.Field("captureOffset", &ScreenCaptureRect::captureOffset);
    type.Field("captureSize", &ScreenCaptureRect::captureSize).AtLeast(0);
    type.Field("renderCamera", &ScreenCaptureRect::renderCamera).Required().MayNameItsOwn();
    type.Field("m_camereZone", &ScreenCaptureRect::m_camereZone);
    type.Field("outPutPainter", &ScreenCaptureRect::outPutPainter);
    type.Field("outPutSprite", &ScreenCaptureRect::outPutSprite);
    type.Field("outPutImage", &ScreenCaptureRect::outPutImage);
    type.Field("outPutPainters", &ScreenCaptureRect::outPutPainters);
    type.Field("outPutSprites", &ScreenCaptureRect::outPutSprites);
    type.Field("captureList", &ScreenCaptureRect::captureList);
}

void ScreenCaptureRect::Start() {
    // A filled captureList replaces targets that were added before the start; an empty one leaves
    // them in place.
    if (!captureList.empty()) _captureList = captureList;
}

void ScreenCaptureRect::ClearAllCaptureTarget() {
    _captureList.clear();
    scaleOnce = false;
}

Asset<Texture> ScreenCaptureRect::Capture() {
    // Targets that no longer exist go first, since the loops below dereference each entry.
    std::erase_if(_captureList, [](const Ref<SceneObject>& target) { return !target; });
    if (_captureList.empty()) return nullptr;
    const Rect area = CaptureArea();

    // All are noted before any is moved, since a target may be listed twice or stand below another.
    std::vector<int> layers;
    for (const SceneObject* target : _captureList) layers.push_back(target->layer);
    for (SceneObject* target : _captureList) setLayer(*target, Layers::Index("ScreenShot"));
    Asset<Texture> picture = CaptureCamera(*renderCamera, area);
    // Runs in list order, so where targets overlap the later one decides. A child listed after its
    // parent gets its own layer back; listed before it, the child ends on the parent's.
    for (size_t i = 0; i < layers.size(); ++i) setLayer(*_captureList[i], layers[i]);

    HandOut(picture);
    return picture;
}

Asset<Texture> ScreenCaptureRect::Capture(const Rect& rect) {
    return Texture::FromBitmap(Screen::Capture(rect), "capture");
}

float ScreenCaptureRect::CaculateTransparentPercent(const std::string& key) {
    const Asset<Texture> picture = Capture();
    const Bitmap pixels = picture ? picture->Read() : Bitmap();
    const int count = static_cast<int>(std::ranges::count_if(pixels.Pixels(), [](Pixel pixel) { return pixel.a > 0; }));
    Log::Info("alphaCount: {}", count);
    // Only the first count for a key is kept: 800 at first and 200 later give 0.25. If the first
    // count was 0, as it is without targets, the answer stays 1 until the key is cleared.
    const int reference = _alphaDic.try_emplace(key, count).first->second;
    return reference == 0 ? 1 : static_cast<float>(count) / reference;
}

Rect ScreenCaptureRect::CaptureArea() const {
    const auto onScreen = [this](const SceneObject& object) { return renderCamera->WorldToScreen(object.Position()); };
    if (!m_camereZone || !m_camereZone->IsActiveSelf()) {
        // A captureSize of 0.5 makes a side of 50 pixels.
        return Rect::Around(onScreen(Object()) + captureOffset, captureSize * 100.f);
    }
    const Vec2 topLeft = onScreen(m_camereZone->Child(0)), bottomRight = onScreen(m_camereZone->Child(1));
    // Screen y counts upwards here, so the lower corner takes its x from the first marker and its
    // y from the second.
    return Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

void ScreenCaptureRect::HandOut(const Asset<Texture>& picture) {
    if (outPutSprite) outPutSprite->sprite = Sprite::Whole(picture);
    if (outPutImage) {
        outPutImage->sprite = Sprite::Whole(picture);
        outPutImage->SetNativeSize();
    }
    if (outPutPainter) outPutPainter->SetSourceTexture(picture);
    // What follows runs once until the targets are cleared, because the scaling multiplies.
    if (std::exchange(scaleOnce, true)) return;

    if (outPutPainter) ScaleToScreenPixels(*outPutPainter);
    const Asset<Sprite> shared = Sprite::Whole(picture);
    for (const Ref<SpriteRenderer>& renderer : outPutSprites) {
        renderer->sprite = shared;
        ScaleToScreenPixels(*renderer);
    }
    for (const Ref<RenderTexturePainter>& painter : outPutPainters) {
        painter->SetSourceTexture(picture);
        ScaleToScreenPixels(*painter);
    }
}

}  // namespace corallune
