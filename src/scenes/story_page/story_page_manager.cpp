/*
 * Runs the opening page: once the loading screen has gone it stops the background music, starts
 * the summary and, 5 seconds later, offers the skip button. The end of the summary and the skip
 * button both lead to `Skip`, which loads the map. `StartPageVoice` and `HideSkipAndText` are
 * handlers that a scene can call by name.
 */
#include "scenes/story_page/story_page_manager.h"

#include "engine/input/application.h"
#include "engine/time/tween.h"
#include "scenes/story/bottom_text.h"
#include "scenes/story_page/summary_display_ui.h"
#include "shell/assets/picture_keeper.h"
#include "shell/audio/audio_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_time_line_player.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"
#include "shell/pages/loading.h"

namespace corallune {

REGISTER_COMPONENT(StoryPageManager);

void StoryPageManager::Describe(Type<StoryPageManager>& type) {
    type.Extends<GamePageManager>();
    type.Field("summaryUI", &StoryPageManager::summaryUI).Required();
    type.Field("btnSkip", &StoryPageManager::btnSkip).Required();
    type.Field("txtTop", &StoryPageManager::txtTop).Required();
    type.Field("storyCsv", &StoryPageManager::storyCsv).Holds(CSV::Of(CSV::VOICE_TIME_LINE));
    type.Field("bottomText", &StoryPageManager::bottomText);
    type.Handler("OnClickSkip", &StoryPageManager::OnClickSkip);
    type.Handler("Skip", &StoryPageManager::Skip);
    type.Handler("StartPageVoice", &StoryPageManager::StartPageVoice);
    type.Handler("HideSkipAndText", &StoryPageManager::HideSkipAndText);
}

void StoryPageManager::Init() {
    btnSkip->Object().SetLocalScale(0);
}

void StoryPageManager::OnLoadingRemoved() {
    AudioManager::Instance().StopBgMusic();
    Run(StartPrev());
}

Routine StoryPageManager::StartPrev() {
    // The summary finds its "Mask" in its own `Start`, and `Show` needs it, so this gives that a
    // frame to run.
    co_await EndOfFrame();
    summaryUI->Show();
    // The summary speaks its lines only while it has a listener; without this one it would go
    // straight to its end.
    summaryUI->OnFinished.Add(this, &StoryPageManager::Skip);
    co_await Seconds(5);
    ShowSkip();
}

void StoryPageManager::ShowSkip() {
    SceneObject& button = btnSkip->Object();
    button.SetActive(true);
    StopTweens(button);
    // Taps count once the button has grown to its full size.
    btnSkip->raycastTarget = false;
    button.SetLocalScale(0);
    Scale(button, 1, 0.5f).Ease(Ease::OutBack).OnComplete(this, [this] { btnSkip->raycastTarget = true; });
}

// Switching taps off keeps a second tap from asking for another `Skip`. `summaryUI->Skip` drops
// the listener added in `StartPrev`, so the way to the map is the delayed call alone.
void StoryPageManager::OnClickSkip() {
    btnSkip->raycastTarget = false;
    summaryUI->Skip();
    CallLater("Skip", 0.6f);
}

void StoryPageManager::Skip() {
    // Also ends `StartPrev`, so the button does not appear if the summary is over within its 5
    // seconds.
    StopRoutines();
    AudioHelper::Instance().Object().Destroy();
    Loading::Create("MapPage", 0);
}

void StoryPageManager::StartPageVoice(int page) {
    Messenger::DispatchEvent(EVENT_HIDE_TIMELINE_TEXT);
    // Page 1 plays `storyCsv[0]`. `at` throws for page 0 and for a page beyond the list.
    SoundTimeLinePlayer::Instance().PlayTimeLine(*storyCsv.at(page - 1));
}

void StoryPageManager::HideSkipAndText() {
    SceneObject& button = btnSkip->Object();
    // The growth begun by `ShowSkip` would otherwise go on changing the scale.
    StopTweens(button);
    button.SetLocalScale(0);
    button.SetActive(false);
    txtTop->Object().SetActive(false);
}

Routine StoryPageManager::StartVideo() {
    Application::Current().OpenMovie("StoryPage/prev.mp4");
    // A fixed time, which does not follow the file: a movie of another length needs another number
    // here.
    co_await Seconds(47);
}

Routine StoryPageManager::LoadSpriteAndReplace(std::string url, Ref<RawImage> sr,
                                               Callback<corallune::Asset<Texture>> callBack) {
    return PictureKeeper::LoadSpriteAndReplace(std::move(url), sr, std::move(callBack));
}

}  // namespace corallune
