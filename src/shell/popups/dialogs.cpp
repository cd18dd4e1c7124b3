/*
 * Supplies the concrete dialogs and the button handlers that use them. A factory copies a template
 * onto a canvas and returns its controller, still hidden; the caller then calls Show, which adds
 * the callback and opens it. The callback runs once the closing animation is over.
 */
#include "shell/popups/dialogs.h"

#include "engine/scene/needs.h"
#include "engine/ui/text.h"
#include "shell/pages/loading.h"

namespace corallune {
namespace {

// Each dialog's template holds the controller that its factory returns.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "AlertPopUp", {Need::Holding<AlertPopUpController>("/")}) &&
    Needs::Add("template", "ConfirmPopUp", {Need::Holding<ConfirmPopUpController>("/")}) &&
    Needs::Add("template", "RestartPopUp", {Need::Holding<ConfirmPopUpController>("/")}) &&
    Needs::Add("template", "CongratulationPopUp", {Need::Holding<CongratulationPopUpController>("/")}) &&
    Needs::Add("template", "GameTipAlertPop", {Need::Holding<GameTipPopUpController>("/")});

}  // namespace

REGISTER_COMPONENT(AlertPopUpController);
REGISTER_COMPONENT(ConfirmPopUpController);
REGISTER_COMPONENT(CongratulationPopUpController);
REGISTER_COMPONENT(GameTipPopUpController);
REGISTER_COMPONENT(CommUIButtonController);

AlertPopUpController* AlertPopUpController::Create() {
    // Uses the default canvas, looked up by the path "/Canvas" rather than by tag.
    return CreateFrom<AlertPopUpController>("AlertPopUp");
}

ConfirmPopUpController* ConfirmPopUpController::CreateAlert() {
    return CreateFrom<ConfirmPopUpController>("ConfirmPopUp");
}

ConfirmPopUpController* ConfirmPopUpController::CreateRestart() {
    // Same class as the confirm dialog, so the two templates share one `instance`, and creating
    // either replaces it.
    return CreateFrom<ConfirmPopUpController>("RestartPopUp");
}

void CongratulationPopUpController::Describe(Type<CongratulationPopUpController>& type) {
    type.Extends<QuestionDialog>();
    // A click on the screen takes the same path as yes, so the callback receives true.
    type.Handler("OnClickScreen", &CongratulationPopUpController::OnClickScreen);
}

CongratulationPopUpController* CongratulationPopUpController::Create() {
    return CreateFrom<CongratulationPopUpController>("CongratulationPopUp");
}

void GameTipPopUpController::Describe(Type<GameTipPopUpController>& type) {
    // Extends Dialog directly, so there is no txtInfo and no yes or no handler; the text and the
    // close handler are its own.
    type.Extends<Dialog>();
    type.Field("word", &GameTipPopUpController::word).Required();
    type.Handler("OnClickClose", &GameTipPopUpController::OnClickClose);
}

GameTipPopUpController* GameTipPopUpController::CreateAlert() {
    // Finds its canvas by tag, unlike the other factories here.
    return CreateFrom<GameTipPopUpController>("GameTipAlertPop", SceneObject::FindWithTag("Canvas"));
}

void GameTipPopUpController::Show(std::string_view tip, Callback<> callBack) {
    // Set without a test, so an empty tip blanks the text, where QuestionDialog::Show would keep
    // the template's.
    word->SetText(std::string(tip));
    OnCallBack.Add(std::move(callBack));
    Open();
}

void CommUIButtonController::Describe(Type<CommUIButtonController>& type) {
    type.Handler("OnClickHomeButton", &CommUIButtonController::OnClickHomeButton);
    type.Handler("OnClickMapButton", &CommUIButtonController::OnClickMapButton);
}

void CommUIButtonController::OnClickHomeButton() {
    // Leaves at once, without the question that the map button asks.
    Loading::Create("HomePage", 1);
}

void CommUIButtonController::OnClickMapButton() {
    ConfirmPopUpController* question = ConfirmPopUpController::CreateAlert();
    // Without the template or the canvas there is no dialog, and the click does nothing.
    if (!question) return;
    // Runs from the dialog's Report, after the game has resumed. A no changes nothing further, and
    // a yes starts loading about 1.3 s after the click, when the stately close has finished.
    const auto answered = [](bool yes) {
        if (yes) Loading::Create("MapPage");
    };
    // The callback is bound to the dialog and the lambda captures nothing, so the answer does not
    // use this component.
    question->Show("", {question, answered});
}

}  // namespace corallune
