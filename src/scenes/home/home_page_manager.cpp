/*
 * Stages the opening of the home page and answers its buttons. `Wake` and `Init` hold the figure
 * still and the play button hidden, and `ShowAnim` then runs a fixed timeline that brings in the
 * logo, the corner buttons and at last the play button. Clicks lead on to the story page, a
 * progress reset, the rating popup or the privacy link, and the Back key asks whether to quit.
 */
#include "scenes/home/home_page_manager.h"

#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/needs.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/ads/ads_manager.h"
#include "platform/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/effects/ui_effect.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/dialogs.h"
#include "shell/popups/rate_us_pop_up.h"
#include "shell/rig/armature.h"
#include "shell/rig/played_clips.h"
#include "shell/widgets/more_game_button.h"

namespace corallune {
namespace {

// Sereth on the home page: ShowAnim.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("home_stage", {"1", "2"});

}  // namespace

REGISTER_COMPONENT(HomePageManager);

namespace {

// The play button is turned off while the page opens, and the corner buttons come in through their effects.
[[maybe_unused]] const bool NEEDED = Needs::Add(
    Scenes::ASSET_KIND, "HomePage",
    {Need::Holding<Button>("PlayBtn"), Need::Holding<UIEffect>("PrivacyBtn"), Need::Holding<UIEffect>("ResetBtn"),
     Need::Holding<UIEffect>("RateUsBtn"), Need::Holding<UIEffect>("MoreBtn")});

}  // namespace

void HomePageManager::Describe(Type<HomePageManager>& type) {
    type.Extends<GamePageManager>();
    // The fields marked as required are used further down without null checks.
    type.Field("anim", &HomePageManager::anim).Required();
    type.Field("cryAudio", &HomePageManager::cryAudio).Required();
    type.Field("logo", &HomePageManager::logo).Required();
    type.Field("btnPlay", &HomePageManager::btnPlay).Required();
    type.Field("btnPrivacy", &HomePageManager::btnPrivacy).Required();
    type.Field("btnReset", &HomePageManager::btnReset).Required();
    type.Field("btnRateUs", &HomePageManager::btnRateUs).Required();
    type.Field("btnMore", &HomePageManager::btnMore).Required();
    type.Field("androidPrivacyUrl", &HomePageManager::androidPrivacyUrl);
    type.Handler("OnClickPlay", &HomePageManager::OnClickPlay);
    type.Handler("OnClickReset", &HomePageManager::OnClickReset);
    type.Handler("OnClickRateus", &HomePageManager::OnClickRateus);
    type.Handler("OnClickPrivacy", &HomePageManager::OnClickPrivacy);
}

void HomePageManager::Wake() {
    GamePageManager::Wake();
    // Freezes the figure until `ShowAnim` sets the speed back to 1.
    anim->animator().speed = 0;
}

void HomePageManager::Init() {
    // Scale 0 hides the button while its object stays active, so `ShowAnim` can grow it from
    // nothing. It is also disabled, so it can't be clicked before it has fully appeared.
    btnPlay->Object().SetLocalScale(0);
    btnPlay->Need<Button>().SetEnabled(false);
}

Routine HomePageManager::ShowAnim() {
    anim->animator().speed = 1;
    anim->PlayAnimation("1", 0.1f);
    co_await Seconds(6);
    cryAudio->SetActive(true);
    co_await Seconds(0.678f);
    anim->PlayAnimation("2", 0.1f);
    co_await Seconds(1);

    PlaySound("Sounds/Home/logo", 1);
    logo->SetActive(true);
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Seconds(3.5f);

    for (const Ref<Graphic>& button : {btnPrivacy, btnReset, btnRateUs, btnMore}) button->Need<UIEffect>().show();
    co_await Seconds(1.5f);
    // Awaited, so that the button is enabled only at full size.
    co_await Scale(btnPlay, 1, 0.5f).Ease(Ease::OutBack);
    btnPlay->Need<Button>().SetEnabled(true);
    // Swings between 1 and 1.1 without end, 0.8 seconds each way. It isn't awaited, as that wait
    // would never be over.
    Scale(btnPlay, 1.1f, 0.8f).Ease(Ease::InOutSine).Loops(FOREVER, Loop::Yoyo);
}

void HomePageManager::OnClickPlay() {
    PlaySound("Sounds/Home/play");
    // A button without a particle system below it just loads the page with no burst.
    if (ParticleSystem* burst = btnPlay->Object().GetBelow<ParticleSystem>()) burst->Play();
    // The load is under way before the ad is asked for. `GlobalManager` keeps time running behind
    // a cross-promotion, so the scene change isn't held up.
    Loading::Create("StoryPage", 1.2f);
    AdsManager::Instance().ShowAds(AdType::AdTypeCrosspromoAds);
}

void HomePageManager::OnClickReset() {
    ConfirmPopUpController* dialog = ConfirmPopUpController::CreateAlert();
    // No dialog means no question, and then the progress stays as it is.
    if (!dialog) return;
    // Enlarges the text for this question only; `Update` leaves the size alone.
    dialog->txtInfo->fontSize += 5;
    const auto reset = [](bool yes) {
        if (yes) UnlockManager::instance().ResetMapLevel();
    };
    dialog->Show("Reset all progress?", {this, reset});
}

void HomePageManager::OnClickRateus() {
    BasePopUp::Show<RateUsPopUp>("RateUsPopUp");
}

void HomePageManager::OnClickPrivacy() {
    OpenLinkForPlayer(androidPrivacyUrl);
}

// Moves relative to the present position: an offset of (0, 10) takes (5, 20) to (5, 30), and a
// second call moves it again.
void HomePageManager::SetAnchorPosOffset(RectTransform& rect, Vec2 offset) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
}

void HomePageManager::Update() {
    // Back is ignored during loading and while a confirm dialog is up, so pressing it again
    // doesn't stack a second question.
    if (Loading::current || !Input::KeyWentDown(Key::Back) || ConfirmPopUpController::instance) return;
    ConfirmPopUpController* dialog = ConfirmPopUpController::CreateAlert();
    if (!dialog) return;
    const auto quit = [](bool yes) {
        // `QuitGame` acts only on a phone; elsewhere a yes has no effect.
        if (yes) PluginManager::Instance().QuitGame();
    };
    dialog->Show("Are you sure you want to quit this game?", {this, quit});
}

}  // namespace corallune
