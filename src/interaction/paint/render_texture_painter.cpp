/*
 * Owns the render texture that is painted on, a quad with the material that shows it, and the
 * material of the pen. Init builds them in a fixed order and gives the canvas its first content,
 * and Dispose takes them down. The paint type and the eraser flag choose the blend factors, first
 * when the materials are created and later in SetIsErase. The setters store a value and pass it on
 * to the material or quad if there is one, so they can also be called before Init.
 */
#include "interaction/paint/render_texture_painter.h"

#include "engine/render/immediate_draw.h"
#include "engine/render/mesh_renderer.h"

// The canvas and its materials. The strokes are in render_texture_painter_strokes.cpp.
namespace corallune {
namespace {

using Painter = RenderTexturePainter;
using enum BlendFactor;

const ShaderProperty ALPHA("_Alpha");
const ShaderProperty SOURCE_TEXTURE("_SourceTex");
const ShaderProperty RENDER_TEXTURE("_RenderTex");
const ShaderProperty MASK_TEXTURE("_MaskTex");
const ShaderProperty IS_CANVAS("_IsCanvas");
const ShaderProperty UNCOVERS("_Uncovers");

}  // namespace

REGISTER_COMPONENT(RenderTexturePainter);

void Painter::PenMatProperty::Describe(Type<PenMatProperty>& type) {
    type.Field("blendMode", &PenMatProperty::blendMode);
    type.Field("cutoff", &PenMatProperty::cutoff);
}

void Painter::Describe(Type<Painter>& type) {
    type.Field("sortingLayerName", &Painter::m_SortingLayerName);
    type.Field("sortingOrder", &Painter::m_SortingOrder).Range(-Limits::SORTING_ORDER, Limits::SORTING_ORDER);
    type.Field("useSourceTexSize", &Painter::useSourceTexSize);
    type.Field("canvasWidth", &Painter::canvasWidth, &Painter::SetCanvasWidth).Range(1, 4096);
    type.Field("canvasHeight", &Painter::canvasHeight, &Painter::SetCanvasHeight).Range(1, 4096);
    type.Field("pixelsPerUnit", &Painter::pixelsPerUnit).Range(1, Limits::PIXELS);
    type.Field("canvasColor", &Painter::m_canvasColor);
    type.Field("paintType", &Painter::paintType);
    type.Field("useVectorGraphic", &Painter::useVectorGraphic);
    type.Field("penTex", &Painter::penTex);
    type.Field("sourceTexture", &Painter::m_sourceTex);
    type.Field("maskTexture", &Painter::m_maskTex);
    type.Field("paintShader", &Painter::paintShader);
    type.Field("scribbleShader", &Painter::scribbleShader);
    type.Field("penColor", &Painter::penColor);
    type.Field("brushScale", &Painter::brushScale).Positive();
    // The step between two stamps, as a share of the pen: at 0 or below a stroke would never move on.
    type.Field("drawLerpDamp", &Painter::drawLerpDamp).Positive();
    type.Field("isErase", &Painter::m_isEraser);
    type.Field("paintColorful", &Painter::paintColorful);
    type.Field("colorChangeRate", &Painter::colorChangeRate);
    type.Field("isAutoInit", &Painter::isAutoInit);
    type.Field("isAutoDestroy", &Painter::isAutoDestroy);
    type.Field("isShowSource", &Painter::isShowSource);
    type.Field("drawLinePenMatProperty", &Painter::drawLinePenMatProperty);
    type.Field("drawColorfulLinePenMatProperty", &Painter::drawColorfulLinePenMatProperty);
    type.Handler("Init", &Painter::Init);
    type.Handler("ResetCanvas", &Painter::ResetCanvas);
    type.Handler("ClearCanvas", &Painter::ClearCanvas);
    type.Handler("FillCanvas", &Painter::FillCanvas);
    type.Handler("ShowScribbleComplete", &Painter::ShowScribbleComplete);
}

void Painter::Start() {
    if (isAutoInit) Init();
}

void Painter::OnDestroy() {
    // With isAutoDestroy off, releasing the texture is left to a call of Dispose.
    if (isAutoDestroy) Dispose();
}

void Painter::Init() {
    if (isInited()) return;
    if (!paintShader) paintShader = Resources::Load<Shader>("paint.frag");
    if (!scribbleShader) scribbleShader = Resources::Load<Shader>("scribble.frag");
    // Settled before the texture is made, as both the texture and the quad take their size from
    // these fields.
    if (useSourceTexSize && m_sourceTex) {
        m_canvasWidth = m_sourceTex->Width();
        m_canvasHeight = m_sourceTex->Height();
    }
    m_rt = Texture::Target(m_canvasWidth, m_canvasHeight);
    // Needs m_rt, which it binds, and has to precede CreatePenMat, which may set the alpha of
    // m_canvasColor to 0 or 1; in the other order the canvas tint would take on that alpha.
    m_canvasMat = CreateCanvasMat();
    m_canvasMat->SetTexture(MASK_TEXTURE, m_maskTex);
    CreateQuad(m_canvasMat);
    m_penMat = CreatePenMat();
    m_penMat->SetFloat(UNCOVERS, paintType == PaintType::Scribble);
    if (isShowSource) {
        FillCanvas();
    } else {
        ResetCanvas();
    }
}

void Painter::Dispose() {
    if (m_rt) m_rt->Release();
    // With this null, ClearTo and FillCanvas do nothing and Resize only stores the size.
    m_rt = nullptr;
    m_canvasMat = m_penMat = nullptr;
    // Removed at once, since an Init that follows directly asks for the renderer with GetOrAdd.
    if (auto* quad = Get<MeshRenderer>()) quad->DestroyNow();
}

// The blend adds the source times src to the target times dst. With SrcAlpha and OneMinusSrcAlpha
// a source of alpha 0.25 adds a quarter of itself and keeps three quarters of what is there.
Asset<Material> Painter::CreateMat(Asset<Shader> shader, Color color, BlendFactor src, BlendFactor dst, float alpha,
                                   float cutoff) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetBlend(src, dst);
    material->SetTint(color);
    material->SetFloat(Cutoff, cutoff);
    material->SetFloat(ALPHA, alpha);
    return material;
}

