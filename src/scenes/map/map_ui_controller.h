#pragma once

#include "engine/scene/component.h"

namespace corallune {

class RectTransform;
class Toggle;

/// The map's top buttons.
class MapUIController : public Component {
public:
    /// Dropped in from above the canvas.
    Ref<RectTransform> btnHome;
    /// On while the sound is off.
    Ref<Toggle> btnSound;

    static void Describe(Type<MapUIController>& type);

    Routine ShowUI();
    void OnAudioChange(bool isOn);
};

}  // namespace corallune
