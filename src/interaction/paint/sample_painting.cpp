/*
 * Passes the pointer's position to the painter while it is held, and ends the stroke on release so
 * that the next press starts afresh.
 */
#include "interaction/paint/sample_painting.h"

#include "engine/input/input.h"

namespace corallune::Samples {

REGISTER_COMPONENT(Test);

void Test::Describe(Type<Test>& type) {
    type.Field("painter", &Test::painter).MayNameItsOwn();
    type.Handler("OnHover", &Test::OnHover);
}

void Test::Update() {
    if (!painter) return;
    if (Input::PointerHeld()) painter->Drawing(Input::PointerPosition());
    if (Input::PointerWentUp()) painter->EndDraw();
}

}  // namespace corallune::Samples
