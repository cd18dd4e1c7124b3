/*
 * Describes the fields that graphics share and checks that a component which takes touches has
 * something to catch them. The check accepts the component's own graphic first, and otherwise
 * searches the objects below. For its own graphic it also makes sure that a written size leaves an
 * area to touch.
 */
#include "engine/ui/graphic.h"

namespace corallune {

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<UiComponent>();
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    // Negative padding shrinks the touch area.
    type.Field("hitPadding", &Graphic::hitPadding).Range(-Limits::PIXELS, Limits::PIXELS);
}

namespace {

/// Whether a graphic on `object` or below it, among the objects that the scene starts active, catches touches.
bool CatchesBelow(const SceneObject& object) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Graphic* graphic = child->Get<Graphic>();
        if ((graphic && graphic->raycastTarget) || CatchesBelow(*child)) return true;
    }
    return false;
}

}  // namespace

void CheckCatchesTouches(const Component& taker, std::span<const Node* const> maps, const Surroundings& around) {
    const SceneObject& object = taker.Object();
    const std::string& name = taker.GetType().name;
    // Its own graphic may be turned to catch touches only while the code lets the child touch it.
    const Graphic* catcher = object.Get<Graphic>();
    // Without an own graphic the check ends here, either satisfied or with `Fail`, which must not
    // return because `catcher` is used below.
    if (!catcher) {
        if (CatchesBelow(object)) return;
        maps.front()->Fail(fmt::format("{} takes touches, but no graphic of its object or below it catches them: it "
                                       "needs an Image",
                                       name),
                           around.heldBy(object, *maps.front()));
    }
    const RectTransform* rect = object.Get<RectTransform>();
    if (!rect) return;
    const std::span<const Node* const> rectMaps = around.written(*rect);
    const Node* size = rectMaps.empty() ? nullptr : FieldWritten(rectMaps, "size");
    for (int axis = 0; axis < 2; ++axis) {
        // A stretched side gets its length from the parent, so the written size can't tell whether
        // it is empty.
        if (rect->Stretches(axis)) continue;
        const float padding = axis == 0 ? catcher->hitPadding.x : catcher->hitPadding.y;
        if (size && rect->GivenSize()) {
            const float length = axis == 0 ? rect->GivenSize()->x : rect->GivenSize()->y;
            // Padding counts on both sides: size 0 with padding 20 passes with 40, while size 30
            // with padding -15 leaves 0 and fails.
            if (length + 2 * padding <= 0) {
                size->Fail(fmt::format("\"size\" must be above 0, not {}, where {} takes touches", length, name),
                           around.heldBy(object, *size));
            }
        }
    }
}

}  // namespace corallune
