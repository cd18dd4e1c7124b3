#pragma once

#include "engine/ui/scroll_view.h"

namespace corallune {

/// Makes its object's button scroll a view by a tenth of its range.
class ScrollButtonController : public Component {
public:
    /// `LeftBtn` and `TopBtn` lower the normalised position; the others raise it.
    enum class Direction { LeftBtn, RightBtn, TopBtn, DownBtn };

    Ref<ScrollView> scrollRect;
    Direction direction = Direction::LeftBtn;

    static void Describe(Type<ScrollButtonController>& type);

protected:
    void Start() override;

private:
    void OnClickBtn();
};

ENUM_NAMES(ScrollButtonController::Direction, LeftBtn, RightBtn, TopBtn, DownBtn);

}  // namespace corallune
