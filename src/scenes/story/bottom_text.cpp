/*
 * Brings a caption bar in by moving or scaling it, types the text in pages of at most 100
 * characters, and offers the next button after the last page. The ShowText overloads all end in
 * ShowPage, which keeps the rest of a long text in _cacheText and shows it once the current page
 * is typed. Timeline events reach the bar only while it is enabled. A new show or hide first stops
 * the typing and the background fade of the one before.
 */
#include "scenes/story/bottom_text.h"

#include "engine/ui/ui_tweens.h"
#include "interaction/touch/ui_touch_scale.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"

namespace corallune {
namespace {

// In characters, not bytes, so a page never ends inside a UTF-8 character.
constexpr std::size_t PAGE_LENGTH = 100;
constexpr float HIDDEN_Y = -250, SHOWN_Y = 50;
constexpr float HEAD_HIDDEN_X = 470, HEAD_SLIDE = 330, DELAYED_HEAD_SLIDE = 230;

/// The byte at which each character of a UTF-8 text starts.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character. In "aé", stored as 61 C3 A9, the starts
        // are 0 and 1, and A9 is passed over.
        if ((text[i] & 0xc0) != 0x80) starts.push_back(i);
    }
    return starts;
}

}  // namespace

REGISTER_COMPONENT(BottomText);

void BottomText::Describe(Type<BottomText>& type) {
    type.Needs<RectTransform>();
    type.Field("bottomText", &BottomText::bottomText).Required();
    type.Field("bgImage", &BottomText::bgImage).Required();
    type.Field("btnNext", &BottomText::btnNext);
    type.Field("headIcon", &BottomText::headIcon);
    type.Field("content", &BottomText::content);
    type.Field("appearAnimation", &BottomText::appearAnimation);
    type.Handler("HideText", &BottomText::HideText);
    type.Handler("NextClick", &BottomText::NextClick);
}

void BottomText::Start() {
    if (appearAnimation == AppearAniamtion::SCALE) {
        content->Object().SetLocalScale(0);
    } else {
        Need<RectTransform>().SetAnchoredY(HIDDEN_Y);
    }
    if (btnNext) {
        btnNext->animable = false;
        btnNext->onTouchClick.Add(this, &BottomText::NextClick);
        // Also tells the other methods whether there is a next button; it stays null without one.
        _btnNextImage = btnNext->Need<Image>();
        ShrinkNextButton();
    }
    if (headIcon) {
        headIcon->GetRect().SetAnchoredX(-HEAD_HIDDEN_X);
        bottomText->color = Color::Bytes(96, 27, 15);
    }
}

void BottomText::OnEnable() {
    Messenger::AddListener(EVENT_SHOW_TIMELINE_TEXT, this, &BottomText::ShowPlain);
    Messenger::AddListener(EVENT_HIDE_TIMELINE_TEXT, this, &BottomText::HideText);
    Messenger::AddListener(EVENT_HIDE_TIMELINE_TEXT_DELAY, this, &BottomText::HideTextDelay);
}

void BottomText::OnDisable() {
    Messenger::RemoveListener(EVENT_SHOW_TIMELINE_TEXT, this, &BottomText::ShowPlain);
    Messenger::RemoveListener(EVENT_HIDE_TIMELINE_TEXT, this, &BottomText::HideText);
    Messenger::RemoveListener(EVENT_HIDE_TIMELINE_TEXT_DELAY, this, &BottomText::HideTextDelay);
}

void BottomText::ShowText(const std::string& text, float time) {
    ShowPage(text, time, HEAD_SLIDE, 0);
}

// The type of the third argument picks the overload: a bool is the side, a float the delay. The
// side is kept for later calls that don't name one, such as the further pages of this caption.
void BottomText::ShowText(const std::string& text, float animationTime, bool right) {
    _defaultDirection = right;
    ShowText(text, animationTime);
}

void BottomText::ShowText(const std::string& text, float time, float delay) {
    ShowPage(text, time, DELAYED_HEAD_SLIDE, delay);
}

void BottomText::ShowText(const std::string& text, float animationTime, float delay, bool right) {
    _defaultDirection = right;
    ShowText(text, animationTime, delay);
}

