#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

/// An icon of a tool or item bar. With a toggle beside it, only switching that on counts as a click.
class ToolIconButton : public Component, public PointerClickHandler {
public:
    SceneEvent<> onClickEvent;

    static void Describe(Type<ToolIconButton>& type);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void Start() override;
};

}  // namespace corallune
