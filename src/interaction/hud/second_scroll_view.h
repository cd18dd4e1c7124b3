#pragma once

#include "engine/ui/rect_transform.h"

namespace corallune {

/// Pops a close button up, and shrinks it away after a click on its `UITouchScale`.
class SecondScrollView : public Component {
public:
    Ref<RectTransform> closeBtn;

    static void Describe(Type<SecondScrollView>& type);

    void CloseBtnAnimation();

protected:
    void Start() override;

private:
    void OnCloseClick();
};

}  // namespace corallune