void BottomText::ShowPage(std::string text, float time, float headSlide, float nextDelay) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    float pageTime = time;
    // When the next page is shown, the caller passes _cacheText itself; text is a copy, so
    // clearing here doesn't lose it.
    _cacheText.clear();
    if (starts.size() > PAGE_LENGTH) {
        _cacheText = text.substr(starts[PAGE_LENGTH]);
        text.resize(starts[PAGE_LENGTH]);
        // Each page gets its share of the time. For 250 characters in 10 s the first page takes 4
        // s, and the other 150 get the remaining 6 s, split again into 4 and 2.
        pageTime = time / static_cast<float>(starts.size()) * PAGE_LENGTH;
    }

    // Empties the text, so it has to come before the typing starts.
    ComeIn(headSlide);
    StopTweens(bottomText);
    TypeText(bottomText, std::move(text), pageTime).Delay(0.2f).Ease(Ease::Linear).OnComplete(this, [=, this] {
        _cacheText.empty() ? PopNextButton(nextDelay) : ShowText(_cacheText, time - pageTime);
    });
}

void BottomText::ComeIn(float headSlide) {
    const Vec3 scale = bgImage->Object().LocalScale();
    // A negative x scale mirrors the background for a speaker on the left.
    bgImage->Object().SetLocalScale({Side(), scale.y, scale.z});
    if (headIcon) {
        StopTweens(headIcon->Object());
        headIcon->GetRect().SetAnchoredX(-HEAD_HIDDEN_X * Side());
        // Relative to the hidden place: on the right a slide of 330 ends at -470 + 330 = -140, on
        // the left at 140.
        MoveAnchoredX(headIcon->Object(), headSlide * Side(), 0.5f).Relative().Delay(0.5f).Ease(Ease::OutBack);
    }
    bottomText->SetText("");
    // A hide that is still under way would otherwise go on to fade the bar and wipe the new caption.
    StopTweens(bgImage);
    Fade(bgImage, 1, 0.3f);
    if (appearAnimation == AppearAniamtion::SCALE) {
        // Jumps a scaling still under way to its end, so that only the new one drives content.
        CompleteTweens(content);
        Scale(content, 1, 0.3f);
    } else {
        StopTweens(Object());
        MoveAnchoredY(Object(), SHOWN_Y, 0.3f);
    }
}

void BottomText::PopNextButton(float delay) {
    if (!_btnNextImage) return;
    ShrinkNextButton();
    Scale(_btnNextImage->Object(), 1, 0.7f).Delay(delay + 0.5f).Ease(Ease::OutBack).OnComplete(this, [this] {
        // Takes presses only when fully grown, which without a delay is 0.5 + 0.7 = 1.2 s after
        // the last page is typed.
        _btnNextImage->raycastTarget = true;
    });
}

void BottomText::ShrinkNextButton() {
    StopTweens(_btnNextImage->Object());
    _btnNextImage->Object().SetLocalScale(0);
    _btnNextImage->raycastTarget = false;
}

// The delay holds back the fade and the move down; the button, the head and the shrinking of
// content start at once.
void BottomText::HideTextDelay(float delay) {
    if (_btnNextImage) ShrinkNextButton();
    if (headIcon) {
        StopTweens(headIcon->Object());
        MoveAnchoredX(headIcon->Object(), -HEAD_HIDDEN_X * Side(), 0.2f).Ease(Ease::InBack);
    }
    // Also drops what was to follow the typing, which would bring the next page or the button to a
    // hidden bar.
    StopTweens(bottomText);
    StopTweens(bgImage);
    Fade(bgImage, 0, 0.1f).Delay(delay);
    if (appearAnimation == AppearAniamtion::SCALE) {
        Scale(content, 0, 0.2f);
    } else {
        MoveAnchoredY(Object(), HIDDEN_Y, 0.2f).Delay(delay).OnComplete(this, [this] { bottomText->SetText(""); });
    }
}

void BottomText::NextClick() {
    // Hides first, so that a listener of the two calls below can show the next caption without
    // having it hidden again.
    HideText();
    Messenger::DispatchEvent(EVENT_SKIP_TEXT);
    OnNextClick();
}

}  // namespace corallune
