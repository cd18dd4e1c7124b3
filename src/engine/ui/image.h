#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace corallune {

/// Shows a sprite, or without one a rectangle of its colour. Loaded without a size, it takes its sprite's.
class Image : public Graphic, public SizeSource {
public:
    /// `Sliced` keeps the sprite's border unstretched, and so is like `Plain` for a sprite that has none.
    enum class Mode { Plain, Sliced, Filled };
    /// The way in which a filled image grows; `Clockwise` starts at the top.
    enum class FillDirection { Right, Left, Up, Down, Clockwise };

    Asset<Sprite> sprite;
    Mode mode = Mode::Sliced;
    /// Shrinks the picture inside the rectangle rather than stretch it.
    bool preserveAspect = false;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;

    static void Describe(Type<Image>& type);

    /// The sprite's own size in canvas units; 0 without one.
    Vec2 PreferredSize() const override;
    /// Does nothing without a sprite.
    void SetNativeSize();

protected:
    void OnLoaded() override;
    void Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) override;

private:
    Rect ShownArea() const;
};

ENUM_NAMES(Image::Mode, Plain, Sliced, Filled);
ENUM_NAMES(Image::FillDirection, Right, Left, Up, Down, Clockwise);

/// Shows a texture, or a part of one; nothing without one.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    Rect uv{0, 0, 1, 1};

    static void Describe(Type<RawImage>& type);

    /// A canvas unit for each pixel shown.
    void SetNativeSize();

protected:
    void Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) override;
};

}  // namespace corallune
