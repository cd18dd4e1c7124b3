/*
 * Paints in one of two ways, with the same painter set-up and the same checker. As a pen, the tool
 * paints from the drag callbacks. Otherwise a tap makes it `currentTool`, and `Update` follows the
 * pointer for as long as it stays so. `currentTool` is shared between tools, so picking one up has
 * to deal with the one before it.
 */
#include "interaction/tools/scribble_tool.h"

#include "engine/input/input.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace corallune {
namespace {

/// How far, in pixels, a finger must go before it paints.
constexpr float SLACK = 10;
constexpr float HAND_FADE_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(ScribbleTool);

void ScribbleTool::Describe(Type<ScribbleTool>& type) {
    type.Extends<CoveringTool>();
    type.Field("scribbleMode", &ScribbleTool::scribbleMode);
    type.Field("painterCanvas", &ScribbleTool::painterCanvas).Required();
    type.Field("hand", &ScribbleTool::hand);
    type.Field("sourceTex", &ScribbleTool::sourceTex);
    type.Field("sourceTexPath", &ScribbleTool::sourceTexPath);
}

void ScribbleTool::Start() {
    BaseTool::Start();
    // `ShowHand` returns the hand here at each pick-up, since following the finger moves it away.
    if (hand) m_cacheHandPos = hand->Object().LocalPosition();
}

void ScribbleTool::SetUpPainter() {
    if (m_fadeOut) {
        // The fade would take the canvas away from under the new stroke.
        m_fadeOut->Stop();
        // A stopped fade never reaches its own `Dispose`, so the half-faded canvas is dropped
        // here, before `Init`.
        painterCanvas->Dispose();
    }
    if (Asset<Texture> source = SourcePicture(sourceTex, sourceTexPath)) painterCanvas->SetSourceTexture(source);
    HandPenTo(*painterCanvas);
    painterCanvas->Init();
    painterCanvas->SetIsErase(false);
}

void ScribbleTool::OnDragToolBegin() {
    BaseTool::OnDragToolBegin();
    if (!IsPen()) return;
    currentTool = this;
    SetUpPainter();
}

void ScribbleTool::OnDragTool() {
    BaseTool::OnDragTool();
    if (!IsPen()) return;
    const Vec2 point = BrushPoint(*drager());
    painterCanvas->Drawing(point);
    Cover(point, true);
}

void ScribbleTool::OnDragToolEnd() {
    BaseTool::OnDragToolEnd();
    if (!IsPen()) return;
    painterCanvas->EndDraw();
    onToolEnd();
    EndCover();
}

void ScribbleTool::OnClickTool() {
    BaseTool::OnClickTool();
    if (IsPen()) return;
    // A second tap on the same tool puts it down.
    if (IsCurrent()) return DisableCurrentScribbleTool();
    // Has to happen before `currentTool` is overwritten, which is the only link to the former
    // tool. Tools of another kind are left alone.
    if (auto* other = dynamic_cast<ScribbleTool*>(currentTool.Get())) other->ResetAnim();
    PlayRotateAnim();
    currentTool = this;
    SetUpPainter();
    ShowHand();
}

void ScribbleTool::Update() {
    if (IsPen()) return;
    if (IsCurrent()) {
        if (Input::PointerWentDown()) {
            m_mousePressPos = Input::PointerPosition();
            onToolStart();
            ToolEffects::PlayEffect(startDragSound, startDragSoundPath);
        }
        // Returning here means that the code below runs only when the pointer is up or the tool is
        // no longer current.
        if (Input::PointerHeld()) return FollowFinger();
    }
    // Also when the tool was put down in mid-stroke, or its loop would sound on.
    if (m_isMouseMoved) EndFingerStroke();
}

void ScribbleTool::FollowFinger() {
    const Vec2 point = Input::PointerPosition();
    if (!m_isMouseMoved) {
        // Measured from the press and only until the stroke starts: 10 pixels do not paint, 11 do,
        // and after that the finger may come back to where it began.
        if (glm::distance(point, m_mousePressPos) <= SLACK) return;
        m_isMouseMoved = true;
        StartDragSound();
    }
    if (hand) {
        SceneObject& object = hand->Object();
        // Leaves before drawing, so while another sibling lies on top neither the hand nor the
        // paint follows. `ShowHand` makes the hand the last one.
        if (object.Parent() && object.Parent()->Children().back() != &object) return;
        object.SetPosition(hand->GetRect().ScreenToWorld(point));
    }
    painterCanvas->Drawing(point);
    // No progress is sent in this mode, but `OnCheckComplete` can still be raised.
    Cover(point, false);
}

void ScribbleTool::EndFingerStroke() {
    ToolEffects::PlayEffect(endDragSound, endDragSoundPath);
    StopSounds();
    // Lets `Update` end a stroke once only, and makes the next one pass the slack again.
    m_isMouseMoved = false;
    painterCanvas->EndDraw();
    EndCover();
    onToolEnd();
}

void ScribbleTool::ShowHand() {
    if (!hand) return;
    hand->Object().SetActive(true);
    hand->Object().SetAsLastSibling();
    hand->Object().SetLocalPosition(m_cacheHandPos);
    // A fade from `HideHand` may still be running and would work against the new one.
    StopTweens(hand);
    hand->color = Color::White().WithAlpha(0);
    Fade(hand, 1, HAND_FADE_SECONDS);
}

void ScribbleTool::HideHand() {
    if (!hand) return;
    StopTweens(hand);
    // The hand stays active until it has faded, as an inactive one would vanish at once.
    Fade(hand, 0, HAND_FADE_SECONDS).OnComplete(this, [this] { hand->Object().SetActive(false); });
}

void ScribbleTool::DisableCurrentScribbleTool() {
    auto* tool = dynamic_cast<ScribbleTool*>(currentTool.Get());
    if (!tool) return;
    // A pen is never given the turning animation by a tap, so it has none to reset.
    if (!tool->IsPen()) tool->ResetAnim();
    tool->HideHand();
    currentTool = nullptr;
}

void ScribbleTool::ResetStatus() {
    if (!keepStatus) {
        if (m_fadeOut) m_fadeOut->Stop();
        // The former fade is stopped first, so that two never set the alpha of one canvas in turn.
        m_fadeOut = Run(FadeOutPaintCanvas());
        // Lets `OnCheckComplete` be raised again.
        m_SendComplete = false;
    }
    DisableCurrentScribbleTool();
}

Routine ScribbleTool::FadeOutPaintCanvas() {
    if (!painterCanvas->isInited()) co_return;
    // Takes 50 frames, with alpha going from 1 down to 0.02, before the canvas is disposed of. The
    // time depends on the frame rate: about 0.8 seconds at 60 frames a second.
    for (int percent = 0; percent < 100; percent += 2) {
        painterCanvas->SetCanvasAlpha(1 - percent * 0.01f);
        co_await EndOfFrame();
    }
    painterCanvas->Dispose();
}

}  // namespace corallune
