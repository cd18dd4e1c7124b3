#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/caption_bar.h"
#include "shell/events/event_names.h"

namespace corallune {

class UITouchScale;

/// The caption bar: types a line in pages, slides the speaker's head in, and then offers the next button.
class BottomText : public CaptionBar {
public:
    enum class AppearAniamtion { MOVE, SCALE };

    static constexpr std::string_view EVENT_SKIP_TEXT = corallune::EVENT_SKIP_TEXT;
    static constexpr std::string_view EVENT_SHOW_TIMELINE_TEXT = corallune::EVENT_SHOW_TIMELINE_TEXT;
    static constexpr std::string_view EVENT_HIDE_TIMELINE_TEXT = corallune::EVENT_HIDE_TIMELINE_TEXT;
    static constexpr std::string_view EVENT_HIDE_TIMELINE_TEXT_DELAY = corallune::EVENT_HIDE_TIMELINE_TEXT_DELAY;

    Ref<Text> bottomText;
    Ref<Image> bgImage;
    Ref<UITouchScale> btnNext;
    Ref<Image> headIcon;
    /// What scales in and out in `SCALE` mode.
    Ref<RectTransform> content;
    AppearAniamtion appearAnimation = AppearAniamtion::MOVE;
    Event<> OnNextClick;

    static void Describe(Type<BottomText>& type);

    void ShowText(const std::string& text, float time);
    void ShowText(const std::string& text, float animationTime, bool right) override;
    /// These two hold the next button back by `delay`.
    void ShowText(const std::string& text, float time, float delay);
    void ShowText(const std::string& text, float animationTime, float delay, bool right);
    void HideText() { HideTextDelay(0); }
    void HideTextDelay(float delay);
    void NextClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlain(const std::string& text, float time) { ShowText(text, time); }
    void ShowPage(std::string text, float time, float headSlide, float nextDelay);
    void ComeIn(float headSlide);
    void PopNextButton(float delay);
    void ShrinkNextButton();
    /// 1 for the right side and -1 for the left.
    float Side() const { return _defaultDirection ? 1.f : -1.f; }

    Ref<Image> _btnNextImage;
    bool _defaultDirection = true;
    std::string _cacheText;
};
ENUM_NAMES(BottomText::AppearAniamtion, MOVE, SCALE);

}  // namespace corallune
