/*
 * Lets the child decorate the box with pens, a pattern and stickers, and hands the result to the
 * level's game view when it closes. One bar of choices at a time sits in the second content area,
 * and which one it is decides whether a touch paints or moves a sticker. Pictures are loaded by
 * the number in a button's name and arrive later, so the callbacks check what still exists.
 * Closing settles the stickers and turns the painted canvas into a sprite before the hand-over.
 */
#include "scenes/level4/box_decorate_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/paint/render_texture_painter.h"
#include "scenes/level4/level_page_manager.h"
#include "shell/assets/picture_loading.h"
#include "shell/assets/sprite_loader.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/dialogs.h"

namespace corallune::Level4 {
namespace {

// A pen, a pattern or a sticker is chosen by its button, which tells the popup which of them it is. The three look
// alike, so what tells them apart is the handler that each button calls.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "level4/Pen", {Need::Calling<Button>("/", &Button::onClick, "ChangePenColor")}) &&
    Needs::Add("template", "level4/Pattern", {Need::Calling<Button>("/", &Button::onClick, "ChangePattern")}) &&
    Needs::Add("template", "level4/Sticker", {Need::Calling<Button>("/", &Button::onClick, "AddSticker")});

using Popup = BoxDecoratePopup;

// Takes what follows the last underscore, so a name ending in "_12" gives "12" and one ending in
// "_-1" gives "-1". Without an underscore, rfind gives npos, adding 1 wraps to 0, and the whole
// name comes back.
std::string NumberOf(const SceneObject& button) {
    return button.name.substr(button.name.rfind('_') + 1);
}

constexpr std::string_view PATTERN = "Decorate/decorate_", STICKER = "Jewellery/Jewellery_";

// A sticker button ending in "_7" leads to "Level4/BoxDecorate/Jewellery/Jewellery_7.png".
std::string PictureOf(std::string_view stem, const SceneObject& button) {
    return "Level4/BoxDecorate/" + std::string(stem) + NumberOf(button) + ".png";
}

Routine LoadPicture(std::string_view stem, const SceneObject& button, Callback<Asset<Sprite>> arrived) {
    return SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, PictureOf(stem, button),
                                     std::move(arrived));
}

/// A pattern or sticker whose picture can't be had is not offered, so that no button is left that does nothing.
void OfferOnlyWhatCanBeHad(const RectTransform& bar, std::string_view stem) {
    for (SceneObject* button : bar.Object().Children()) {
        std::string why;
        if (CanReadStreamedFile(PictureOf(stem, *button), &why)) continue;
        Log::Warning("{}; so {} is not offered", why, button->name);
        button->SetActive(false);
    }
}

// The box is whatever lies on the UI physics layer under the point, so objects on other layers
// don't count.
bool IsOnBox(Vec2 point) {
    return Physics::TopAt(point, {LayerMask::Only(Layers::Index("UI"))}) != nullptr;
}

/// A held sticker faces the way it goes, and shivers and turns grey off the box.
void ShowHeld(SpriteDrag& drag, float moved) {
    SceneObject& sticker = drag.Object();
    // Movements of up to 0.01 are ignored, so a sticker held still keeps the way it faces.
    if (std::abs(moved) > 0.01f) drag.spriteRender->flipX = moved < 0;
    if (IsOnBox(Vec2(sticker.Position()))) {
        sticker.SetLocalScale(1);
        drag.spriteRender->color = Color::White();
    } else {
        // The sine of the frame number swings between -1 and 1, so the size changes by at most 0.1
        // a call. The changes add up on the current size, which goes back to 1 over the box.
        const float shiver = 0.1f * static_cast<float>(std::sin(static_cast<double>(Time::Frame())));
        sticker.SetLocalScale(sticker.LocalScale() + Vec3(shiver, shiver, 0));
        drag.spriteRender->color = Color{0.5f, 0.5f, 0.5f, 1};
    }
}

void PutDown(SpriteDrag& drag) {
    const Ref<SceneObject> sticker = drag.Object();
    // Picked up while it was still growing, it would be eased back to that size.
    StopTweens(sticker);
    sticker->SetLocalScale(1);
    if (IsOnBox(Vec2(sticker->Position()))) return;
    // The drag goes first, so that the sticker can't be picked up again during the second it takes
    // to shrink. From here on only the sticker's own reference may be used, not the drag.
    drag.Destroy();
    Scale(sticker, 0.f, 1).Ease(Ease::InBack).OnComplete(sticker, [sticker] { sticker->Destroy(); });
}

}  // namespace

