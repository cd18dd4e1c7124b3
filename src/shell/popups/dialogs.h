#pragma once

#include "shell/popups/dialog.h"

// The factories return null when their template is missing. A dialog stays hidden until its `Show`.
namespace corallune {

class AlertPopUpController : public LatestDialog<AlertPopUpController> {
public:
    static AlertPopUpController* Create();
};

class ConfirmPopUpController : public LatestDialog<ConfirmPopUpController> {
public:
    static ConfirmPopUpController* CreateAlert();
    /// Its one button, which means "again", answers false.
    static ConfirmPopUpController* CreateRestart();
};

class CongratulationPopUpController : public LatestDialog<CongratulationPopUpController> {
public:
    static void Describe(Type<CongratulationPopUpController>& type);
    static CongratulationPopUpController* Create();

    void OnClickScreen() { OnClickYES(); }
};

class GameTipPopUpController : public LatestDialog<GameTipPopUpController, Dialog> {
public:
    Ref<Text> word;
    Event<> OnCallBack;

    GameTipPopUpController() : LatestDialog(Pace::Brisk) {}
    static void Describe(Type<GameTipPopUpController>& type);
    static GameTipPopUpController* CreateAlert();

    void Show(std::string_view tip, Callback<> callBack);
    void OnClickClose() { Dismiss(); }

private:
    void Report() override { OnCallBack(); }
};

/// The handlers of a home button and a map button.
class CommUIButtonController : public Component {
public:
    static void Describe(Type<CommUIButtonController>& type);

    void OnClickHomeButton();
    /// Asks first.
    void OnClickMapButton();
};

}  // namespace corallune
