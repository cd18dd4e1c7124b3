#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corallune {

/// Looks along z without perspective. Enabled cameras draw every frame, in the order of their `order`.
class Camera : public Component {
public:
    /// Of the view, in world units; the width follows from the shape of the screen or the target.
    float height = 10.24f;
    /// How far it sees. Nothing is too near.
    float farPlane = 1000;
    int order = 0;
    /// Whether it starts from `background`, or draws over what is there.
    bool clear = true;
    Color background = Color::Bytes(0x38, 0x20, 0x4d);
    /// The object layers that it draws.
    LayerMask layers;
    /// A render texture to draw into in place of the screen.
    Asset<Texture> target;

    static void Describe(Type<Camera>& type);

    /// The enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// The part of the world that it shows.
    Rect View() const;
    /// What `camera` shows, or with none the screen at 100 pixels to a unit around the origin, as a canvas sees it.
    static Rect ViewOf(const Camera* camera);
    /// Only x and y are converted; there is no depth to recover.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Draws into `target` now, even when the camera is disabled or the screen is not being drawn.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PixelExtent() const;
};

}  // namespace corallune