REGISTER_COMPONENT(BoxDecoratePopup);

void Popup::Describe(Type<Popup>& type) {
    type.Extends<BasePopUp>();
    type.Field("stickerContainer", &Popup::stickerContainer).Required();
    type.Field("mainBody", &Popup::mainBody).Required();
    type.Field("secondContent", &Popup::secondContent).Required();
    type.Field("pencilIcons", &Popup::pencilIcons).Required();
    type.Field("patternIcons", &Popup::patternIcons).Required();
    type.Field("stickerIcons", &Popup::stickerIcons).Required();
    type.Field("canvasPaint", &Popup::canvasPaint).Required();
    type.Field("pattern", &Popup::pattern).Required();
    type.Field("paintCanvasSpriteRender", &Popup::paintCanvasSpriteRender).Required();
    type.Field("handTip", &Popup::handTip);
    type.Handler("ShowSecondBar", &Popup::ShowSecondBar);
    type.Handler("ChangePenColor", &Popup::ChangePenColor);
    type.Handler("ChangePattern", &Popup::ChangePattern);
    type.Handler("AddSticker", &Popup::AddSticker);
    type.Handler("ClearAll", &Popup::ClearAll);
}

void Popup::Wake() {
    BasePopUp::Wake();
    // All bars start switched off; OnShow opens the one with the pens.
    for (const Ref<RectTransform>& bar : {pencilIcons, patternIcons, stickerIcons}) bar->Object().SetActive(false);
    OfferOnlyWhatCanBeHad(*patternIcons, PATTERN);
    OfferOnlyWhatCanBeHad(*stickerIcons, STICKER);
}

void Popup::Start() {
    checkViewLoaded = LevelPageManager::Instance->gameViewController;
    BasePopUp::Start();
}

void Popup::OnShow() {
    BasePopUp::OnShow();
    ShowSecondBar(*pencilIcons);
}

// Parks the bar on show, if there is one, under the popup itself and far out of view. Being moved
// out of the content area also matters to Update, which takes the parent of the pens as the sign
// that they are in use.
void Popup::ClearSecondBarContent() {
    if (secondContent->Object().ChildCount() == 0) return;
    auto& shown = secondContent->Object().Child(0).Need<RectTransform>();
    shown.Object().SetParent(&Object());
    shown.SetAnchoredPosition({2000, 2000});
    shown.Object().SetActive(false);
}

void Popup::ShowSecondBar(RectTransform& bar) {
    // This also works when the same bar is chosen again: it is parked and then brought back with a
    // new slide.
    ClearSecondBarContent();
    bar.Object().SetActive(true);
    bar.Object().SetParent(&secondContent->Object());
    bar.Object().SetLocalScale(1);
    secondContent->SetSize({bar.Size().x, secondContent->Size().y});
    secondContent->SetAnchoredPosition({0, 0});
    // The bar starts to the right by 0.3 of its width, such as 300 for a width of 1000, and slides
    // to 0. A slide still running from an earlier choice is stopped first, or the two would pull
    // at the same bar.
    bar.SetAnchoredPosition({0.3f * bar.Size().x, 0});
    StopTweens(bar);
    MoveAnchoredX(bar, 0, 1).Delay(0.1f).Ease(Ease::OutBack);

    const bool pencils = &bar == pencilIcons.Get();
    // While the pens are out, the stickers' colliders are off, so that a stroke across a sticker
    // doesn't drag it along.
    for (Collider* collider : stickerContainer->GetAllBelow<Collider>(true)) collider->SetEnabled(!pencils);
    if (!handTip) return;
    if (!pencils) {
        // The hand only explains the pens, so choosing another bar ends it for good.
        handTip->Object().Destroy();
    } else if (!handTip->Object().IsActiveSelf()) {
        // The check on its active state keeps a second press on the pens from starting another
        // movement. Four loops of 0.85 seconds make about 3.4 seconds, after which the hand is
        // removed.
        handTip->Object().SetActive(true);
        MoveAnchored(handTip, Vec2(50, 50), 0.85f).Relative().Loops(4).OnComplete(this, [this] {
            handTip->Object().Destroy();
        });
    }
}

