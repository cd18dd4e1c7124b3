#pragma once

namespace corallune {

class Component;
class SceneObject;

/// The number by which a whole object is faded, and the component that holds it.
struct Opacity {
    Component* holder;
    float* value;

    /// Of its canvas group, else of its graphic or sprite. Throws when it has none of them.
    static Opacity Of(SceneObject& object);
    /// Whether `Of` finds one.
    static bool Has(const SceneObject& object);
};

}  // namespace corallune
