/*
 * Measures the frame time of a real world that draws a full-screen gradient and a given number of
 * turning discs in an offscreen window. The discs share one sprite, and their places depend only
 * on their number and the frame, so every run has the same work. The result is a median in
 * milliseconds.
 */
#include "busy.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

constexpr PixelSize SCREEN{768, 1024};
constexpr int DISC_SIDE = 64;
constexpr int WARM_UP_FRAMES = 10;
constexpr int TIMED_FRAMES = 40;

Asset<Sprite> Gradient(PixelSize size, Color bottom, Color top, bool disc) {
    Bitmap bitmap(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Sampled at pixel centres: in a bitmap 4 wide, the first column has a share of 0.125.
            const Vec2 share = Vec2(x + 0.5f, y + 0.5f) / Vec2(size.width, size.height);
            // A disc is opaque in the middle and fades to 0 at half its width.
            const float alpha = disc ? 1 - 2 * glm::length(share - 0.5f) : 1;
            bitmap.At(x, y) = Pixel::From(Lerp(bottom, top, share.y).WithAlpha(alpha));
        }
    }
    return Sprite::Whole(Texture::FromBitmap(std::move(bitmap)));
}

SceneObject& Show(const Asset<Sprite>& sprite) {
    SceneObject& object = SceneObject::Create("Sprite");
    object.Add<SpriteRenderer>().sprite = sprite;
    return object;
}

}  // namespace

double TimeBusyFrame(int sprites) {
    const SystemClock clock;
    World world(clock, {});
    Window window({.size = SCREEN, .offscreen = true});
    SceneObject::Create("Camera").Add<Camera>();
    Show(Gradient(SCREEN, Color::Bytes(0, 100, 0), Color::Bytes(135, 206, 235), false));
    const Asset<Sprite> disc = Gradient({DISC_SIDE, DISC_SIDE}, {1, 0, 0}, {1, 1, 0}, true);
    std::vector<SceneObject*> discs;
    discs.reserve(sprites);
    for (int i = 0; i < sprites; ++i) discs.push_back(&Show(disc));

    std::vector<double> times;
    for (int frame = 0; frame < WARM_UP_FRAMES + TIMED_FRAMES; ++frame) {
        const double start = clock.Now();
        window.PollEvents();
        for (int i = 0; i < sprites; ++i) {
            // x runs from 46 to 722 and fromTop from 46 to 978, which leaves 46 at each side. Half
            // the diagonal of a 64-pixel disc is about 45.3, so it fits at any angle.
            const int x = 46 + (i * 97 + frame * 3) % 677, fromTop = 46 + (i * 193 + frame * 2) % 933;
            discs[i]->SetLocalPosition(Vec2(x - SCREEN.width / 2, SCREEN.height / 2 - fromTop) /
                                       Sprite::PIXELS_PER_UNIT);
            discs[i]->SetLocalAngle(-Degrees(i * 0.1f + frame * 0.02f));
        }
        world.Frame();
        // The first ten frames are run but not counted, so one-time costs stay out of the result.
        if (frame >= WARM_UP_FRAMES) times.push_back((clock.Now() - start) * 1000);
    }
    std::sort(times.begin(), times.end());
    // Of 40 sorted times this is the 21st, so a few slow frames hardly move it.
    return times[TIMED_FRAMES / 2];
}

}  // namespace corallune
