/*
 * Plays a popup's life as a chain of routines. Start runs Open, which pauses the game, hides the
 * body, shades the screen and starts the preload; the preload's completion runs Appear, which
 * brings the body in. Close runs _Close, which reverses the motion, destroys the object and
 * resumes the game. m_ContainerPos carries the body's resting place from Open to Appear, so Open
 * has to come first.
 */
#include "shell/popups/base_pop_up.h"

#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/director.h"
#include "shell/events/messenger.h"
#include "shell/popups/block_layer.h"

namespace corallune {
namespace {

// The canvas that every page places, which popups are shown on, found by its tag.
[[maybe_unused]] const bool NEEDED = Needs::Add(
    "template", "Canvas", {Need::Holding<Canvas>("/"), Need::Holding<CanvasScaler>("/"), Need::Tagged("Canvas")});

/// An anchored y at which the body is above the screen.
constexpr float ABOVE_SCREEN = 1200;

}  // namespace

REGISTER_COMPONENT(BasePopUp);

SceneObject* CreateOnCanvas(std::string_view name, SceneObject* canvas) {
    if (!canvas) {
        Log::Error("There is no canvas to show {} on", name);
        return nullptr;
    }
    SceneObject* created = Template::Create(name, canvas);
    if (!created) return nullptr;
    created->SetLocalScale(1);
    created->SetLocalPosition(Vec3(0));
    return created;
}

void BasePopUp::Describe(Type<BasePopUp>& type) {
    // A popup lays its parts out over the whole screen, and its mask keeps the page behind it from being touched.
    type.AmongOthers([](const BasePopUp& popup, std::span<const Node* const> maps, const Surroundings& around) {
        const auto* rect = popup.Object().Get<RectTransform>();
        // The rule is met only when the rectangle stretches on both axes, 0 and 1.
        if (rect && rect->Stretches(0) && rect->Stretches(1)) return;
        maps.front()->Fail(fmt::format("{} covers the screen, so its RectTransform needs the anchor \"stretch\"",
                                       popup.GetType().name),
                           around.heldBy(popup.Object(), *maps.front()));
    });
    type.Extends<Preloader>();
    type.Field("checkViewLoaded", &BasePopUp::checkViewLoaded);
    type.Field("mask", &BasePopUp::mask).Required();
    type.Field("container", &BasePopUp::container).Required();
    type.Field("animType", &BasePopUp::animType);
    type.Field("animDisables", &BasePopUp::animDisables);
    type.Field("onStartEvent", &BasePopUp::onStartEvent);
    type.Field("onShowEvent", &BasePopUp::onShowEvent);
    type.Field("onCloseEvent", &BasePopUp::onCloseEvent);
    type.Handler("Close", &BasePopUp::Close);
}

SceneObject* BasePopUp::Create(std::string_view name, SceneObject* scaleCenter) {
    SceneObject* created = CreateOnCanvas(name);
    // Set before the popup's routines need it. A template without a BasePopUp is still returned,
    // and its scaleCenter is dropped.
    if (auto* popup = created ? created->Get<BasePopUp>() : nullptr) popup->scaleCenter = scaleCenter;
    return created;
}

void BasePopUp::Close() {
    // The flag is set before the routine starts, so a second call during the closing animation
    // cannot start another one.
    if (!std::exchange(m_closing, true)) Run(_Close());
}

// An override that leaves out this base call also leaves out the resume that balances the pause in
// Open.
void BasePopUp::OnClose() {
    onCloseEvent();
    Messenger::DispatchEvent(Director::EVENT_RESUME);
}

Routine BasePopUp::Open() {
    Messenger::DispatchEvent(Director::EVENT_PAUSE);
    // Taken before the body is moved, because Appear may start it at scaleCenter and needs
    // somewhere to bring it back to.
    m_ContainerPos = container->Object().Position();
    SetControlsTouchable(false);
    mask->color = Color::Clear();
    if (animType == AnimType::Scale)
        container->Object().SetLocalScale(0);
    else
        container->SetAnchoredY(ABOVE_SCREEN);

    co_await Fade(mask, 0.5f, 0.4f);
    // These waits come on top of the 0.4 s fade, so a scaling popup starts its preload after 0.8 s
    // at the earliest and a sliding one after 0.5 s.
    co_await Seconds(animType == AnimType::Scale ? 0.4f : 0.1f);
    while (checkViewLoaded && !checkViewLoaded->isPreloaded()) co_await EndOfFrame();
    StartPreLoad();
}

Routine BasePopUp::Appear() {
    OnStart();
    co_await Seconds(0.05f);
    PlaySound("UI/pop_up_open");
    if (animType == AnimType::Scale) {
        if (scaleCenter) {
            container->Object().SetPosition(scaleCenter->Position());
            // Not awaited, so it runs alongside the scale below. Both last 0.8 s, and waiting for
            // the scale covers the two.
            Move(container, m_ContainerPos, 0.8f).Ease(Ease::OutQuart);
        }
        co_await Scale(container, 1, 0.8f).Ease(Ease::OutQuart);
    } else {
        co_await MoveAnchoredY(container, 0, 0.6f).Ease(Ease::OutQuad);
    }
    SetControlsTouchable(true);
    OnShow();
}

Routine BasePopUp::_Close() {
    // The blocker stays up through the whole close, about 1.45 s: 0.5 waiting, 0.6 for the body
    // and 0.35 for the mask. Remove takes whichever blocker is on top, so this Show needs exactly
    // one Remove.
    BlockLayer::Show();
    co_await Seconds(0.5f);
    PlaySound("UI/pop_up_close");
    if (animType == AnimType::Scale) {
        // Tested afresh, since scaleCenter may have been destroyed while the popup was open; the
        // body then shrinks where it stands.
        if (scaleCenter) Move(container, scaleCenter->Position(), 0.6f).Ease(Ease::OutQuart);
        co_await Scale(container, 0, 0.6f).Ease(Ease::OutQuart);
    } else {
        co_await MoveAnchoredY(container, ABOVE_SCREEN, 0.6f).Ease(Ease::InQuad);
    }
    co_await Fade(mask, 0, 0.35f);
    BlockLayer::Remove();
    Object().Destroy();
    // OnClose still uses this object's events, so the line above could not be a destroy that takes
    // effect at once.
    OnClose();
}

void BasePopUp::SetControlsTouchable(bool touchable) {
    // Empty entries are skipped. A listed control that was untouchable in the template becomes
    // touchable once the popup stands.
    for (Graphic* control : animDisables) {
        if (control) control->raycastTarget = touchable;
    }
}

}  // namespace corallune
