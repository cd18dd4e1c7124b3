/*
 * Speaks and types the summary's lines in turn. `Start` finds the parts and takes the lines from
 * `script` if there is one; the animation on "Mask" then calls `OnShow` for the opening sound and
 * `ShowText` for the lines. `StartText` paces itself by the length of each voice and raises
 * `OnFinished` at the end. The listeners of that event double as the signal to go on, which is how
 * `Skip` stops the loop.
 */
#include "scenes/story_page/summary_display_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/needs.h"
#include "engine/time/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio/audio_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_time_line_player.h"

namespace corallune {
namespace {

constexpr float PAGE_WIDTH = 768;

// What `Start` looks up below the summary, and the animator whose opening calls `OnShow` and `ShowText`, without
// which the page never moves on.
[[maybe_unused]] const bool NEEDED = Needs::Add(
    "scene", "StoryPage",
    {Need::Holding<SummaryDisplayUI>(), Need::Holding<Image>("Mask/NextBG"), Need::Named("Mask/TextBG/Display"),
     Need::Saying<Animator>("Mask", "that starts a clip calling OnShow and ShowText", [](const Animator& animator) {
         return animator.StartsCalling("OnShow") && animator.StartsCalling("ShowText");
     })});

}  // namespace

REGISTER_COMPONENT(SummaryDisplayUI);

void SummaryDisplayUI::Describe(Type<SummaryDisplayUI>& type) {
    type.Field("startSoundPath", &SummaryDisplayUI::startSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("soundPath", &SummaryDisplayUI::soundPath);
    type.Field("typeSoundPath", &SummaryDisplayUI::typeSoundPath).Names(AudioClip::ASSET_KIND);
    type.Field("displayStrings", &SummaryDisplayUI::displayStrings);
    type.Field("script", &SummaryDisplayUI::script).Holds(CSV::Of(CSV::VOICE_TIME_LINE));
    type.Handler("OnShow", &SummaryDisplayUI::OnShow);
    type.Handler("ShowText", &SummaryDisplayUI::ShowText);
}

// `Show` uses `_maskImage`, so it must not be called before this has run.
void SummaryDisplayUI::Start() {
    _maskImage = Object().Child("Mask");
    _textBGImage = _maskImage->Child("TextBG");
    _nextBgImage = _maskImage->Child("NextBG").Need<Image>();
    _nextText = _textBGImage->GetBelow<Text>(true);
    _nextDisplay = _textBGImage->Child("Display");

    // Without a script, the `displayStrings` set in the scene stay as they are.
    if (!script) return;
    displayStrings.clear();
    for (const auto& row : SoundTimeLinePlayer::ReadVoiceData(script, CSV::VOICE_TIME_LINE))
        displayStrings.push_back(row.text);
}

void SummaryDisplayUI::OnShow() {
    PlaySound(startSoundPath);
}

void SummaryDisplayUI::ShowText() {
    Fade(_nextBgImage, 0, 0.5f);
    Run(StartText());
}

Routine SummaryDisplayUI::StartText() {
    // The listeners are checked again after each wait, so a `Skip` during a line takes effect
    // before the next one starts.
    while (soundIndex < std::ssize(displayStrings) && OnFinished.ListenerCount() > 0) {
        // `soundIndex` counts from 0 and the voices from 1: index 0 plays the key that ends in
        // "1".
        _currentSoundName = soundPath + std::to_string(soundIndex + 1);
        const float length = AudioHelper::Instance().PlaySoundEffect(_currentSoundName);
        // The typing sound starts with the first line and runs on through the pauses until the
        // loop is over.
        if (soundIndex == 0) {
            _textBGImage->SetActive(true);
            AudioManager::Instance().PlayMusic(typeSoundPath);
        }
        _nextText->SetText("");
        // A voice of 3 seconds is typed in 2.8, and the next line comes after 3.8. For a voice
        // under 0.2 seconds, or none, the time is held at 0 rather than going negative.
        TypeText(_nextText, displayStrings[soundIndex], std::max(length - 0.2f, 0.f)).Ease(Ease::Linear);
        // Relative to where the strip is, so three lines move it by 3 * 768 = 2304 in all.
        MoveAnchoredX(_nextDisplay, -PAGE_WIDTH, 0.7f).Relative();
        ++soundIndex;
        co_await Seconds(length + 0.8f);
    }
    AudioManager::Instance().StopMusicByPath(typeSoundPath);
    OnFinished();
}

// Clearing the listeners also means that `OnFinished` reaches nobody afterwards, so the caller has
// to move the page on itself. Before the first line there is no voice to stop, hence the test for
// an empty name.
void SummaryDisplayUI::Skip() {
    AudioManager::Instance().StopMusicByPath(typeSoundPath);
    if (!_currentSoundName.empty()) AudioManager::Instance().StopSoundEffect(_currentSoundName);
    OnFinished.Clear();
}

Routine SummaryDisplayUI::DelayCall(float delay, Callback<> callBack) {
    co_await Seconds(delay);
    callBack();
}

}  // namespace corallune
