#pragma once

#include "engine/ui/rect_transform.h"

namespace corallune {

/// Shows one speaker at a time, left or right: a bubble whose words are a streamed picture, a head and a voice.
class TalkUIController : public Component {
public:
    enum class Person { None, Left, Right };

    /// The left speaker's bubble, side panel and head. A bubble's first child shows the picture.
    Ref<RectTransform> leftBg, rightTxt, leftIcon;
    Ref<RectTransform> rightBg, leftTxt, rightIcon;
    Ref<RectTransform> btnNext;
    /// Called once, by the next button.
    Callback<> onNext;

    static void Describe(Type<TalkUIController>& type);

    /// For the speaker who shows already, these only change the picture and the voice. `soundUrl` may be empty.
    void ShowLeft(const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
    void ShowRight(const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
    void ShowNextBtn();
    void OnClickNext();
    void Hide();
    void Reset();
    void StopSound();

protected:
    void Wake() override;

private:
    struct Side {
        Ref<RectTransform> bubble, panel, icon;
        /// 1 for the left speaker, and -1 for the right one, who is the mirror image.
        float sign;
    };

    Side SideOf(Person person) const;
    void Show(Person person, const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
    Routine PopIn(Side side, std::string infoUrl, std::string soundUrl, bool showIcon);

    Person m_currPersion = Person::None;
    std::string m_currentSound;
    float m_btnNextSc = 1;
};

}  // namespace corallune
