/*
 * Joins the level's view and its UI into one page. The steps reach the UI through the page
 * manager's instance, and the UI keeps hold of the popup it opened in order to refuse a second.
 */
#pragma once

#include "scenes/level/level_page.h"
#include "scenes/level4/game_view_controller.h"
#include "shell/popups/base_pop_up.h"

namespace corallune::Level4 {

class GameUIController : public LevelUI {
public:
    using LevelUI::ShowSecondBar;
    // Without the using-declaration above, this override would hide the base's other overloads of
    // the same name.
    void ShowSecondBar(int index) override;

    /// These grow from `startPos`, and do nothing while a popup is open.
    void ShowGlassGamePopup(SceneObject& startPos) { ShowPopup("GlassGamePopup", startPos); }
    void ShowBoxDecoratePopup(SceneObject& startPos) { ShowPopup("BoxDecoratePopup", startPos); }
    void ShowJigsawXXXPopup(SceneObject& /*startPos*/) {}
    bool HasPopup() const { return m_popup != nullptr; }

private:
    void ShowPopup(std::string_view name, SceneObject& startPos);

    Ref<BasePopUp> m_popup;
};

class LevelPageManager : public LevelPageOf<GameViewController, GameUIController> {
protected:
    void Wake() override;
    bool LogsItsName() const override { return true; }
};

}  // namespace corallune::Level4
