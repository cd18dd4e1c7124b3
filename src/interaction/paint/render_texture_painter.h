#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace corallune {

class Camera;

/// A surface to paint on: a render texture, shown on a quad that is centred on this object. It reads no input.
/// Canvas pixels count from the top left, y down.
class RenderTexturePainter : public Component {
public:
    /// `Scribble` uncovers the source picture where the pen passes; the others show the strokes themselves.
    enum class PaintType { Scribble, DrawLine, DrawColorfulLine, None = 100 };

    /// How the pen of a line type blends once eraser mode has been switched off.
    struct PenMatProperty {
        BlendFactor blendMode = BlendFactor::OneMinusSrcAlpha;
        float cutoff = 1;

        static void Describe(Type<PenMatProperty>& type);
    };

    static inline const ShaderProperty Cutoff{"_Cutoff"};
    static inline const ShaderProperty BlendSrc{"_BlendSrc"};
    static inline const ShaderProperty BlendDst{"_BlendDst"};

    /// `Init` takes the canvas's size from the source picture, if there is one.
    bool useSourceTexSize = true;
    /// Canvas pixels to a unit of the object. Sprites are baked at 150.
    float pixelsPerUnit = 100;
    PaintType paintType = PaintType::Scribble;
    /// Strokes are solid lines as wide as the pen picture, not a row of stamps of it.
    bool useVectorGraphic = true;
    Asset<Texture> penTex;
    /// `Init` takes the game's own in place of either that is unset.
    Asset<Shader> paintShader, scribbleShader;
    Color penColor{1, 0, 0, 1};
    float brushScale = 1;
    /// The spacing of stamps, as a share of the pen's smaller side.
    float drawLerpDamp = 0.02f;
    std::vector<Color> paintColorful;
    /// Of `paintColorful`: the colour that the pen is turning into.
    int ColorfulIndex = 1;
    /// Colours a second.
    float colorChangeRate = 1;
    bool isAutoInit = false;
    bool isAutoDestroy = true;
    /// `Init` fills the canvas with the source picture.
    bool isShowSource = false;
    PenMatProperty drawLinePenMatProperty, drawColorfulLinePenMatProperty;

    static void Describe(Type<RenderTexturePainter>& type);
    static Asset<Material> CreateMat(Asset<Shader> shader, Color color, BlendFactor src, BlendFactor dst, float alpha,
                                     float cutoff);

    /// Builds the canvas, unless it stands already.
    void Init();
    /// Takes the canvas down. The settings stay, and `Init` can build another.
    void Dispose();
    bool isInited() const { return m_rt != nullptr; }

    /// Continues the stroke; its first point draws nothing. Without a camera, the main one is meant.
    void Drawing(Vec2 screenPos, const Camera* camera = nullptr, bool drawOutside = false);
    void EndDraw() { m_isDrawing = false; }
    /// One stamp. What is left out is the painter's own.
    void ClickDraw(Vec2 screenPos, const Camera* camera = nullptr, Texture* pen = nullptr, float penScale = 1,
                   const Material* drawMat = nullptr, Texture* rt = nullptr);

    /// Back to blank, or in eraser mode to full.
    void ResetCanvas();
    /// To transparent black.
    void ClearCanvas() { ClearTo(Color::Clear()); }
    /// Shows the whole source picture.
    void FillCanvas();
    void ShowScribbleComplete();

    /// `renderTexture()->Read()` gives the picture of a line type.
    const Asset<Texture>& renderTexture() const { return m_rt; }
    const Asset<Material>& penMat() const { return m_penMat; }
    const Asset<Material>& canvasMat() const { return m_canvasMat; }

    bool isErase() const { return m_isEraser; }
    void SetIsErase(bool erase);
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    Color canvasColor() const { return m_canvasColor; }
    void SetCanvasColor(Color color);
    float canvasAlpha() const { return m_canvasColor.a; }
    void SetCanvasAlpha(float alpha);
    const Asset<Texture>& sourceTexture() const { return m_sourceTex; }
    void SetSourceTexture(Asset<Texture> texture);
    /// Paint shows only where this picture is opaque.
    const Asset<Texture>& maskTexture() const { return m_maskTex; }
    void SetMaskTexture(Asset<Texture> texture);
    /// Less than 2 is ignored. A canvas that stands is wiped.
    int canvasWidth() const { return m_canvasWidth; }
    void SetCanvasWidth(int width) { Resize(width, m_canvasHeight); }
    int canvasHeight() const { return m_canvasHeight; }
    void SetCanvasHeight(int height) { Resize(m_canvasWidth, height); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool DrawsLines() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
    Vec2 CanvasSize() const { return Vec2(m_canvasWidth, m_canvasHeight); }
    Asset<Material> CreateCanvasMat();
    Asset<Material> CreatePenMat();
    void CreateQuad(Asset<Material> material);
    void Resize(int width, int height);
    void ClearTo(Color color);

    Vec2 SpriteHitPoint2UV(Vec2 worldPoint) const;
    Vec2 PixelOf(Vec2 uv) const { return Vec2(uv.x, 1 - uv.y) * CanvasSize(); }
    bool OnCanvas(const Rect& area) const;
    void CycleColor();
    void VectorGraphicDraw(Vec2 current, Vec2 prev, bool drawOutside);
    void LerpDraw(Vec2 current, Vec2 prev, bool drawOutside);

    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    int m_canvasWidth = 512, m_canvasHeight = 512;
    Color m_canvasColor{1, 1, 1, 0};
    Asset<Texture> m_sourceTex, m_maskTex;
    bool m_isEraser = false;

    Asset<Texture> m_rt;
    Asset<Material> m_penMat, m_canvasMat;
    bool m_isDrawing = false;
    Vec2 m_prevMousePosition;
    float m_colorfulTime = 0;
    bool m_reportedNoStep = false;
};

ENUM_NAMES(RenderTexturePainter::PaintType, Scribble, DrawLine, DrawColorfulLine, None);

/// The world point that `camera`, or else the main one, shows at a screen point.
Vec2 WorldPointAt(Vec2 screenPos, const Camera* camera);

}  // namespace corallune