// Painting, dragging stickers and clearing all ask this, so none of them goes on behind a question
// or during the closing.
bool Popup::TakesTouches() const {
    return !IsClosing() && !ConfirmPopUpController::instance;
}

void Popup::Update() {
    // The canvas is gone once Close has destroyed it, and without the pens there is nothing to
    // draw.
    if (!canvasPaint || pencilIcons->Object().Parent() != &secondContent->Object()) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerHeld() && TakesTouches() && IsOnBox(WorldPointAt(pointer, nullptr))) {
        canvasPaint->Drawing(pointer);
    } else {
        // Leaving the box ends the stroke just as lifting the finger does.
        canvasPaint->EndDraw();
    }
}

void Popup::ChangePenColor(SceneObject& go) {
    using enum RenderTexturePainter::PaintType;
    if (IsClosing()) return;
    // Pens are numbered from 1, so pen 3 takes the colour at index 2, and -1 stands for the pen of
    // many colours. A name without a number, or a number beyond the colours, throws.
    const int number = ParseInt(NumberOf(go)).value();
    canvasPaint->paintType = number == -1 ? DrawColorfulLine : DrawLine;
    if (number != -1) canvasPaint->penColor = penColors.at(number - 1);
}

void Popup::ChangePattern(SceneObject& go) {
    // One whose picture proves to be no picture is offered no more.
    const auto arrived = [this, button = Ref<SceneObject>(&go)](const Asset<Sprite>& picture) {
        if (picture) {
            pattern->sprite = picture;
        } else if (button) {
            button->SetActive(false);
        }
    };
    // The picture comes later, so the button is held by a reference that can be checked on
    // arrival, and the old pattern stays until then.
    Run(LoadPicture(PATTERN, go, {this, arrived}));
}

void Popup::AddSticker(SceneObject& go) {
    // Stickers still waiting for their picture are children already, so quick taps can't get past
    // the limit.
    if (stickerContainer->ChildCount() >= STICKER_LIMIT) return PlaySound("UI/Error", 0.2f);
    const Ref<SceneObject> sticker = SceneObject::Create(go.Child("Icon").Need<Image>().sprite->name, stickerContainer);
    // Each sticker gets a depth of its own, one lower than the last: a counter at 0 gives -1.2,
    // then -2.2.
    sticker->SetLocalPosition(Vec3(0, 0, static_cast<float>(--stn) - 0.2f));
    sticker->SetLocalScale(0);
    Scale(sticker, 1.f, 0.3f).Ease(Ease::OutBack);
    sticker->Add<SpriteRenderer>();
    // Without its picture, the sticker would be an invisible one that counts toward the limit.
    const auto arrived = [this, sticker, button = Ref<SceneObject>(&go)](const Asset<Sprite>& picture) {
        if (picture) {
            // The sticker may have been cleared away while its picture was loading.
            if (sticker) DressSticker(*sticker, picture);
            return;
        }
        if (sticker) sticker->Destroy();
        if (button) button->SetActive(false);
    };
    Run(LoadPicture(STICKER, go, {this, arrived}));
}

