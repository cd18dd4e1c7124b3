/*
 * Turns a drag into one stroke for each area and keeps the open strokes in `m_strokes`.
 * `BeginStroke` switches an area to erasing and puts a temporary painter in front of it, and each
 * drag step sends the same screen point to both. `StampStrokes` then draws the temporary picture
 * into the area and destroys the temporary object. It runs at the end of a drag, on disabling and
 * before a new drag, so no stroke outlives its drag unstamped.
 */
#include "interaction/tools/makeup_tool.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace corallune {
namespace {

/// The area is erased a little narrower than the stroke, so that no gap shows between old and new.
constexpr float ERASED_SHARE = 0.9f;
// Both pens get the same cutoff, so the erased and the painted edge differ only by `ERASED_SHARE`.
constexpr float PEN_CUTOFF = 0.99f;

}  // namespace

REGISTER_COMPONENT(MakeupTool);

void MakeupTool::Describe(Type<MakeupTool>& type) {
    type.Extends<BaseTool>();
    type.Field("painterCanvas", &MakeupTool::painterCanvas).Required();
    type.Field("penTex", &MakeupTool::penTex);
    type.Field("sourceTex", &MakeupTool::sourceTex);
    type.Field("penScale", &MakeupTool::penScale).Positive();
    type.Field("sourceTexPath", &MakeupTool::sourceTexPath);
    type.Field("painterCanvas2", &MakeupTool::painterCanvas2);
    type.Field("sourceTex2", &MakeupTool::sourceTex2);
    type.Field("sourceTexPath2", &MakeupTool::sourceTexPath2);
}

void MakeupTool::OnDragToolBegin() {
    // A drag that was frozen has had no end.
    StampStrokes();
    BaseTool::OnDragToolBegin();
    currentTool = this;
    BeginStroke(*painterCanvas, SourcePicture(sourceTex, sourceTexPath));
    if (painterCanvas2) BeginStroke(*painterCanvas2, SourcePicture(sourceTex2, sourceTexPath2));
    onToolStart();
}

void MakeupTool::BeginStroke(RenderTexturePainter& area, const Asset<Texture>& given) {
    const Asset<Texture> makeup = given ? given : area.sourceTexture();
    // The first stroke on a scribbled area starts from an empty texture of the make-up's size. The
    // make-up itself goes only to the temporary painter then; once the area is initialised, it
    // gets the make-up as its source too.
    const bool startsBlank = makeup && !area.isInited() && area.paintType == RenderTexturePainter::PaintType::Scribble;
    area.SetSourceTexture(startsBlank ? Texture::Target(makeup->Width(), makeup->Height()) : makeup);
    area.Init();
    area.penColor = Color::White();
    area.SetCanvasColor(Color::White());
    area.SetIsErase(true);
    area.penTex = penTex;
    // With a `penScale` of 2 the area is erased at 1.8 while the temporary canvas is painted at 2.
    area.brushScale = penScale * ERASED_SHARE;
    area.penMat()->SetFloat(RenderTexturePainter::Cutoff, PEN_CUTOFF);
    m_strokes.push_back({area, CreateTempPainter(area, makeup)});
}

RenderTexturePainter& MakeupTool::CreateTempPainter(RenderTexturePainter& area, Asset<Texture> makeup) {
    const SceneObject& beneath = area.Object();
    SceneObject& object = SceneObject::Create("temp paint canvas", beneath.Parent());
    object.layer = beneath.layer;
    // Layer and order are copied from the area, so this small step in depth is what sets the two
    // apart.
    object.SetLocalPosition(beneath.LocalPosition() + Vec3(0, 0, -0.0001f));
    object.SetLocalScale(beneath.LocalScale());
    object.SetLocalAngles(beneath.LocalAngles());

    auto& temp = object.Add<RenderTexturePainter>();
    temp.SetSortingLayerName(area.sortingLayerName());
    temp.SetSortingOrder(area.sortingOrder());
    // Keeps the canvas at the area's size, copied below, whatever size the make-up has.
    temp.useSourceTexSize = false;
    temp.SetCanvasWidth(area.canvasWidth());
    temp.SetCanvasHeight(area.canvasHeight());
    temp.pixelsPerUnit = area.pixelsPerUnit;
    temp.paintShader = area.paintShader;
    temp.scribbleShader = area.scribbleShader;
    temp.SetMaskTexture(area.maskTexture());
    temp.SetSourceTexture(std::move(makeup));
    temp.penTex = penTex ? penTex : area.penTex;
    temp.brushScale = penScale;
    temp.Init();
    temp.penMat()->SetFloat(RenderTexturePainter::Cutoff, PEN_CUTOFF);
    // The same mesh gives both canvases the same shape, so the stroke lies over the place where it
    // will be stamped.
    object.Need<MeshRenderer>().mesh = area.Need<MeshRenderer>().mesh;
    return temp;
}

void MakeupTool::OnDragTool() {
    BaseTool::OnDragTool();
    const Vec2 point = BrushPoint(*drager());
    for (const Stroke& stroke : m_strokes) {
        stroke.area->Drawing(point);
        stroke.temp->Drawing(point);
    }
}

void MakeupTool::OnDragToolEnd() {
    BaseTool::OnDragToolEnd();
    StampStrokes();
    onToolEnd();
}

void MakeupTool::OnDisable() {
    // The stroke so far is kept, and `onToolEnd` is not raised.
    BaseTool::OnDisable();
    StampStrokes();
}

void MakeupTool::StampStrokes() {
    const Ref<Camera> camera = Camera::Main();
    // The list is emptied before the loop, so a later call, such as a disabling after the drag's
    // end, finds nothing to stamp twice.
    for (const auto& [area, temp] : std::exchange(m_strokes, {})) {
        if (!temp) continue;
        if (area && camera && temp->isInited()) {
            // `BeginStroke` left the area erasing, and the stamp has to add paint.
            area->SetIsErase(false);
            // The result is source × 1 + destination × 0, so the picture is written as it is and
            // not mixed with what lies beneath.
            temp->canvasMat()->SetBlend(BlendFactor::One, BlendFactor::Zero);
            area->ClickDraw(camera->WorldToScreen(temp->Object().Position()), camera, temp->renderTexture().get(), 1,
                            temp->canvasMat().get());
            area->EndDraw();
        }
        // Also when the area or the camera is gone and nothing could be stamped.
        temp->Object().DestroyNow();
    }
}

}  // namespace corallune