Asset<Material> Painter::CreateCanvasMat() {
    if (paintType == PaintType::Scribble) {
        auto material = CreateMat(scribbleShader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, 0.02f);
        material->SetTexture(SOURCE_TEXTURE, m_sourceTex);
        // Scribble hands the canvas over as an input beside the source picture, not as the main
        // texture as below.
        material->SetTexture(RENDER_TEXTURE, m_rt);
        return material;
    }
    // A white tint leaves the lines in their own colours. It overwrites the colour that was set,
    // not just the material's tint.
    if (DrawsLines()) m_canvasColor = Color::White();
    // The line types use One because the colours on their canvas are already multiplied by alpha;
    // SrcAlpha would darken soft edges a second time.
    auto material = DrawsLines() ? CreateMat(paintShader, m_canvasColor, One, OneMinusSrcAlpha, 1, 0)
                                 : CreateMat(paintShader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, 0.02f);
    material->SetMainTexture(m_rt);
    material->SetFloat(IS_CANVAS, 1);
    return material;
}

Asset<Material> Painter::CreatePenMat() {
    // Tested before the paint type, so erasing overrides it. With a source factor of Zero the pen
    // adds no colour and only thins out the target: a pen alpha of 0.25 leaves 0.75 of it, an
    // alpha of 1 leaves nothing.
    if (m_isEraser) {
        m_canvasColor.a = 1;
        return CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, 0.01f);
    }
    if (DrawsLines()) return CreateMat(paintShader, penColor, One, OneMinusSrcAlpha, penColor.a, 1);
    if (paintType == PaintType::None) return CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, 0.01f);
    // The blend below adds the pen to a target that is kept whole, so overlapping stamps build up;
    // two of alpha 0.25 on an empty canvas come to 0.5. The canvas colour goes to alpha 0 to match
    // a canvas that starts out transparent.
    m_canvasColor.a = 0;
    return CreateMat(paintShader, penColor, SrcAlpha, One, 1, 0.01f);
}

void Painter::CreateQuad(Asset<Material> material) {
    // Runs again after a resize, so an existing renderer is reused and only its mesh and settings
    // are replaced.
    auto& quad = Object().GetOrAdd<MeshRenderer>();
    quad.mesh = std::make_shared<Mesh>();
    // Centred on the object's origin: 512 pixels at 100 pixels per unit make 5.12 units.
    quad.mesh->AddQuad(Rect::Around({}, CanvasSize() / pixelsPerUnit));
    quad.material = std::move(material);
    quad.sortingLayer = m_SortingLayerName;
    quad.sortingOrder = m_SortingOrder;
}

