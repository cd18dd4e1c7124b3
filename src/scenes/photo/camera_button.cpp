#include "engine/scene/needs.h"
#include "engine/ui/button.h"
#include "scenes/photo/photo_pop_up.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"
#include "shell/popups/base_pop_up.h"

namespace corallune {

/// Opens the photo popup, unless one is open or the scene is on its way out.
class CameraButton : public Component {
public:
    static void Describe(Type<CameraButton>& type) { type.Handler("TakePhoto", &CameraButton::TakePhoto); }

    void TakePhoto() {
        if (Loading::current || !SceneObject::FindAll<PhotoPopUp>().empty()) return;
        PlaySound("UI/button_camera");
        CreateOnCanvas("PhotoPopUp");
    }
};
REGISTER_COMPONENT(CameraButton);

namespace {

// A camera button that can't be pressed, or calls no one, leaves the child tapping a button that does nothing.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "photo/CameraBtn", {Need::Holding<Button>("/"), Need::Holding<CameraButton>("/")}) &&
    // The popup that it opens, which the button then waits for.
    Needs::Add("template", "PhotoPopUp", {Need::Holding<PhotoPopUp>("/")});

}  // namespace

}  // namespace corallune
