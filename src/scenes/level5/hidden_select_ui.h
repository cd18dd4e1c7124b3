#pragma once

#include "interaction/touch/sprite_layer_input_manager.h"

namespace corallune {

class Image;
class Particle2DSystem;
class Text;

/// Lists the things to search for, where they are not simply the children of one object.
class HiddenContent : public Component {
public:
    std::vector<Ref<SceneObject>> hiddenContent;

    static void Describe(Type<HiddenContent>& type);
};

/// The panel of a search: it ticks off what is found, and gives hints. Make it the message receiver of the searched
/// scene's `SpriteLayerInputManager`.
class HiddenSelectUI : public Component {
public:
    using TouchEvent = SpriteLayerInputManager::TouchEvent;

    /// The hint button, with a `UITouchScale`. It rests for `promptInterval` seconds after each use.
    Ref<Image> btnPrompt;
    float promptInterval = 5;
    /// Holds an icon for each thing, in the same order. An icon's first child is its tick.
    Ref<SceneObject> hiddContent;
    /// Holds the things, under different names, or else has a `HiddenContent`. Each has a collider, a
    /// `DisplaySpriteFrames` whose second picture shows it found, and scale 1.
    Ref<SceneObject> targetHiddContent;
    Ref<Particle2DSystem> hintParticle;
    Ref<Text> countText, totalText;
    Event<> OnAllFinished;

    /// The icons and the things that are not found yet.
    std::vector<Ref<SceneObject>> hiddContentList, targetHiddContentList;

    static void Describe(Type<HiddenSelectUI>& type);

    void OnPromptClick();
    /// Points out one of the things that are left.
    void OnPrompt();
    /// A pulse and a sparkle; with `disable` the target then shrinks away for good.
    void PromptAnimation(SceneObject& target, bool disable);
    void OnClick(const TouchEvent& evt);
    void OnClickNone(const TouchEvent& evt);
    void ClickDone(int index);
    void Dismiss(float delay);

private:
    void Start() override;
    void Update() override;

    float _promptTimeDelta = 0;
    int _totalCount = 0;
};

}  // namespace corallune
