/*
 * Shows a speaker from the left or right with one set of code, in which `SideOf` picks the parts
 * and a sign that mirrors the positions. `Show` resets the view when the speaker changes, then
 * runs `PopIn`, which loads the words' picture before it moves anything or starts the voice. The
 * next button hands control to `onNext`. `m_currPersion` tells whether an entrance is needed, and
 * `Reset` and `Hide` set it back to `None`.
 */
#include "scenes/story/talk_ui_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "shell/assets/picture_keeper.h"
#include "shell/audio/audio_manager.h"

namespace corallune {
namespace {

/// For the left speaker.
constexpr float PANEL_AWAY_X = 600, PANEL_SHOWN_X = 307;
// Multiplied by the side's sign: the left head goes from -480 to -238, and the right one from 480
// to 238.
constexpr float ICON_START_X = -480, ICON_SHOWN_X = -238, ICON_AWAY_X = -580;

// A part that is off already is left alone. The part is switched off when the slide ends, so
// `Reset` has to stop this tween before the part can be shown again.
void SlideOut(RectTransform& part, float x) {
    SceneObject& object = part.Object();
    if (!object.IsActiveSelf()) return;
    StopTweens(object);
    MoveAnchoredX(object, x, 0.3f).Ease(Ease::InBack).OnComplete(&object, [&object] { object.SetActive(false); });
}

}  // namespace

REGISTER_COMPONENT(TalkUIController);

void TalkUIController::Describe(Type<TalkUIController>& type) {
    type.Field("leftBg", &TalkUIController::leftBg).Required();
    type.Field("rightTxt", &TalkUIController::rightTxt).Required();
    type.Field("leftIcon", &TalkUIController::leftIcon).Required();
    type.Field("rightBg", &TalkUIController::rightBg).Required();
    type.Field("leftTxt", &TalkUIController::leftTxt).Required();
    type.Field("rightIcon", &TalkUIController::rightIcon).Required();
    type.Field("btnNext", &TalkUIController::btnNext).Required();
    type.Handler("ShowNextBtn", &TalkUIController::ShowNextBtn);
    type.Handler("OnClickNext", &TalkUIController::OnClickNext);
    type.Handler("Hide", &TalkUIController::Hide);
    type.Handler("Reset", &TalkUIController::Reset);
    type.Handler("StopSound", &TalkUIController::StopSound);
}

void TalkUIController::Wake() {
    // Taken before `ShowNextBtn` first sets the scale to 0, as it grows the button back to this
    // size.
    m_btnNextSc = btnNext->Object().LocalScale().x;
    Reset();
}

// Enabling makes the next button work again after `OnClickNext` or `Hide`. Stopping the routines
// drops a `PopIn` that still waits for its picture, which would otherwise bring back the old
// speaker.
void TalkUIController::Reset() {
    SetEnabled(true);
    StopRoutines();
    for (const Ref<RectTransform>& part : {leftBg, rightTxt, leftIcon, rightBg, leftTxt, rightIcon, btnNext}) {
        StopTweens(part);
        part->Object().SetActive(false);
    }
    m_currPersion = Person::None;
}

// The left speaker's panel is `rightTxt`, and the right speaker's is `leftTxt`. Whatever is not
// `Left` gets the right side.
TalkUIController::Side TalkUIController::SideOf(Person person) const {
    return person == Person::Left ? Side{leftBg, rightTxt, leftIcon, 1} : Side{rightBg, leftTxt, rightIcon, -1};
}

void TalkUIController::ShowLeft(const std::string& infoUrl, const std::string& soundUrl, bool showIcon) {
    Show(Person::Left, infoUrl, soundUrl, showIcon);
}

void TalkUIController::ShowRight(const std::string& infoUrl, const std::string& soundUrl, bool showIcon) {
    Show(Person::Right, infoUrl, soundUrl, showIcon);
}

void TalkUIController::Show(Person person, const std::string& infoUrl, const std::string& soundUrl, bool showIcon) {
    const Side side = SideOf(person);
    m_currentSound = soundUrl;
    if (m_currPersion != person) {
        // Has to come before `PopIn` is run and `m_currPersion` is set, since it stops routines
        // and clears the speaker.
        Reset();
        side.bubble->Object().SetLocalScale(0);
        side.panel->SetAnchoredX(PANEL_AWAY_X * side.sign);
        if (showIcon) side.icon->SetAnchoredX(ICON_START_X * side.sign);
        PlaySound("UI/pop_up_open");
    }
    side.bubble->Object().SetActive(true);
    side.panel->Object().SetActive(true);
    if (showIcon) side.icon->Object().SetActive(true);
    Run(PopIn(side, infoUrl, soundUrl, showIcon));
    m_currPersion = person;
}

// The strings and the side are taken by value, because the routine outlives the call that started
// it.
Routine TalkUIController::PopIn(Side side, std::string infoUrl, std::string soundUrl, bool showIcon) {
    const Ref<Image> words = side.bubble->Object().Child(0).Need<Image>();
    Routine load = PictureKeeper::LoadSpriteAndReplace(infoUrl, words, nullptr);
    co_await load;
    words->SetEnabled(words->sprite != nullptr);  // Without a sprite it would be a plain rectangle.

    // The right bubble grows to an x scale of -1, which mirrors it. Panel and head wait out these
    // 0.5 seconds and arrive at 0.8.
    Scale(side.bubble, Vec3(side.sign, 1, 1), 0.5f).Ease(Ease::OutBack);
    MoveAnchoredX(side.panel, PANEL_SHOWN_X * side.sign, 0.3f).Ease(Ease::OutBack).Delay(0.5f);
    if (showIcon) MoveAnchoredX(side.icon, ICON_SHOWN_X * side.sign, 0.3f).Ease(Ease::OutBack).Delay(0.5f);
    if (!soundUrl.empty()) AudioManager::Instance().PlayMusic(soundUrl, 1, false);
}

void TalkUIController::ShowNextBtn() {
    // The pulse of an earlier showing loops for ever, and would pull at the scale while the button
    // grows.
    StopTweens(btnNext);
    btnNext->Object().SetActive(true);
    btnNext->Object().SetLocalScale(0);
    Scale(btnNext, m_btnNextSc, 0.5f).Ease(Ease::OutBack).OnComplete(this, [this] {
        Scale(btnNext, m_btnNextSc * 1.2f, 1).Loops(FOREVER, Loop::Yoyo);
    });
}

void TalkUIController::OnClickNext() {
    if (!IsEnabled()) return;
    StopTweens(btnNext);
    btnNext->Object().SetActive(false);
    // Before the call, which may well bring the next speaker, with a callback of their own.
    SetEnabled(false);
    // `onNext` is emptied before it is called, so a new callback set during the call is kept.
    std::exchange(onNext, nullptr)();
}

void TalkUIController::Hide() {
    SetEnabled(false);
    // A picture that is still loading must not pop its speaker in after the others have left.
    StopRoutines();
    for (const Side& side : {SideOf(Person::Left), SideOf(Person::Right)}) {
        SlideOut(*side.panel, PANEL_AWAY_X * side.sign);
        SlideOut(*side.icon, ICON_AWAY_X * side.sign);
        if (!side.bubble->Object().IsActiveSelf()) continue;
        PlaySound("UI/pop_up_close");
        Scale(side.bubble, 0, 0.5f).Ease(Ease::InBack);
    }
    // The next `Show` then makes a full entrance, even for the same speaker.
    m_currPersion = Person::None;
}

void TalkUIController::StopSound() {
    if (!m_currentSound.empty()) AudioManager::Instance().StopMusicByPath(m_currentSound);
}

}  // namespace corallune
