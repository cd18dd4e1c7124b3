#pragma once

#include "engine/render/bitmap.h"

namespace corallune {

/// The picture, in its own pixels whatever the window's size and density: 1024 high, as wide as the window's
/// shape allows, y up from the bottom left.
class Screen {
public:
    static constexpr int HEIGHT = 1024;
    static constexpr int MIN_WIDTH = 576;
    static constexpr int MAX_WIDTH = 768;

    static int Width();
    static int Height() { return HEIGHT; }
    static Vec2 Size() { return Vec2(Width(), HEIGHT); }

    /// Gives the picture the width that suits a window.
    static void FitTo(PixelSize window);
    /// Where the picture lies in a window, in the window's pixels; the rest is bars.
    static Rect PictureIn(PixelSize window);

    /// What the cameras show at this moment. Works with no window too.
    static Bitmap Capture();
    static Bitmap Capture(const Rect& area) { return Capture().Crop(area); }
};

}  // namespace corallune
