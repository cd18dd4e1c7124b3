#pragma once

#include "interaction/paint/paint_complete_checker.h"
#include "support/screen_test.h"

namespace corallune {

/// A black screen with flat test pictures: "red", "blue" and "white", 300 x 200, "pen", 100 x 100, and "row", five
/// check points along the x axis, half a unit apart.
class PaintFixture : public ScreenTest {
protected:
    static constexpr Pixel BLANK{0, 0, 0, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

    PaintFixture() {
        AddPicture("red", Bitmap(300, 200, RED));
        AddPicture("blue", Bitmap(300, 200, BLUE));
        AddPicture("white", Bitmap(300, 200, WHITE));
        AddPicture("pen", Bitmap(100, 100, WHITE));
        Resources::AddText("data", "row",
                           "{gridSize: 50, checkPoints: [[-1, 0], [-0.5, 0], [0, 0], [0.5, 0], [1, 0]]}");
    }

    static void AddPicture(const std::string& key, const Bitmap& picture) {
        const std::vector size{std::to_string(picture.Width()), std::to_string(picture.Height())};
        Resources::Add({"texture", key, "", size, picture.EncodePng()});
    }

    void Open(const std::string& yaml) {
        LoadScene("- {template: MainCamera, Camera: {background: '#000000'}}\n" + yaml);
        Step();
    }

    /// One whole stroke through points of the world, of a painter or a checker.
    template <class Target>
    static void Stroke(Target& target, std::initializer_list<Vec2> points) {
        for (Vec2 point : points) target.Drawing(Spot(point).OnScreen());
        target.EndDraw();
    }

    static RenderTexturePainter& Painter(std::string_view name = "Paper") { return Find<RenderTexturePainter>(name); }
    static PaintCompleteChecker& Checker(std::string_view name = "Paper") { return Find<PaintCompleteChecker>(name); }
};

}  // namespace corallune
