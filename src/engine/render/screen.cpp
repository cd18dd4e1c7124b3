/*
 * Keeps the picture's width, which follows the window's shape while the height stays fixed, and
 * places the picture centred in a window. A capture draws into a temporary render texture and
 * reads it back.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world_static.h"
#include "engine/render/drawing.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

WorldStatic<int> width(Screen::MAX_WIDTH);

int WidthFor(PixelSize window) {
    const double wanted = static_cast<double>(Screen::HEIGHT) * window.width / std::max(window.height, 1);
    return static_cast<int>(std::lround(std::clamp<double>(wanted, Screen::MIN_WIDTH, Screen::MAX_WIDTH)));
}

}  // namespace

int Screen::Width() {
    return width;
}

void Screen::FitTo(PixelSize window) {
    width = WidthFor(window);
}

// A 1920x1080 window gets width 768 and scale min(2.5, 1.055), so the picture is 810x1080 with its
// corner at (555, 0).
Rect Screen::PictureIn(PixelSize window) {
    const Vec2 room(window.width, window.height), picture(WidthFor(window), HEIGHT);
    const Vec2 size = glm::max(glm::round(picture * std::min(room.x / picture.x, room.y / picture.y)), 1.f);
    const Vec2 corner = glm::floor((room - size) / 2.f);
    return Rect::Between(corner, corner + size);
}

Bitmap Screen::Capture() {
    const Asset<Texture> picture = Texture::Target(Width(), HEIGHT);
    World::Get<Drawing>().DrawScreen(picture.get(), Rect::Between({}, Size()));
    return picture->Read();
}

}  // namespace corallune
