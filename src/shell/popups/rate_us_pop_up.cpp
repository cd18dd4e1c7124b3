/*
 * Handles the answers to a request for a rating. A yes, to the popup or to the question that
 * follows it, is recorded and then passed to the plugin. "Not now" closes the popup first and asks
 * again from its close event. The count of finished levels is reset by Close or by a second no.
 */
#include "shell/popups/rate_us_pop_up.h"

#include "engine/scene/needs.h"
#include "engine/ui/graphic.h"
#include "platform/plugin_manager.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/dialogs.h"

namespace corallune {
namespace {

// The invitation that the home page and the map open, and the question that follows a "no".
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "RateUsPopUp", {Need::Holding<RateUsPopUp>("/")}) &&
    Needs::Add("template", "ReteUsSecondPopUp", {Need::Holding<ConfirmPopUpController>("/")});

void Rate() {
    UnlockManager::instance().SaveRateused();
    PluginManager::Instance().internalSDk().rateUs();
}

void TakeSecondAnswer(bool yes) {
    if (yes)
        Rate();
    else
        UnlockManager::instance().ResetLvCompleteCount();
}

void AskOnceMore() {
    if (auto* question = BasePopUp::Show<ConfirmPopUpController>("ReteUsSecondPopUp")) {
        question->Show("Your suggestion and comments will be taken into consideration for our next app.",
                       {question, TakeSecondAnswer});
    }
}

}  // namespace

REGISTER_COMPONENT(RateUsPopUp);

void RateUsPopUp::Describe(Type<RateUsPopUp>& type) {
    type.Extends<BasePopUp>();
    type.Field("bg", &RateUsPopUp::bg);
    type.Field("btnRateus", &RateUsPopUp::btnRateus);
    type.Field("btnNotNow", &RateUsPopUp::btnNotNow);
    type.Field("btnClose", &RateUsPopUp::btnClose);
    type.Handler("OnClickRateUs", &RateUsPopUp::OnClickRateUs);
    type.Handler("OnClickWhy", &RateUsPopUp::OnClickWhy);
}

void RateUsPopUp::OnClickRateUs() {
    if (IsEnabled()) Rate();
}

void RateUsPopUp::OnClickWhy() {
    if (IsClosing()) return;
    // Added before closing, so that it is there when the event is raised; the check above keeps a
    // second click from adding it twice.
    onCloseEvent.Add(this, AskOnceMore);
    // The base's Close, because the override would reset the count before the second answer is
    // known.
    BasePopUp::Close();
}

void RateUsPopUp::Close() {
    if (IsClosing()) return;
    BasePopUp::Close();
    UnlockManager::instance().ResetLvCompleteCount();
}

}  // namespace corallune
