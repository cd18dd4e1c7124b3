#pragma once

#include <string>

#include "engine/render/batcher.h"
#include "engine/scene/component.h"

namespace corallune {

class Camera;

/// Base of all that cameras draw, while it is enabled and its object is active. The order is: sorting layer,
/// sorting order, depth from far to near, and last the order in which the renderers were made.
class Renderer : public Component {
public:
    /// "Default", or "UI" in front of it.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    static void Describe(Type<Renderer>& type);

    /// A sorting layer's place in the drawing order.
    static int LayerRank(std::string_view sortingLayer) { return sortingLayer == "UI"; }

    /// Hands its pieces to the batcher, back to front. It must not change the scene.
    virtual void Draw(Batcher& batcher, const Camera& camera) = 0;
    /// The z by which it sorts. What lies beyond a camera's far plane is not drawn.
    virtual float Depth() const;

protected:
    Renderer();
};

}  // namespace corallune
