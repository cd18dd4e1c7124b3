/*
 * Turns a captured part of the screen into JPEG bytes and a file, and hands them to the album and
 * the share functions. Keep has to run first: the album gets the bytes in m_bytes and the share
 * buttons send the file at m_tempPath, so both do nothing until these are filled. On a phone the
 * outcomes come back as events, which end in alerts.
 */
#include "scenes/photo/photo_sharing.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/needs.h"
#include "engine/storage/files.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "platform/bridge/on_phone.h"
#include "platform/bridge/share_controller_script.h"
#include "platform/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/director.h"
#include "shell/events/messenger.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/base_pop_up.h"

namespace corallune {
namespace {

// The white that fades out over the screen when a photo is taken.
[[maybe_unused]] const bool NEEDED = Needs::Add("template", "photo/Flash", {Need::Holding<Image>("/")});

constexpr int JPEG_QUALITY = 90;

// Nothing is put between the two, so the wording has to bring its own space at the end.
std::string WithLink(const char* message) {
    return message + UnlockManager::downloadLink;
}

ShareControllerScript& Sharer() {
    return PluginManager::Instance().sharePlugin();
}

void Alert(const char* text) {
    PluginManager::Instance().internalSDk().popAlertDialog(text);
}

}  // namespace

Asset<Texture> PhotoSharing::CaptureScreen(const Rect& area) {
    Camera& camera = *Camera::Main();
    const LayerMask layers = camera.layers;
    // Takes out just the one layer: bits 0111 without 0100 leave 0011.
    camera.layers.bits &= ~LayerMask::Only(Layers::Index("Host")).bits;
    Bitmap pixels = Screen::Capture(area);
    // The change was made on the main camera itself and would otherwise outlast the photo.
    camera.layers = layers;
    return Texture::FromBitmap(std::move(pixels), "photo");
}

void PhotoSharing::Flash() {
    SceneObject* flash = CreateOnCanvas("photo/Flash");
    if (!flash) return;
    // Stands for 0.25 s and fades for 0.75 s, so it is gone after 1 s. The flash, not the popup,
    // owns the tween, so closing the popup early doesn't leave it on the screen.
    Fade(flash->Need<Image>(), 0, 0.75f).Delay(0.25f).OnComplete(flash, [flash] { flash->Destroy(); });
}

void PhotoSharing::Keep(Texture& photo) {
    m_bytes = photo.Read().EncodeJpeg(JPEG_QUALITY);
    // A failed write leaves the path empty, which turns sharing off, while the album still works
    // because it takes the bytes.
    m_tempPath = SaveToLocal().value_or("");
}

std::optional<std::string> PhotoSharing::SaveToLocal() const {
    // Without a data folder nothing is kept, as the game said when it started.
    if (m_bytes.empty() || Files::DataFolder().empty()) return {};
    // The name is fixed, so a new photo overwrites the one before.
    const std::string path = Files::DataFolder() + "/screenshot.png";
    std::string why;
    if (Files::Write(path, m_bytes, &why)) return path;
    Log::Error("The photo could not be written to {}: {}", path, why);
    return {};
}

void PhotoSharing::AskForAlbum(std::function<void(bool)> onAnswer) {
    PluginManager& facade = PluginManager::Instance();
    // Set before the request, so that an answer given at once finds its handler. It also replaces
    // the handler of an earlier request.
    facade.OnPermissionAction = {&m_popup, std::move(onAnswer)};
    facade.RequestPermission();
}

void PhotoSharing::SaveToAlbum() const {
    if (!m_bytes.empty()) Sharer().SaveImage(m_wording.album, m_bytes, m_bytes.size());
}

void PhotoSharing::OnClickFB() {
    if (CanShare()) Sharer().ShareToFacebook("", m_tempPath);
}

void PhotoSharing::OnClickTwitter() {
    if (CanShare()) Sharer().ShareToTwitter(WithLink(m_wording.message), m_tempPath);
}

void PhotoSharing::OnClickEmail() {
    if (CanShare()) Sharer().ShareToEmail(m_wording.mailSubject, WithLink(m_wording.mailMessage), m_tempPath);
}

void PhotoSharing::ListenForOutcomes() {
    // Off the phone m_facade stays null, and StopListening then has nothing to do.
    if (!OnPhone()) return;
    m_facade = PluginManager::Instance();
    m_facade->OnImageSaveSuccessed.Add(&m_popup, OnImageSaveSuccessed);
    // This event carries a reason, so it goes to OnAlbumWriteFailed; the method that shares the
    // event's name answers a refused permission.
    m_facade->OnImageSaveFailed.Add(&m_popup, OnAlbumWriteFailed);
    m_facade->OnShareDidSuccessed.Add(&m_popup, OnShareDidSuccessed);
    m_facade->OnShareDidFailed.Add(&m_popup, OnShareDidFailed);
}

void PhotoSharing::StopListening() {
    if (!m_facade) return;
    for (Event<>* outcome :
         {&m_facade->OnImageSaveSuccessed, &m_facade->OnShareDidSuccessed, &m_facade->OnShareDidFailed}) {
        outcome->Remove(&m_popup);
    }
    // Its handler takes a text, so it doesn't fit the list of plain events above.
    m_facade->OnImageSaveFailed.Remove(&m_popup);
}

void PhotoSharing::OnImageSaveSuccessed() {
    Alert("Saved succesfully.");
}

void PhotoSharing::OnImageSaveFailed() {
    Alert("Fail to save. This app does not have the access to your photos or videos.");
}

void PhotoSharing::OnAlbumWriteFailed(const std::string& why) {
    if (why == ShareControllerScript::NO_ROOM) {
        Alert("Fail to save. There is no room left for photos on this device.");
    } else if (why == ShareControllerScript::NOT_WRITABLE) {
        Alert("Fail to save. The folder for photos on this device can't be written to.");
    } else {
        Alert("Fail to save. The photo could not be written on this device.");
    }
}

void PhotoSharing::OnShareDidSuccessed() {
    Alert("Successefully shared.");
}

void PhotoSharing::OnShareDidFailed() {
    Alert("Fail to share. Please check your setting.");
}

void PhotoSharing::CloseQuickly(SceneObject& container, Graphic& mask) {
    // A second press finds the popup disabled and stops here, or the game would be resumed twice.
    if (!m_popup.IsEnabled()) return;
    PlaySound("UI/button_common");
    PlaySound("UI/pop_up_close");
    m_popup.SetEnabled(false);
    Scale(container, 0, 0.5f).Ease(Ease::InBack);
    // The mask ends at 0.4 + 0.25 = 0.65 s, after the container's 0.5 s, so destroying the popup
    // here cuts neither short. Destroy comes last because this object is part of the popup.
    Fade(mask, 0, 0.25f).Delay(0.4f).OnComplete(&m_popup, [this] {
        Messenger::DispatchEvent(Director::EVENT_RESUME);
        m_popup.Object().Destroy();
    });
}

}  // namespace corallune
