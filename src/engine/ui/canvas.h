#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace corallune {

/// Says how many units high the root canvas on its object is.
class CanvasScaler : public Component {
public:
    float referenceHeight = 1024;

    static void Describe(Type<CanvasScaler>& type);
};

/// Draws the graphics on and below its object as one unit, in hierarchy order. A root canvas places, scales and
/// sizes its object to fill its camera's view. One below another only gives its part a layer and order of its own.
class Canvas : public Renderer {
public:
    /// Without one, the main camera.
    Ref<Camera> camera;
    float planeDistance = 10;

    Canvas();
    static void Describe(Type<Canvas>& type);

    bool IsRoot() const { return !m_root; }
    /// The camera that it is seen through, if there is one.
    Camera* ViewCamera() const;
    /// Through the camera of `canvas`; without a canvas, through the main one.
    static Vec2 ScreenToWorld(const Canvas* canvas, Vec2 screenPoint);

    void Draw(Batcher& batcher, const Camera& through) override;

protected:
    void OnLoaded() override;
    void OnEnable() override { FitToCamera(); }
    void OnParentChanged() override { OnLoaded(); }

private:
    friend class Canvases;

    /// `scope` counts from 1 into `m_scopes`; 0 is the plain style.
    struct Element {
        Graphic* graphic;
        size_t scope;
    };
    struct Scope {
        const GraphicModifier* modifier;
        size_t outer;
    };

    void FitToCamera();
    /// The running graphics, back to front.
    const std::vector<Element>& Elements();
    size_t OpenScopes(const SceneObject& object, size_t outer);
    size_t OpenScopesDownTo(const SceneObject* object);
    void Gather(const SceneObject& object, size_t scope);

    Ref<Canvas> m_root;
    std::optional<std::uint64_t> m_gatheredAt;
    std::vector<Element> m_elements;
    std::vector<Scope> m_scopes;
    std::vector<GraphicStyle> m_styles;
};

}  // namespace corallune
