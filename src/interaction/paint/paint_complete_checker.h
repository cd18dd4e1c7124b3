#pragma once

#include <map>
#include <optional>

#include "interaction/paint/render_texture_painter.h"
#include "interaction/paint/scribble_check_data.h"

namespace corallune {

/// Tells how much of a picture has been painted without reading any pixels: it follows the painter's strokes, and
/// counts the check points that the brush has passed.
class PaintCompleteChecker : public Component {
public:
    Asset<ScribbleCheckData> checkData;
    /// Works on a copy of the points. Otherwise covering them uses up the asset's own, for all who share it.
    bool canResetData = false;

    static void Describe(Type<PaintCompleteChecker>& type);

    /// Unless the scene names one, that of the same object.
    const Ref<RenderTexturePainter>& painter() const { return m_painter; }
    float BrushScale() const { return m_brushScale; }
    void SetBrushScale(float scale);
    /// The covered share; 1 when there is nothing to cover.
    float Progress() const;

    /// Starts over from the data.
    void Reset();
    /// Takes the size of the painter's pen as it is now.
    void RefreshBrush();

    /// Continues the stroke; its first point covers nothing. `isReverse` uncovers points.
    void Drawing(Vec2 screenPos, const Camera* camera = nullptr, bool isReverse = false);
    void EndDraw() { m_isDown = false; }
    void ClickDraw(Vec2 screenPos, const Camera* camera = nullptr, bool isReverse = false);

    /// The grid cell of each check point, under "x+y".
    std::optional<std::map<std::string, Rect>> GetGridsDic() const;

protected:
    void Start() override;

private:
    using Points = std::vector<Vec2>;

    Vec2 LocalPointAt(Vec2 screenPos, const Camera* camera) const;
    float Step() const { return std::min(m_lerpSize.x, m_lerpSize.y); }
    void LerpDraw(Vec2 current, Vec2 prev, bool isReverse);
    void Dab(Vec2 center, bool isReverse);

    Ref<RenderTexturePainter> m_painter;
    float m_brushScale = 1;
    bool m_isDown = false;
    Vec2 m_prevMousePosition;
    /// Half the pen's size, in the object's units.
    Vec2 m_lerpSize;
    int m_totalCount = 0;
    /// Those not yet covered, and those covered.
    std::shared_ptr<Points> m_checkPoints = std::make_shared<Points>();
    Points m_removePoints;
    bool m_reportedNoStep = false;
};

}  // namespace corallune
