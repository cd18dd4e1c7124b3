/*
 * Keeps the check points in two lists, open and covered, and moves them across as strokes pass, so
 * that Progress is a mere ratio of counts. Drawing converts screen points to local ones and gives
 * each move to LerpDraw, which spaces dabs along it by Step, and Dab moves the points in reach.
 * RefreshBrush derives that step from the pen and has to be called again when the pen or its scale
 * changes.
 */
#include "interaction/paint/paint_complete_checker.h"

namespace corallune {

REGISTER_COMPONENT(PaintCompleteChecker);

void PaintCompleteChecker::Describe(Type<PaintCompleteChecker>& type) {
    type.Field("checkData", &PaintCompleteChecker::checkData);
    type.Field("canResetData", &PaintCompleteChecker::canResetData);
    type.Field("painter", &PaintCompleteChecker::m_painter).MayNameItsOwn();
    type.Field("BrushScale", &PaintCompleteChecker::m_brushScale).Positive();
    type.Handler("Reset", &PaintCompleteChecker::Reset);
    type.Handler("RefreshBrush", &PaintCompleteChecker::RefreshBrush);
}

void PaintCompleteChecker::Start() {
    if (!m_painter) m_painter = Get<RenderTexturePainter>();
    Reset();
}

void PaintCompleteChecker::SetBrushScale(float scale) {
    m_brushScale = scale;
    RefreshBrush();
}

float PaintCompleteChecker::Progress() const {
    // With 200 points and 50 still open this gives 0.75; the test for 0 avoids a division by zero.
    return m_totalCount == 0 ? 1 : 1 - static_cast<float>(m_checkPoints->size()) / m_totalCount;
}

void PaintCompleteChecker::Reset() {
    if (checkData) {
        Points& all = checkData->checkPoints;
        m_totalCount = static_cast<int>(all.size());
        // The second form is an aliasing pointer: it points at the asset's list and shares
        // ownership of the asset, which thus lives as long as the list is in use.
        m_checkPoints = canResetData ? std::make_shared<Points>(all) : std::shared_ptr<Points>(checkData, &all);
        m_removePoints.clear();
        m_removePoints.reserve(all.size());
    }
    RefreshBrush();
}

void PaintCompleteChecker::RefreshBrush() {
    if (!m_painter || !m_painter->penTex) return;
    // A pen of 100 pixels at 100 pixels per unit, with both scales 1, gives 0.5 units, half its
    // width.
    m_lerpSize = m_brushScale * m_painter->brushScale * m_painter->penTex->Size() / (2 * m_painter->pixelsPerUnit);
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, const Camera* camera, bool isReverse) {
    const Vec2 current = LocalPointAt(screenPos, camera);
    // Only a stroke in progress is joined up; otherwise a line would run from the end of the last
    // stroke to this point.
    if (m_isDown && current != m_prevMousePosition) LerpDraw(current, m_prevMousePosition, isReverse);
    m_isDown = true;
    m_prevMousePosition = current;
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, const Camera* camera, bool isReverse) {
    Dab(LocalPointAt(screenPos, camera), isReverse);
}

std::optional<std::map<std::string, Rect>> PaintCompleteChecker::GetGridsDic() const {
    if (!checkData) return {};
    std::map<std::string, Rect> cells;
    for (Vec2 point : checkData->checkPoints) {
        // Points with equal coordinates share a key and so a cell. A gridSize of 50 makes a cell
        // 0.5 units wide.
        cells[fmt::format("{}+{}", point.x, point.y)] = Rect::Around(point, checkData->gridSize / 100.f);
    }
    return cells;
}

Vec2 PaintCompleteChecker::LocalPointAt(Vec2 screenPos, const Camera* camera) const {
    return Object().ToLocal().Point(WorldPointAt(screenPos, camera));
}

void PaintCompleteChecker::LerpDraw(Vec2 current, Vec2 prev, bool isReverse) {
    // A tool may have brought the painter its pen since the start.
    if (!(Step() > 0)) RefreshBrush();
    const float step = Step();
    // Negated so that NaN is refused along with 0 and below.
    if (!(step > 0)) {
        if (!std::exchange(m_reportedNoStep, true)) Log::Warning("{} has no pen to measure with", Path());
        return;
    }
    const float length = glm::distance(prev, current);
    // However fine the pen, one move takes no more dabs than this, so that no frame is spent on a single stroke.
    constexpr float MOST_DABS = 1024;
    const float spacing = std::max(step, length / MOST_DABS);
    // For a length of 1 and a spacing of 0.4 the dabs fall at 0, 0.4 and 0.8; the end point is
    // left to the next move, which begins there.
    for (int dab = 0; dab * spacing < length; ++dab) Dab(Lerp(prev, current, dab * spacing / length), isReverse);
}

void PaintCompleteChecker::Dab(Vec2 center, bool isReverse) {
    Points& from = isReverse ? m_removePoints : *m_checkPoints;
    Points& to = isReverse ? *m_checkPoints : m_removePoints;
    // More than half a step, so dabs one step apart overlap and leave no gap along the line.
    const float radius = 0.75f * Step();
    std::erase_if(from, [&](Vec2 point) {
        const bool reached = glm::distance(point, center) < radius;
        // Copied over in the pass that erases it, so the two lists together keep their number of
        // points.
        if (reached) to.push_back(point);
        return reached;
    });
}

}  // namespace corallune
