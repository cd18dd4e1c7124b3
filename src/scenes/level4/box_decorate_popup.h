#pragma once

#include <array>

#include "shell/popups/base_pop_up.h"

namespace corallune {
class RenderTexturePainter;
class SpriteDrag;
class SpriteRenderer;
struct Sprite;
}  // namespace corallune

namespace corallune::Level4 {

/// The child draws on the music box and gives it a pattern and stickers. A button's item is the number that ends its
/// name, and the box is wherever there are colliders on the layer "UI".
class BoxDecoratePopup : public BasePopUp {
public:
    static constexpr int STICKER_LIMIT = 20;
    static constexpr std::array<Color, 15> penColors{
        Color::Bytes(255, 117, 3),  Color::Bytes(255, 179, 3), Color::Bytes(255, 237, 3), Color::Bytes(255, 255, 255),
        Color::Bytes(146, 65, 0),   Color::Bytes(0, 196, 0),   Color::Bytes(0, 196, 137), Color::Bytes(0, 196, 191),
        Color::Bytes(0, 152, 196),  Color::Bytes(0, 96, 196),  Color::Bytes(9, 0, 202),   Color::Bytes(83, 0, 202),
        Color::Bytes(198, 19, 216), Color::Bytes(239, 2, 103), Color::Bytes(72, 72, 72)};

    /// `mainBody` is the box with all that is on it; the level keeps a copy.
    Ref<SceneObject> stickerContainer, mainBody;
    /// `secondContent` holds one of the three bars at a time.
    Ref<RectTransform> secondContent, pencilIcons, patternIcons, stickerIcons;
    Ref<RenderTexturePainter> canvasPaint;
    Ref<SpriteRenderer> pattern, paintCanvasSpriteRender;
    Ref<RectTransform> handTip;

    static void Describe(Type<BoxDecoratePopup>& type);

    void ShowSecondBar(RectTransform& bar);
    void ChangePenColor(SceneObject& go);
    void ChangePattern(SceneObject& go);
    void AddSticker(SceneObject& go);
    /// Asks first.
    void ClearAll();
    /// Hands the box to the level, once.
    void Close() override;

protected:
    void Wake() override;
    void Start() override;
    void OnShow() override;

private:
    void Update() override;
    void ClearSecondBarContent();
    void DressSticker(SceneObject& sticker, const Asset<Sprite>& picture);
    /// The pen and the stickers poll the pointer, so they have to look for themselves whether anything covers them.
    bool TakesTouches() const;

    /// Hue in degrees, saturation, and value: up to 255 from the first, and up to 1 from the second.
    static Vec3 RGBConvertToHSV(Color color) { return rgb2hsv(color) * Vec3(1, 1, 255); }
    static Vec3 rgb2hsv(Color color);

    /// Falls with each sticker, which thus lies in front of the others.
    int stn = 0;
};

}  // namespace corallune::Level4
