/*
 * Plays the closing story's rows and then, in place of ending, a captioned teaser. The teaser's
 * animator calls `OnNext`, which starts a loop of narrator clips and offers a skip button. Running
 * out and being skipped both lead to `End`, which lets the base class finish the story once.
 */
#include "scenes/ending/level6_story.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/needs.h"
#include "engine/time/animator.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/touch/ui_touch_scale.h"
#include "platform/ads/ads_manager.h"
#include "shell/audio/audio_manager.h"

namespace corallune {
namespace {

constexpr const char* TYPING = "Sounds/LV6/type";
constexpr float PANEL_WIDTH = 768;

// The teaser waits hidden until the story shows it, and offers its skip button by the button's touch.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "ending/Teaser", {Need::Hidden("/"), Need::Holding<UITouchScale>("SkipNextBtn")});
// `OnStoryFinish` shows the teaser, whose animator starts the closing text by calling `OnNext`.
[[maybe_unused]] const bool STARTS =
    Needs::Add("scene", "Level6",
               {Need::Saying<Animator>("Teaser", "that starts a clip calling OnNext",
                                       [](const Animator& animator) { return animator.StartsCalling("OnNext"); })});

}  // namespace

REGISTER_COMPONENT(Level6Story);

void Level6Story::Describe(Type<Level6Story>& type) {
    type.Extends<LevelStoryBase>();
    type.Field("lv6_1", &Level6Story::lv6_1).Required();
    type.Field("next", &Level6Story::next).Required();
    type.Field("nextText", &Level6Story::nextText).Required();
    type.Field("nextBG", &Level6Story::nextBG).Required();
    type.Field("nextDisplay", &Level6Story::nextDisplay).Required();
    type.Field("nextCsv", &Level6Story::nextCsv).Holds(CSV::Of(CSV::VOICE_TIME_LINE)).Required();
    type.Handler("OnNext", &Level6Story::OnNext);
}

void Level6Story::OnLoaded() {
    const auto rows = SoundTimeLinePlayer::ReadVoiceData(nextCsv, CSV::VOICE_TIME_LINE);
    // Starts at 1 because the first row has no caption, so `nextStrings[0]` belongs to clip
    // `next1`.
    for (std::size_t row = 1; row < rows.size(); ++row) nextStrings.push_back(rows[row].text);
}

Routine Level6Story::PlayRow(int row) {
    if (row == 0) {
        PlaySound("Sounds/LV1/walk", 1.5f);
        Show(*lv6_1);
    }
    PlayStory(*lv6_1, row == 0 ? 4 : 0);
    // Nothing is awaited, but `Routine` needs a coroutine body, and this makes it one.
    co_return;
}

// The base's version is not called here. `End` calls it after the teaser, so the page doesn't
// leave while the teaser is still running.
void Level6Story::OnStoryFinish() {
    ReleaseButtons();
    next->SetActive(true);
}

void Level6Story::OnNext() {
    btnNextSkip = SceneObject::Find("SkipNextBtn");
    Run(StartText());
    // Without a skip button in the scene, the teaser still plays through to its end.
    if (btnNextSkip) DelayCall(0, [this] { OfferSkip(); });
}

Routine Level6Story::StartText() {
    AudioManager& audio = AudioManager::Instance();
    // Plays one clip more than there are captions. With three captions the clips are `next0` to
    // `next3`: the first passes without text, and after `next1` starts the index is 2, which picks
    // caption 0.
    while (soundIndex <= std::ssize(nextStrings)) {
        const Asset<AudioClip> clip = LoadSound(fmt::format("Sounds/LV6/next{}", soundIndex));
        const float length = clip ? clip->length : 0;
        audio.PlaySoundEffect(clip);
        ++soundIndex;
        if (soundIndex == 2) {
            nextBG->Object().SetActive(true);
            audio.PlayMusic(TYPING);
        }
        if (soundIndex >= 2) {
            nextText->SetText("");
            // Typing ends 0.2 seconds before the voice does: a 3 second clip types for 2.8 and the
            // loop waits 3.8. A missing clip has length 0, and the clamp keeps the typing time
            // from going negative.
            TypeText(nextText, nextStrings[soundIndex - 2], std::max(length - 0.2f, 0.f));
            MoveAnchoredX(nextDisplay, -PANEL_WIDTH, 0.7f).Relative();
        }
        co_await Seconds(length + 0.8f);
    }
    audio.StopMusicByPath(TYPING);
    // `GlobalManager` doesn't stop time for this kind of ad, so the story goes on to its end
    // behind it.
    AdsManager::Instance().ShowAds(AdType::AdTypeCrosspromoAds);
    co_await Seconds(1);
    End();
}

void Level6Story::OfferSkip() {
    btnNextSkip->SetActive(true);
    auto& touch = btnNextSkip->Need<UITouchScale>();
    // Drops earlier listeners, so that a click runs `SkipTeaser` alone.
    touch.onTouchClick.Clear();
    touch.onTouchClick.Add(this, &Level6Story::SkipTeaser);
}

void Level6Story::SkipTeaser() {
    btnNextSkip->SetActive(false);
    // Stops `StartText`, so no further clip, caption or cross-promotion follows. Its own stop of
    // the typing music is skipped too, which leaves that to `StopAll` a second later.
    StopRoutines();
    End();
    DelayCall(1, [] { AudioManager::Instance().StopAll(false); });
    btnNextSkip->Need<UITouchScale>().onTouchClick.Clear();
}

// `exchange` gives back the old flag, so only the first call gets through; a second would complete
// the level again.
void Level6Story::End() {
    // A finger that was on the skip button as the teaser ran out still clicks it.
    if (!std::exchange(m_ended, true)) LevelStoryBase::OnStoryFinish();
}

}  // namespace corallune
