#pragma once

#include "engine/render/screen.h"
#include "scenes/photo/photo_sharing.h"
#include "shell/popups/base_pop_up.h"

namespace corallune {

class ScreenCaptureRect;

/// Shows a picture of the resource store. Its download button photographs that picture and saves it to the album,
/// and from then on it can be shared.
class MenuPopup : public BasePopUp, public PhotoSharing {
public:
    /// Has the sprite renderer that shows `bgUrl`.
    Ref<SceneObject> bg;
    std::string bgUrl;
    /// Plays once when the popup stands.
    std::string sound;
    Ref<ScreenCaptureRect> screenCaptureRect;
    SceneEvent<> OnClickDownloadEvent;

    MenuPopup();
    static void Describe(Type<MenuPopup>& type);
    static MenuPopup* ShowMenu(std::string bgurl);

    /// Of the whole screen.
    Asset<Texture> Capture() const { return CaptureScreen(Rect::Between({0, 0}, Screen::Size())); }
    void OnClickDown();
    /// Quicker than `Close`, and lets `sound` play on.
    void OnClickClose();
    void Close() override;

protected:
    void Start() override;
    void OnStart() override;
    void OnShow() override;
    void OnEnable() override { ListenForOutcomes(); }
    void OnDisable() override { StopListening(); }

private:
    Routine Download();
};

}  // namespace corallune
