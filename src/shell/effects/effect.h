#pragma once

#include "engine/scene/component.h"
#include "shell/events/event_names.h"

namespace corallune {

/// Base of what brings an element onto the screen and takes it off again. While enabled it obeys `DisAppearUI`.
class Effect : public Component {
public:
    static constexpr std::string_view EVENT_UI_DISAPPEAR_EFFECT = corallune::EVENT_UI_DISAPPEAR_EFFECT;

    Ref<SceneObject> effectTarget;
    bool autoShow = true;
    /// Of the automatic show.
    float delay = 0;
    /// Whether it obeys `DisAppearUI`, and how long after.
    bool showDisAppearEffect = true;
    float disappearDelay = 0;
    Event<> OnShowEnd;
    Event<> OnDisAppearEnd;

    static void Describe(Type<Effect>& type);
    static void DisAppearUI();

    virtual void show() {}
    virtual void disAppear() {}
    /// A hundredth of a second or less is no delay. A delayed show needs the component to be running.
    void delayShow(float time);
    void delayDisAppear(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void showEnd() { OnShowEnd(); }
    void disAppearEnd() { OnDisAppearEnd(); }

private:
    void OnDisAppear();
};

}  // namespace corallune
