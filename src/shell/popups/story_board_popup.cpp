/*
 * Shows a picture with a caption and a sound for a given time. ShowStoyBoard creates the popup and
 * fills in its fields. Start lists the pictures to load beforehand, OnStart puts them in place,
 * and OnShow starts the sound and the timer that calls Close.
 */
#include "shell/popups/story_board_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/needs.h"
#include "engine/ui/image.h"
#include "shell/assets/sprite_loader.h"
#include "shell/audio/audio_manager.h"

namespace corallune {
namespace {

[[maybe_unused]] const bool NEEDED = Needs::Add("template", "StoryBoardPopup", {Need::Holding<StoryBoardPopup>("/")});

}  // namespace

REGISTER_COMPONENT(StoryBoardPopup);

void StoryBoardPopup::Describe(Type<StoryBoardPopup>& type) {
    type.Extends<BasePopUp>();
    type.Field("bg", &StoryBoardPopup::bg).Required();
    type.Field("txtInfo", &StoryBoardPopup::txtInfo);
    type.Field("bgUrl", &StoryBoardPopup::bgUrl).Names(FieldInfo::STREAMED);
    type.Field("txtInfoUrl", &StoryBoardPopup::txtInfoUrl).Names(FieldInfo::STREAMED);
    type.Field("sound", &StoryBoardPopup::sound).Names(AudioClip::ASSET_KIND);
    type.Field("soundTime", &StoryBoardPopup::soundTime);
}

StoryBoardPopup* StoryBoardPopup::ShowStoyBoard(std::string bgurl, std::string txtInfoUrl, std::string sounds,
                                                float soundTime) {
    auto* popup = Show<StoryBoardPopup>("StoryBoardPopup");
    if (!popup) return nullptr;
    // Start and the later steps read these fields, so they must be set before Start runs.
    popup->bgUrl = std::move(bgurl);
    popup->txtInfoUrl = std::move(txtInfoUrl);
    popup->sound = std::move(sounds);
    popup->soundTime = soundTime;
    return popup;
}

void StoryBoardPopup::Start() {
    // A picture that it was not given is none, and no file to read.
    for (const std::string& url : {bgUrl, txtInfoUrl}) {
        if (!url.empty()) preLoadTextures.push_back({.path = url, .type = PictureType::Texture2D});
    }
    BasePopUp::Start();
}

void StoryBoardPopup::OnStart() {
    const Callback<Asset<Texture>> showPicture{bg, [image = bg](Asset<Texture> picture) { image->texture = picture; }};
    // A picture that is not among the preloaded ones is loaded now and shown when it arrives; with
    // an empty path, bg keeps the texture it has.
    if (loadedTexture2D.contains(bgUrl))
        showPicture(loadedTexture2D[bgUrl]);
    else if (!bgUrl.empty())
        Run(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, bgUrl, showPicture));
    // The caption is optional and gets no second load.
    if (txtInfo && loadedTexture2D.contains(txtInfoUrl)) txtInfo->texture = loadedTexture2D[txtInfoUrl];
    BasePopUp::OnStart();
}

void StoryBoardPopup::OnShow() {
    BasePopUp::OnShow();
    if (!sound.empty()) AudioManager::Instance().PlayMusic(sound, 1, false);
    // soundTime alone sets the moment of closing; nothing here measures the sound, so the caller
    // must give two that match.
    CallLater("Close", soundTime);
}

void StoryBoardPopup::Close() {
    // Closing early would otherwise leave the timer from OnShow to call Close again.
    CancelCalls("Close");
    BasePopUp::Close();
    AudioManager::Instance().StopMusicByPath(sound);
}

}  // namespace corallune
