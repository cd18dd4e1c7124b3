/*
 * Runs one routine from the start: it pauses the game, picks the area, pushes the UI canvas far
 * away, captures, puts the canvas back and shows the photo in its frame. The canvas and the logo
 * are held in members while they are in use, so that OnDisable can clear up after a photo that was
 * cut short.
 */
#include "scenes/photo/photo_pop_up.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/aspect_fitter.h"
#include "engine/ui/canvas.h"
#include "platform/bridge/on_phone.h"
#include "shell/assets/picture_loading.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/director.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"

namespace corallune {
namespace {

// Doubles as the mark of a canvas that is away, which PushUIAway finds by comparing with exactly
// this value.
constexpr float OUT_OF_SIGHT = 10000;

}  // namespace

REGISTER_COMPONENT(PhotoPopUp);

PhotoPopUp::PhotoPopUp()
    : PhotoSharing(*this, {.album = "Tobrelle2",
                           .message = "Pavonine is soooo cool~~~ ",
                           .mailSubject = "Tobrelle 2",
                           .mailMessage = "Pavonine is soooo cool~~~ "}) {}

void PhotoPopUp::Describe(Type<PhotoPopUp>& type) {
    type.Field("mask", &PhotoPopUp::mask).Required();
    type.Field("container", &PhotoPopUp::container).Required();
    type.Field("pic", &PhotoPopUp::pic).Required();
    type.Field("photoIn", &PhotoPopUp::photoIn).Required();
    type.Field("logoOverlay", &PhotoPopUp::logoOverlay).Required();
    DescribeButtons(type);
}

Routine PhotoPopUp::TakePhoto() {
    Messenger::DispatchEvent(Director::EVENT_PAUSE);
    Messenger::DispatchEvent(EVENT_POPUP);
    FindArea();
    // A zone counts only if it is at least one pixel each way, so it can't bring a zero height
    // here; 800 by 600 gives 1.33.
    pic->Need<AspectFitter>().aspectRatio = m_rect.width / m_rect.height;
    // Scaling to 0 hides the popup from its own photo. Disabling it instead would run OnDisable,
    // which brings the UI back.
    Object().SetLocalScale(0);
    PushUIAway();
    // A damaged badge has refused the page already, which the photo need not wait for.
    if (!m_camereZone && logoOverlay) m_logo = logoOverlay->Create();
    if (m_logo) m_logo->SetPosition(Vec3(3000, 1000, 0));
    // The moved canvas and the new logo have to reach the screen before it is read.
    co_await EndOfFrame();
    co_await EndOfFrame();

    const Asset<Texture> photo = Capture();
    if (m_logo) m_logo->Destroy();
    co_await EndOfFrame();

    Object().SetLocalScale(1);
    BringUIBack();
    Flash();
    co_await Seconds(0.1f);
    pic->texture = photo;
    // Adds to the frame's own size: a frame of 40 by 40 with a photo of 600 by 400 becomes 640 by
    // 440. A second run would grow it again.
    photoIn->SetSize(photoIn->Size() + pic->GetRect().Size());
    co_await Seconds(0.1f);
    Keep(*photo);
}

void PhotoPopUp::FindArea() {
    m_rect = Rect::Between({0, 0}, Screen::Size());
    m_camereZone = SceneObject::FindWithTag("CameraZone");
    if (!m_camereZone) return;
    const Vec2 topLeft = Camera::Main()->WorldToScreen(m_camereZone->Child(0).Position());
    const Vec2 bottomRight = Camera::Main()->WorldToScreen(m_camereZone->Child(1).Position());
    // The first child is the top left and the second the bottom right, while screen y grows
    // upwards. Corners at (100, 700) and (900, 200) therefore give the area from (100, 200) to
    // (900, 700), cut to the screen.
    const Rect shown = m_rect.Intersection(Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}));
    // A zone of which nothing is on the screen leaves the whole screen as the only photo to be had.
    if (shown.width >= 1 && shown.height >= 1) m_rect = shown;
}

void PhotoPopUp::PushUIAway() {
    const SceneObject* tagged = SceneObject::FindWithTag("Canvas");
    Canvas* canvas = tagged ? tagged->Get<Canvas>() : nullptr;
    // One that is away already is another popup's to bring back.
    if (!canvas || canvas->planeDistance == OUT_OF_SIGHT) return;
    m_canvas = canvas;
    m_planeDistance = std::exchange(canvas->planeDistance, OUT_OF_SIGHT);
    canvas->Object().Send("OnCameraStart");
}

void PhotoPopUp::BringUIBack() {
    // Emptied as it is read, so the call from OnDisable after a finished photo does nothing and
    // can't overwrite a distance set since.
    const Ref<Canvas> canvas = std::exchange(m_canvas, nullptr);
    if (!canvas) return;
    canvas->planeDistance = m_planeDistance;
    canvas->Object().Send("OnCameraOver");
}

void PhotoPopUp::OnClickDown() {
    PlaySound("UI/button_common");
    AskForAlbum([this](bool granted) {
        // Off the phone a refusal passes without an alert.
        if (granted) {
            SaveToAlbum();
        } else if (OnPhone()) {
            OnImageSaveFailed();
        }
    });
}

void PhotoPopUp::OnDisable() {
    StopListening();
    BringUIBack();
    if (m_logo) m_logo->Destroy();
}

void PhotoPopUp::OnDestroy() {
    // Waits for the end of the popup because pic still shows the photo while the popup shrinks.
    if (pic) FreePicture(pic->texture);
}

}  // namespace corallune
