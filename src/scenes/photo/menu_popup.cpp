/*
 * Shows one picture in a popup and, at the download button, photographs it and asks to put the
 * photo in the album. ShowMenu names the picture, Start queues it under that path, and OnStart
 * looks it up under the same path. Download runs as a routine, and its Keep has to come before the
 * album is asked, because saving sends the bytes that Keep encoded.
 */
#include "scenes/photo/menu_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/ui/graphic.h"
#include "interaction/paint/screen_capture_rect.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/director.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"

namespace corallune {
namespace {

[[maybe_unused]] const bool NEEDED = Needs::Add("template", "MenuPopup", {Need::Holding<MenuPopup>("/")});

}  // namespace

REGISTER_COMPONENT(MenuPopup);

MenuPopup::MenuPopup()
    : PhotoSharing(*this,
                   {.album = "Glacette", .message = "content ", .mailSubject = "title", .mailMessage = " content "}) {}

void MenuPopup::Describe(Type<MenuPopup>& type) {
    type.Extends<BasePopUp>();
    type.Field("bg", &MenuPopup::bg).Required();
    type.Field("bgUrl", &MenuPopup::bgUrl).Names(FieldInfo::STREAMED);
    type.Field("sound", &MenuPopup::sound).Names(AudioClip::ASSET_KIND);
    type.Field("screenCaptureRect", &MenuPopup::screenCaptureRect).Required();
    type.Field("OnClickDownloadEvent", &MenuPopup::OnClickDownloadEvent);
    DescribeButtons(type);
}

MenuPopup* MenuPopup::ShowMenu(std::string bgurl) {
    auto* popup = Show<MenuPopup>("MenuPopup");
    // Start and OnStart both read this path, so it has to be set before Start runs. A popup that
    // could not be shown is passed on as null.
    if (popup) popup->bgUrl = std::move(bgurl);
    return popup;
}

void MenuPopup::Start() {
    preLoadTextures.push_back({.path = bgUrl, .folder = PictureStore::Resources});
    Messenger::DispatchEvent(EVENT_POPUP);
    Messenger::DispatchEvent(Director::EVENT_PAUSE);
    BasePopUp::Start();
}

void MenuPopup::OnStart() {
    const auto picture = loadedSprite.find(bgUrl);
    // A picture that was not loaded leaves bg with the sprite it already has.
    if (picture != loadedSprite.end()) bg->Need<SpriteRenderer>().sprite = picture->second;
    BasePopUp::OnStart();
}

void MenuPopup::OnShow() {
    BasePopUp::OnShow();
    if (!sound.empty()) AudioManager::Instance().PlayMusic(sound, 1, false);
}

void MenuPopup::Close() {
    BasePopUp::Close();
    AudioManager::Instance().StopMusicByPath(sound);
}

void MenuPopup::OnClickClose() {
    // The base's close holds a blocker, which would be left behind if this one overtook it.
    if (!IsClosing()) CloseQuickly(container->Object(), *mask);
}

void MenuPopup::OnClickDown() {
    PlaySound("UI/button_camera");
    OnClickDownloadEvent();
    Run(Download());
}

Routine MenuPopup::Download() {
    screenCaptureRect->ClearAllCaptureTarget();
    // After the clearing, bg is the only target, however often the button is pressed.
    screenCaptureRect->AddCaptureTarget(*bg);
    const Asset<Texture> photo = screenCaptureRect->Capture();
    co_await EndOfFrame();

    Object().SetLocalScale(1);
    Flash();
    co_await Seconds(0.2f);
    // Comes 0.2 s into the flash, before its fade begins at 0.25 s, so a hitch from the encoding
    // falls while the flash still stands.
    Keep(*photo);
    co_await Seconds(0.1f);

    // A refusal only brings the alert; a photo file that was written stays and can still be
    // shared.
    AskForAlbum([this](bool granted) {
        Log::Info("=====> OnPermissionAction");
        granted ? SaveToAlbum() : OnImageSaveFailed();
    });
    Log::Info("=====> RequestPermission");
}

}  // namespace corallune
