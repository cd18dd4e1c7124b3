#pragma once

#include "engine/scene/component.h"

namespace corallune {

class Toggle;

/// The map's top buttons.
class MapUIController : public Component {
public:
    Ref<SceneObject> btnHome;
    /// On while the sound is off.
    Ref<Toggle> btnSound;

    static void Describe(Type<MapUIController>& type);

    Routine ShowUI();
    void OnAudioChange(bool isOn);
};

}  // namespace corallune
