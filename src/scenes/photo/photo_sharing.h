#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corallune {

class Graphic;
class PluginManager;

/// What the two photo popups have in common: the photo file, saving to the album, sharing, the alerts that answer
/// those, the flash and the quick close.
class PhotoSharing {
public:
    /// Writes the photo file and gives its path; nothing before there is a photo, or after a logged failure.
    std::optional<std::string> SaveToLocal() const;

    /// These do nothing before the photo file exists, or while the popup closes.
    void OnClickFB();
    void OnClickTwitter();
    void OnClickEmail();

protected:
    /// The messages get the download link added.
    struct Wording {
        const char *album, *message, *mailSubject, *mailMessage;
    };

    PhotoSharing(Component& popup, Wording wording) : m_popup(popup), m_wording(wording) {}
    ~PhotoSharing() = default;

    template <class Popup>
    static void DescribeButtons(Type<Popup>& type) {
        type.Handler("OnClickDown", &Popup::OnClickDown);
        type.Handler("OnClickFB", &Popup::OnClickFB);
        type.Handler("OnClickTwitter", &Popup::OnClickTwitter);
        type.Handler("OnClickEmail", &Popup::OnClickEmail);
        type.Handler("OnClickClose", &Popup::OnClickClose);
    }

    /// A part of the screen as the game has drawn it, without what the host lays over that.
    static Asset<Texture> CaptureScreen(const Rect& area);
    static void Flash();
    /// Encodes the photo and writes the photo file.
    void Keep(Texture& photo);

    /// An answer that comes after the popup is gone is dropped.
    void AskForAlbum(std::function<void(bool granted)> onAnswer);
    void SaveToAlbum() const;

    void ListenForOutcomes();
    void StopListening();
    static void OnImageSaveSuccessed();
    /// When leave to save in the album was refused.
    static void OnImageSaveFailed();
    /// When the picture could not be written, with why in the words of `ShareControllerScript`.
    static void OnAlbumWriteFailed(const std::string& why);
    static void OnShareDidSuccessed();
    static void OnShareDidFailed();

    /// Disables the popup at once, and destroys it when it has shrunk away.
    void CloseQuickly(SceneObject& container, Graphic& mask);

private:
    bool CanShare() const { return m_popup.IsEnabled() && !m_tempPath.empty(); }

    Component& m_popup;
    Wording m_wording;
    /// JPEG, whatever the file's name says.
    std::string m_bytes;
    std::string m_tempPath;
    /// Whom it listens to. Not asking for the facade anew keeps a popup that ends with the world from making one.
    Ref<PluginManager> m_facade;
};

}  // namespace corallune
