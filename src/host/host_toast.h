#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace corallune {

class CanvasGroup;
class Text;

/// Shows short notes one after another, on real time. It takes no touches.
class HostToast : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> label;

    static void Describe(Type<HostToast>& type);

    static void Show(std::string message);

private:
    void Update() override;

    static inline Ref<HostToast> s_current;

    /// The first is the one on show.
    std::deque<std::string> m_messages;
    float m_age = 0;
};

}  // namespace corallune
