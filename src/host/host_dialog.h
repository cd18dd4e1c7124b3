#pragma once

#include "engine/scene/component.h"

namespace corallune {

class Text;

/// Something that the host puts over the game until a button is tapped. It outlasts scenes and runs on real time.
class HostDialog : public Component {
public:
    /// Springs open.
    Ref<SceneObject> box;
    std::vector<Ref<Text>> labels;

    static void Describe(Type<HostDialog>& type);

    /// `texts` replace those of the template's first labels. `answer` is called once, with the button's meaning: at
    /// once with no, when the template is damaged, which has refused the page.
    static void Show(std::string_view templateKey, const std::vector<std::string>& texts, Callback<bool> answer);

private:
    void Update() override;
    void Answer(bool yes);

    Callback<bool> m_answer;
    float m_age = 0;
};

/// A new object from one of the host's templates, kept across scenes. Null when it cannot be made, which has refused
/// the page.
SceneObject* CreateHostView(std::string_view templateKey);

}  // namespace corallune
