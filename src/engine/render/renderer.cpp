/*
 * Registers each renderer with the world's drawing system and describes its sorting fields.
 */
#include "engine/render/renderer.h"

#include "engine/render/drawing.h"
#include "engine/scene/world.h"

namespace corallune {

void Renderer::Describe(Type<Renderer>& type) {
    FieldInfo& layer = type.Field("sortingLayer", &Renderer::sortingLayer);
    // Wraps the field's own reader, captured before it is replaced, so that an unknown layer name
    // fails with the choices listed.
    layer.read = [read = layer.read](void* object, const Node& node, const Resolver& resolver) {
        if (node.Text() != "Default" && node.Text() != "UI") {
            node.Fail("no sorting layer is called " + node.Text() + "; choose from Default, UI");
        }
        read(object, node, resolver);
    };
    type.Field("sortingOrder", &Renderer::sortingOrder).Range(-Limits::SORTING_ORDER, Limits::SORTING_ORDER);
}

Renderer::Renderer() {
    // Runs before the derived class is constructed, so its Draw cannot be called from here.
    World::Get<Drawing>().Add(*this);
}

float Renderer::Depth() const {
    return Object().Position().z;
}

}  // namespace corallune
