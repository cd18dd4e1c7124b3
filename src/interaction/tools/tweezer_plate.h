#pragma once

#include "engine/ui/rect_transform.h"

namespace corallune {

class Image;
class SpriteRenderer;
struct Sprite;

/// A tray that slides in from the side of the screen. It starts hidden. Its images without a sprite are free places.
class TweezerPlate : public UiComponent {
public:
    /// Its anchored x out of view, and in view.
    int startPosX = 190;
    int endPosX = -180;

    static void Describe(Type<TweezerPlate>& type);

    void Show(Callback<> callback = {});
    /// Calls back just before the tray is deactivated.
    void Hide(Callback<> callback = {});
    /// Takes `item` to the tray's middle and leaves with it.
    void AddToPlateAndHide(RectTransform& item, Callback<> callback = {});

    /// The picture hops from where it is onto the first free place, if there is one.
    void AddImageToPlate(const Image& image);
    void AddSpriteRendererToPlate(const SpriteRenderer& renderer);
    void AddSpriteToPlate(Vec3 position, const Asset<Sprite>& sprite);
    /// The tray's own picture too.
    void ClearAllSprite();

protected:
    void Start() override;

private:
    bool m_shown = false;
};

}  // namespace corallune