void Painter::SetIsErase(bool erase) {
    m_isEraser = erase;
    // Before Init the flag alone is enough, because CreatePenMat reads it.
    if (!isInited()) return;
    // Begins as the additive case, which holds when none of the branches applies. blendMode is the
    // destination factor only; the source factor is chosen further down.
    PenMatProperty pen{One, 0};
    if (erase) {
        pen.blendMode = OneMinusSrcAlpha;
    } else if (DrawsLines()) {
        pen = paintType == PaintType::DrawLine ? drawLinePenMatProperty : drawColorfulLinePenMatProperty;
    } else if (paintType == PaintType::None) {
        pen.blendMode = SrcAlpha;
    }
    m_penMat->SetFloat(Cutoff, pen.cutoff);
    m_penMat->SetFloat(BlendSrc, static_cast<float>(erase ? Zero : SrcAlpha));
    m_penMat->SetFloat(BlendDst, static_cast<float>(pen.blendMode));
}

void Painter::ResetCanvas() {
    // An eraser needs an opaque canvas to take away from, hence alpha 1. Painting starts from
    // alpha 0, and line drawing from a fully clear canvas without the canvas colour.
    ClearTo(!m_isEraser && DrawsLines() ? Color::Clear() : m_canvasColor.WithAlpha(m_isEraser ? 1 : 0));
}

void Painter::FillCanvas() {
    if (!m_rt || !m_sourceTex) return;
    // Blended onto nothing, so that the copy is multiplied by its alpha like all else on the canvas.
    ImmediateDraw draw(*m_rt);
    draw.Clear(Color::Clear());
    draw.DrawTexture(Rect::Between({}, CanvasSize()), *m_sourceTex);
}

void Painter::ShowScribbleComplete() {
    if (DrawsLines()) return;
    if (m_isEraser) {
        ClearTo(m_canvasColor);
    } else {
        FillCanvas();
    }
}

void Painter::ClearTo(Color color) {
    // Dropped before Init, which puts its own first content on the canvas.
    if (m_rt) ImmediateDraw(*m_rt).Clear(color);
}

void Painter::Resize(int width, int height) {
    // An equal size has to stop here too, since going on would wipe the painting for nothing.
    if (width < 2 || height < 2 || Vec2(width, height) == CanvasSize()) return;
    m_canvasWidth = width;
    m_canvasHeight = height;
    // Without a texture the new size is just stored, for Init to build with.
    if (!m_rt) return;
    // Resized in place, so the canvas material stays bound to the same texture. The quad is
    // derived from the size and has to be rebuilt, and the painting does not survive the reset.
    m_rt->Resize(width, height);
    CreateQuad(m_canvasMat);
    ResetCanvas();
}

void Painter::SetSortingLayerName(std::string name) {
    // CreateQuad reads the layer and the order from the fields, so a value set while there is no
    // quad takes effect later.
    m_SortingLayerName = std::move(name);
    if (auto* quad = Get<MeshRenderer>()) quad->sortingLayer = m_SortingLayerName;
}

void Painter::SetSortingOrder(int order) {
    m_SortingOrder = order;
    if (auto* quad = Get<MeshRenderer>()) quad->sortingOrder = order;
}

void Painter::SetCanvasColor(Color color) {
    m_canvasColor = color;
    if (m_canvasMat) m_canvasMat->SetTint(color);
}

void Painter::SetCanvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    // Goes to the ALPHA property and leaves the tint alone, whereas SetCanvasColor carries its
    // alpha in the tint; the material keeps the two apart.
    if (m_canvasMat) m_canvasMat->SetFloat(ALPHA, alpha);
}

void Painter::SetSourceTexture(Asset<Texture> texture) {
    m_sourceTex = std::move(texture);
    // What FillCanvas copied from the former picture stays on the canvas until it is filled again.
    if (m_canvasMat) m_canvasMat->SetTexture(SOURCE_TEXTURE, m_sourceTex);
}

void Painter::SetMaskTexture(Asset<Texture> texture) {
    m_maskTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture(MASK_TEXTURE, m_maskTex);
}

}  // namespace corallune
