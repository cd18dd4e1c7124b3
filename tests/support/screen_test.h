#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/world_test.h"

namespace corallune {

struct ScreenPoint {
    float x, y;
};

/// Where a test touches or looks: a point of the world, a screen point, or an object's position.
class Spot {
public:
    Spot(float x, float y) : m_point(x, y) {}
    Spot(Vec2 world) : m_point(world) {}
    Spot(Vec3 world) : m_point(world) {}
    Spot(ScreenPoint point) : m_point(point.x, point.y), m_inWorld(false) {}
    Spot(const SceneObject& object) : m_point(object.Position()) {}
    Spot(const Component& component) : Spot(component.Object()) {}

    /// A point of the world needs the main camera.
    Vec2 OnScreen() const;

private:
    Vec2 m_point;
    bool m_inWorld = true;
};

/// A world that is played through the real input queue and looked at through the real renderer. Each gesture
/// returns after the frame that took its last event. Scenes get a camera with `- template: MainCamera`.
class ScreenTest : public WorldTest {
protected:
    void Post(const InputEvent& event);

    void Press(Spot at, int finger = 0) { Post(InputEvent::Down(at.OnScreen(), finger)); }
    /// In even steps, one to a frame.
    void MoveTo(Spot to, int frames = 1, int finger = 0);
    /// Where the finger is.
    void Release(int finger = 0) { Post(InputEvent::Up(PositionOf(finger), finger)); }
    void Tap(Spot at, int finger = 0);
    void Drag(Spot from, Spot to, int frames = 10, int finger = 0);
    /// Down and up again.
    void PressKey(Key key);
    void LoseFocus() { Post(InputEvent::FocusLost()); }

    /// Draws the screen afresh; for many pixels take one `Screen::Capture()`.
    static Pixel PixelAt(Spot at);
    static void SaveShot(const std::string& path) { EXPECT_TRUE(Screen::Capture().SavePng(path)); }

private:
    static Vec2 PositionOf(int finger);
};

/// `EXPECT_THAT(PixelAt({0, 0}), LooksLike({255, 0, 0, 255}))`
testing::Matcher<Pixel> LooksLike(Pixel wanted, int tolerance = 2);
std::ostream& operator<<(std::ostream& out, Pixel pixel);

}  // namespace corallune
