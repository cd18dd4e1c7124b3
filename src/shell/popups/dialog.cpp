/*
 * Runs a small dialog from hidden to reported. Wake hides it, Open pauses the game and grows the
 * panel, and Dismiss plays the closing tweens, the later of which calls Finish. Finish resumes the
 * game, reports and destroys the object. The pace given to the constructor picks the timings for
 * both directions.
 */
#include "shell/popups/dialog.h"

#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/director.h"
#include "shell/events/messenger.h"
#include "shell/popups/base_pop_up.h"

namespace corallune {
namespace {

struct Motion {
    float delay;
    float seconds;
    Ease ease = Ease::Default;

    // Counted from the moment the tween is created, delay included.
    float End() const { return delay + seconds; }
};

// The timings for one pace. soundDelay serves both the opening and the closing sound.
struct Choreography {
    float soundDelay;
    Motion bodyIn, bodyOut, maskOut;
    bool disablesButtons;
};

constexpr Choreography STATELY{0.5f, {0.5f, 0.7f, Ease::OutQuart}, {0.5f, 0.7f, Ease::InQuart}, {1, 0.3f}, true};
constexpr Choreography BRISK{0, {0.2f, 0.3f, Ease::OutBack}, {0, 0.3f, Ease::InBack}, {0, 0.25f}, false};

Tween ScaleBody(RectTransform& body, float to, const Motion& motion) {
    return Scale(body, to, motion.seconds).Delay(motion.delay).Ease(motion.ease);
}

}  // namespace

void Dialog::Describe(Type<Dialog>& type) {
    type.Field("mask", &Dialog::mask).Required();
    type.Field("container", &Dialog::container).Required();
}

SceneObject* Dialog::Place(std::string_view name, SceneObject* canvas) {
    return CreateOnCanvas(name, canvas);
}

void Dialog::Wake() {
    mask->color.a = 0;
    container->Object().SetLocalScale(0);
}

void Dialog::Open() {
    const Choreography& moves = m_pace == Pace::Brisk ? BRISK : STATELY;
    Messenger::DispatchEvent(EVENT_POPUP);
    Messenger::DispatchEvent(Director::EVENT_PAUSE);
    container->Object().SetLocalScale(0);
    Fade(mask, 0.5f, 0.25f);
    PlaySound("UI/pop_up_open", moves.soundDelay);
    ScaleBody(*container, 1, moves.bodyIn);
}

bool Dialog::Dismiss() {
    // The enabled flag doubles as the mark of a dialog that is still open: it is cleared just
    // below, so a second click gets false.
    if (!IsEnabled()) return false;
    const Choreography& moves = m_pace == Pace::Brisk ? BRISK : STATELY;
    PlaySound("UI/button_common");
    SetEnabled(false);
    if (moves.disablesButtons) {
        for (Button* button : Object().GetAllBelow<Button>()) button->SetEnabled(false);
    }

    PlaySound("UI/pop_up_close", moves.soundDelay);
    const Tween body = ScaleBody(*container, 0, moves.bodyOut);
    // Finish must wait for whichever tween ends last. Stately: the body ends at 0.5 + 0.7 = 1.2 s
    // and the shade at 1 + 0.3 = 1.3 s, so the shade calls it. Brisk: 0.3 s against 0.25 s, so the
    // body does.
    const Tween shade = Fade(mask, 0, moves.maskOut.seconds).Delay(moves.maskOut.delay);
    (moves.bodyOut.End() > moves.maskOut.End() ? body : shade).OnComplete({this, &Dialog::Finish});
    return true;
}

void Dialog::Withdraw() {
    Messenger::DispatchEvent(Director::EVENT_RESUME);
    Object().DestroyNow();
}

void Dialog::Finish() {
    // Resuming comes before the report because a callback may open another dialog, whose pause
    // this resume would otherwise undo.
    Messenger::DispatchEvent(Director::EVENT_RESUME);
    Report();
    Object().Destroy();
}

void QuestionDialog::Describe(Type<QuestionDialog>& type) {
    type.Extends<Dialog>();
    type.Field("txtInfo", &QuestionDialog::txtInfo).Required();
    type.Handler("OnClickYES", &QuestionDialog::OnClickYES);
    type.Handler("OnClickNO", &QuestionDialog::OnClickNO);
}

void QuestionDialog::Show(std::string_view info, Callback<bool> callBack) {
    if (!info.empty()) txtInfo->SetText(std::string(info));
    OnCallBack.Add(std::move(callBack));
    Open();
}

void QuestionDialog::Answer(bool result) {
    // Only the first answer is kept. Storing it after Dismiss is early enough, as Report reads it
    // when the closing tweens are done.
    if (Dismiss()) m_result = result;
}

}  // namespace corallune
