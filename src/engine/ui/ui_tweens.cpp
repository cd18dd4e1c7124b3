/*
 * Builds tweens for UI elements by joining a component's getter and setter to the general tween
 * functions. Most of them move a value towards its goal; typing has a track of its own, which
 * turns progress into a number of revealed characters. The property keys and axis masks tell the
 * tween functions what each one changes.
 */
#include "engine/ui/ui_tweens.h"

#include <cmath>

namespace corallune {
namespace {

// Their addresses stand for the properties.
const char SIZE = 0, SCROLL = 0, TYPING = 0;

class Typing : public TweenTrack {
public:
    Typing(Text* text, std::string words) : m_text(text), m_words(std::move(words)) {}

    void Begin(bool) override {
        m_text->SetText(m_words);
        // Has to follow SetText, which makes the whole text show.
        m_text->Reveal(0);
    }

    void Apply(float progress) override {
        // Puts the words back if something else has changed the text meanwhile; the Reveal below
        // then hides the rest again.
        if (m_text->GetText() != m_words) m_text->SetText(m_words);
        // Markup is not counted: "<b>Hi</b> you" has 6 characters, so a progress of 0.5 shows 3.
        m_text->Reveal(static_cast<int>(std::lround(progress * m_text->CharacterCount())));
    }

private:
    Text* m_text;
    std::string m_words;
};

}  // namespace

// Lends the flat position to tweens that work on Vec3: z reads as 0 and is dropped on writing.
const ObjectProperty ANCHORED_POSITION{
    [](SceneObject& object) { return Vec3(object.Need<RectTransform>().AnchoredPosition(), 0); },
    [](SceneObject& object, Vec3 position) { object.Need<RectTransform>().SetAnchoredPosition(position); },
    &LOCAL_POSITION};

Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds) {
    return TweenTo(target, ANCHORED_POSITION, {to, 0}, seconds, AXES_XY);
}

Tween MoveAnchoredX(TweenTarget target, float to, float seconds) {
    // The zeros fill the axes that the mask leaves out.
    return TweenTo(target, ANCHORED_POSITION, {to, 0, 0}, seconds, AXIS_X);
}

Tween MoveAnchoredY(TweenTarget target, float to, float seconds) {
    return TweenTo(target, ANCHORED_POSITION, {0, to, 0}, seconds, AXIS_Y);
}

Tween ShakeAnchored(TweenTarget target, float seconds, float strength, int vibrato, float randomness) {
    return Shake(target, ANCHORED_POSITION, seconds, strength, vibrato, randomness);
}

Tween Resize(TweenTarget target, Vec2 to, float seconds) {
    const Ref<RectTransform> rect = target.object ? target.object->Get<RectTransform>() : nullptr;
    return TweenProperty(
        target, [rect] { return rect->Size(); }, [rect](Vec2 size) { rect->SetSize(size); }, to, seconds,
        {.property = &SIZE, .ofObject = true});
}

Tween FillTo(Ref<Image> image, float amount, float seconds) {
    return TweenField(image, &Image::fillAmount, amount, seconds);
}

Tween ScrollTo(Ref<ScrollView> view, Vec2 to, float seconds) {
    return TweenProperty(
        view, [view] { return view->NormalizedPosition(); }, [view](Vec2 at) { view->SetNormalizedPosition(at); }, to,
        seconds, {&SCROLL, AXES_XY});
}

Tween ScrollAlong(Ref<ScrollView> view, int axis, float to, float seconds) {
    return TweenProperty(
        view, [view, axis] { return view->NormalizedPosition()[axis]; },
        [view, axis](float at) { view->SetNormalizedAxis(axis, at); }, to, seconds,
        {&SCROLL, axis == 0 ? AXIS_X : AXIS_Y});
}

Tween TypeText(Ref<Text> text, std::string words, float seconds) {
    return StartTween(text, std::make_unique<Typing>(text, std::move(words)), seconds, {&TYPING});
}

}  // namespace corallune
