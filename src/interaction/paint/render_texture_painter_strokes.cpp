/*
 * Turns screen points into paint on the canvas. A point goes from screen to world to the object's
 * local units, then to a share of the canvas and to a pixel. Drawing joins the last pixel to the
 * new one, with a solid line or a row of stamps, until EndDraw breaks the stroke. ClickDraw puts
 * down one stamp and leaves the stroke's state alone.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/immediate_draw.h"
#include "interaction/paint/render_texture_painter.h"

namespace corallune {
namespace {

/// A line's round ends are fans of this many slices, which overlap a little where they close.
constexpr int SLICES = 33;
// In radians: 33 slices make 6.6, just over the full turn of about 6.28. Fewer than 32 would leave
// a gap.
constexpr float SLICE_ANGLE = 0.2f;

/// Rectangles that only touch do not.
bool Intersect(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && a.Max().x > b.x && a.y < b.Max().y && a.Max().y > b.y;
}

}  // namespace

Vec2 WorldPointAt(Vec2 screenPos, const Camera* camera) {
    return camera ? camera->ScreenToWorld(screenPos) : Camera::Main()->ScreenToWorld(screenPos);
}

void RenderTexturePainter::Drawing(Vec2 screenPos, const Camera* camera, bool drawOutside) {
    if (!isInited()) return;
    const Vec2 current = PixelOf(SpriteHitPoint2UV(WorldPointAt(screenPos, camera)));
    const Vec2 prev = m_isDrawing ? m_prevMousePosition : current;
    m_isDrawing = true;
    m_prevMousePosition = current;

    // The colour moves on even while the pointer rests, since this stands before the return for an
    // unmoved point. That return also keeps a zero length away from the division and the normalize
    // in the two draw methods.
    if (paintType == PaintType::DrawColorfulLine) CycleColor();
    if (DrawsLines()) m_penMat->SetTint(penColor);
    if (current == prev) return;
    if (useVectorGraphic) {
        VectorGraphicDraw(current, prev, drawOutside);
    } else {
        LerpDraw(current, prev, drawOutside);
    }
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, const Camera* camera, Texture* pen, float penScale,
                                     const Material* drawMat, Texture* rt) {
    if (!pen) pen = penTex.get();
    if (!isInited() || !pen) return;
    const Vec2 uv = SpriteHitPoint2UV(WorldPointAt(screenPos, camera));
    if (!Rect{0, 0, 1, 1}.Contains(uv)) return;
    m_penMat->SetTint(penColor);
    if (!drawMat) drawMat = m_penMat.get();
    ImmediateDraw(rt ? *rt : *m_rt)
        .DrawTexture(Rect::Around(PixelOf(uv), pen->Size() * penScale), *pen, drawMat, drawMat->Tint());
}

Vec2 RenderTexturePainter::SpriteHitPoint2UV(Vec2 worldPoint) const {
    // With 100 pixels to a unit and a canvas 512 wide, local x 1.28 gives 128 / 512 + 0.5 = 0.75.
    return Vec2(Object().ToLocal().Point(worldPoint)) * pixelsPerUnit / CanvasSize() + 0.5f;
}

bool RenderTexturePainter::OnCanvas(const Rect& area) const {
    return Intersect(area, Rect::Between({}, CanvasSize()));
}

void RenderTexturePainter::CycleColor() {
    const int count = static_cast<int>(paintColorful.size());
    if (count < 2) return;
    if (ColorfulIndex < 0 || ColorfulIndex >= count) ColorfulIndex = 0;
    const float share = Time::Delta() * colorChangeRate;
    // Goes a share of the way that is left, so the colour nears its goal without quite reaching
    // it. At 0.02 a call, over a third of the difference remains when the index moves on after
    // some 50 calls.
    penColor = Lerp(penColor, paintColorful[ColorfulIndex], Clamp01(share));
    m_colorfulTime += share;
    if (m_colorfulTime <= 1) return;
    m_colorfulTime = 0;
    ColorfulIndex = (ColorfulIndex + 1) % count;
}

void RenderTexturePainter::LerpDraw(Vec2 current, Vec2 prev, bool drawOutside) {
    const Vec2 size = penTex ? penTex->Size() * brushScale : Vec2();
    const float step = std::min(size.x, size.y) * drawLerpDamp;
    // Catches NaN as well. With a step of 0 the loop would never end, and a missing pen also gives
    // 0, so the loop can count on penTex.
    if (!(step > 0)) {
        if (!std::exchange(m_reportedNoStep, true)) Log::Warning("{} has no pen or no spacing to stamp with", Path());
        return;
    }
    const float length = glm::distance(prev, current);
    const Color tint = m_penMat->Tint();
    ImmediateDraw draw(*m_rt);
    // The end gets no stamp, as the next segment starts there. A step of 1.28 over a length of 10
    // gives stamps 0 to 7, the last at 8.96.
    for (int stamp = 0; stamp * step < length; ++stamp) {
        const Rect area = Rect::Around(Lerp(prev, current, stamp * step / length), size);
        if (drawOutside || OnCanvas(area)) draw.DrawTexture(area, *penTex, m_penMat.get(), tint);
    }
}

void RenderTexturePainter::VectorGraphicDraw(Vec2 current, Vec2 prev, bool drawOutside) {
    const float radius = penTex ? brushScale * penTex->Width() / 2 : brushScale;
    if (!drawOutside && !OnCanvas({current.x - radius, current.y - radius, radius, radius})) return;
    const auto vertex = [this](Vec2 position) { return Vertex{position, {0.5f, 0.5f}, penColor}; };
    const auto spoke = [radius](int slice) {
        return radius * Vec2(std::sin(slice * SLICE_ANGLE), std::cos(slice * SLICE_ANGLE));
    };

    std::array<Vertex, SLICES * 6> ends;
    auto next = ends.begin();
    for (int slice = 0; slice < SLICES; ++slice) {
        for (Vec2 center : {prev, current}) {
            for (Vec2 offset : {Vec2(), spoke(slice - 1), spoke(slice)}) *next++ = vertex(center + offset);
        }
    }
    const Vec2 along = glm::normalize(current - prev);
    const Vec2 side = Vec2(-along.y, along.x) * radius;
    const std::array body{vertex(prev + side), vertex(prev - side), vertex(current - side), vertex(current + side)};

    ImmediateDraw draw(*m_rt);
    draw.DrawStrip(ends, m_penMat.get());
    draw.DrawQuads(body, m_penMat.get());
}

}  // namespace corallune
