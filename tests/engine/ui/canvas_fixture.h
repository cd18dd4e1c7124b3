#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "support/screen_test.h"

namespace corallune {

/// A canvas 768 wide before a black camera.
class CanvasFixture : public ScreenTest {
protected:
    static constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};
    static constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

    /// `children` are the canvas's, indented by four or more.
    void LoadCanvas(const std::string& children) {
        Screen::FitTo({768, 1024});
        LoadScene("- {template: MainCamera, Camera: {background: '#000000'}}\n- template: Canvas\n  children:" +
                  children);
        Step();
    }

    /// In canvas units from the middle of the screen.
    static Spot At(float x, float y) { return {x / 100, y / 100}; }
    static RectTransform& RectOf(std::string_view path) {
        return SceneObject::Find("/Canvas")->FindChild(path)->Need<RectTransform>();
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

}  // namespace corallune
