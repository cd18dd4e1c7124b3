#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corallune {

/// What the voice-line player needs of the scenes' caption bar.
class CaptionBar : public Component {
public:
    /// Shows the bar on the speaker's side and types `text` over `animationTime` seconds.
    virtual void ShowText(const std::string& text, float animationTime, bool right) = 0;
};

/// A caption is fully typed this long before its voice ends.
constexpr float CAPTION_LEAD = 0.2f;

}  // namespace corallune