// Adds what needs the picture: the collider takes its size from it, so a sticker can't be touched
// before it can be seen.
void Popup::DressSticker(SceneObject& sticker, const Asset<Sprite>& picture) {
    auto& renderer = sticker.Need<SpriteRenderer>();
    renderer.sprite = picture;
    renderer.sortingLayer = "UI";
    auto& collider = sticker.Add<BoxCollider>();
    collider.isTrigger = true;
    collider.size = picture->Size();
    // ShowSecondBar only reaches colliders that exist when it is called, so a picture that arrives
    // while the pens are out must follow the same rule here.
    collider.SetEnabled(!pencilIcons->Object().IsActiveSelf());

    auto& drag = sticker.Add<SpriteDrag>();
    drag.dragCheckUI = false;
    drag.dragOffsetZ = -1;
    drag.isDragOriginPoint = true;
    drag.dragOffset = {-0.25f, 0.25f};
    drag.DragValidCheckEvent.Add(this, [this] { return TakesTouches(); });
    drag.OnEndDragAction.Add(this, PutDown);
    // The last position is shared so that the handler can change it between reports: 420 after 400
    // gives a movement of 20, to the right, and 380 after 400 gives -20, which flips the sticker.
    drag.OnDragAction.Add(this, [lastX = std::make_shared<float>(0.f)](SpriteDrag& held) {
        const float x = Input::PointerPosition().x;
        ShowHeld(held, x - std::exchange(*lastX, x));
    });
}

void Popup::ClearAll() {
    ConfirmPopUpController* question = TakesTouches() ? ConfirmPopUpController::CreateAlert() : nullptr;
    if (!question) return;
    question->txtInfo->fontSize += 5;
    const auto answered = [this](bool yes) {
        // The popup may have started to close while the question was open, and its canvas may then
        // be gone.
        if (!yes || IsClosing()) return;
        pattern->sprite = nullptr;
        canvasPaint->ClearCanvas();
        for (SceneObject* sticker : stickerContainer->Children()) sticker->Destroy();
    };
    question->Show("Delete it?", {this, answered});
}

void Popup::Close() {
    // A second call ends here, so the decoration is handed over only once.
    if (IsClosing()) return;
    BasePopUp::Close();
    // A copy takes no tweens along: it would keep a sticker half grown, or half gone beside the box, for good.
    for (SceneObject* sticker : std::vector(stickerContainer->Children())) {
        if (IsOnBox(Vec2(sticker->Position()))) {
            CompleteTweens(sticker);
        } else {
            // This takes the sticker out of the container at once, which is why the loop walks a
            // copy of the list.
            sticker->DestroyNow();
        }
    }
    // The canvas is read into a sprite before it is destroyed, and the game view is called last,
    // when the popup holds the finished picture.
    paintCanvasSpriteRender->sprite = Sprite::Whole(Texture::FromBitmap(canvasPaint->renderTexture()->Read()));
    canvasPaint->Object().Destroy();
    LevelPageManager::Instance->gameViewController->OnBoxDecorateDone(*this);
}

// Gives the hue in degrees from 0 up to but not including 360, and for colours within 0 to 1 the
// other two in that range as well. Grey has no spread, so it returns early with hue 0 and avoids a
// division by zero.
Vec3 Popup::rgb2hsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float spread = value - std::min({color.r, color.g, color.b});
    if (spread == 0) return {0, 0, value};
    const float sixths = value == color.r   ? (color.g - color.b) / spread
                         : value == color.g ? (color.b - color.r) / spread + 2
                                            : (color.r - color.g) / spread + 4;
    // Adding 360 lifts negative hues, and fmod brings the others back: red 1, green 0, blue 0.5
    // gives -0.5 sixths, so -30 and then 330, while yellow goes from 60 to 420 and back to 60.
    return {std::fmod(sixths * 60 + 360, 360.f), spread / value, value};
}

}  // namespace corallune::Level4
