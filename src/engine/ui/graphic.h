#pragma once

#include "engine/render/batcher.h"
#include "engine/ui/rect_transform.h"

namespace corallune {

/// What a canvas and the components above a graphic ask of its drawing.
struct GraphicStyle {
    /// From where the graphic is in the world to where it is shown.
    Affine warp;
    Color tint;
    std::optional<Rect> clip;
};

/// A component that, while it runs, changes how the graphics on and below its object are drawn.
class GraphicModifier {
public:
    virtual ~GraphicModifier() = default;
    virtual void Modify(GraphicStyle& style) const = 0;
};

/// Base of what a canvas draws and what a pointer can hit.
class Graphic : public UiComponent {
public:
    Color color;
    Asset<Material> material;
    /// Whether it takes pointer hits; a transparent graphic does too.
    bool raycastTarget = true;
    /// Grows the touch area on every side.
    Vec2 hitPadding;

    static void Describe(Type<Graphic>& type);

protected:
    /// Hands its pieces, in the object's own space, to the batcher: `batcher.Add(placement, mesh, fill)`.
    /// `fill` comes with the material and the tint, `Tint` included, and lacks only the texture.
    /// `density` is the number of real pixels to a canvas unit.
    virtual void Draw(Batcher& batcher, const Affine& placement, Fill fill, float density) = 0;

    /// What its pieces are multiplied by.
    virtual Color Tint() const { return color; }

private:
    friend class Canvas;
};

/// The rule of every component that takes touches through its object's rectangle, for its type table:
/// `TakesTouches(type)`. A graphic of its object, or one below it that catches touches, must be there to catch them,
/// and the size that the scene gives the rectangle of its own graphic must be above 0; else the child could never touch
/// it.
void CheckCatchesTouches(const Component& taker, std::span<const Node* const> maps, const Surroundings& around);

template <class T>
void TakesTouches(Type<T>& type) {
    type.AmongOthers([](const T& taker, std::span<const Node* const> maps, const Surroundings& around) {
        CheckCatchesTouches(taker, maps, around);
    });
}

}  // namespace corallune
