#pragma once

#include "scenes/level/level_ui.h"

namespace corallune::Level5 {

class MakeBeefPopup;

/// The camp's top buttons don't come with the tool bar: the start story brings them in.
class GameUIController : public LevelUI {
public:
    /// The panel of the herb search.
    Ref<RectTransform> bottomUI;

    static void Describe(Type<GameUIController>& type);

    Routine ShowUI(float delay) override { return BringInToolBar(delay); }
    using LevelUI::ShowTopUI;
    /// Grows the bottom panel in, always after the same short wait.
    Routine ShowBottomUI(float delay);

    using LevelUI::ShowHandTip;
    /// The hand goes `distance` along x.
    void ShowHandTip(Vec3 startPos, float distance, float during);

    MakeBeefPopup* ShowMakeBeefPopup(SceneObject& startPos);

protected:
    /// The bottom panel waits out of sight until the herb search brings it in, whatever the scene says of it.
    void Wake() override;
};

}  // namespace corallune::Level5
