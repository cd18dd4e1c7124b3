/*
 * Fits a root canvas to its camera's view and draws the graphics below it. OnLoaded finds the
 * topmost canvas above; without one, this canvas is the root and FitToCamera sets its size, scale
 * and place. Draw takes the graphics from Elements, which gathers them again only when the
 * hierarchy's version has changed, together with the modifiers whose styles apply to them.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer_events.h"

namespace corallune {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

namespace {

/// Until a scene's camera has woken, canvases lie where the usual one will want them.
constexpr float USUAL_CAMERA_Z = -10;

}  // namespace

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceHeight", &CanvasScaler::referenceHeight).Positive().Range(0, Limits::LENGTH);
}

Canvas::Canvas() {
    sortingLayer = "UI";
    World::Get<Canvases>().Add(*this);
    World::Get<PointerEvents>();
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Extends<Renderer>();
    type.Needs<RectTransform>();
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
}

Camera* Canvas::ViewCamera() const {
    if (m_root) return m_root->ViewCamera();
    return camera ? camera : Camera::Main();
}

Vec2 Canvas::ScreenToWorld(const Canvas* canvas, Vec2 screenPoint) {
    const Rect view = Camera::ViewOf(canvas ? canvas->ViewCamera() : Camera::Main().Get());
    // The point becomes a share of the screen, then of the view: x 200 of 800 in a view from -8 to
    // 8 gives -4.
    return view.Min() + screenPoint / Screen::Size() * view.Size();
}

void Canvas::OnLoaded() {
    m_root = nullptr;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        // The walk goes on to the top, so the outermost canvas wins and not the nearest.
        if (Canvas* canvas = above->Get<Canvas>()) m_root = canvas;
    }
    if (IsRoot()) return FitToCamera();
    RectTransform& rect = Need<RectTransform>();
    // A nested canvas may have been a root before; the screen size it had then must no longer rule
    // its rectangle.
    rect.m_screenSize.reset();
    rect.Refresh();
}

void Canvas::FitToCamera() {
    if (!IsRoot()) return;
    const Camera* through = ViewCamera();
    const Rect view = Camera::ViewOf(through);
    const CanvasScaler* scaler = Get<CanvasScaler>();
    const float height = scaler ? scaler->referenceHeight : Screen::HEIGHT;

    RectTransform& rect = Need<RectTransform>();
    if (const Vec2 size = Screen::Size() * (height / Screen::HEIGHT); rect.m_screenSize != size) {
        rect.m_screenSize = size;
        rect.SetPivot({0.5f, 0.5f});
    }
    SceneObject& object = Object();
    // A view 10 units high and a canvas height of 1000 give a scale of 0.01, so the canvas fills
    // the view exactly.
    const Vec3 scale(view.height / height);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    // With no camera, the usual z of -10 and the default distance of 10 put the canvas at z 0.
    const Vec3 position{view.Center(), (through ? through->Object().Position().z : USUAL_CAMERA_Z) + planeDistance};
    if (object.Position() != position) object.SetPosition(position);
}

const std::vector<Canvas::Element>& Canvas::Elements() {
    if (m_gatheredAt != World::HierarchyVersion()) {
        m_gatheredAt = World::HierarchyVersion();
        m_elements.clear();
        m_scopes.clear();
        // Modifiers above this object are opened first, so a nested canvas is still styled by what
        // lies over it.
        Gather(Object(), OpenScopesDownTo(Object().Parent()));
    }
    return m_elements;
}

size_t Canvas::OpenScopes(const SceneObject& object, size_t outer) {
    for (const Component* component : object.Components()) {
        const auto* modifier = dynamic_cast<const GraphicModifier*>(component);
        if (!modifier || !component->IsRunning()) continue;
        m_scopes.push_back({modifier, outer});
        // The size after the push is the new scope's number, counted from 1. Two modifiers on one
        // object under scope 0 become 1 within 0 and 2 within 1, and 2 is returned.
        outer = m_scopes.size();
    }
    return outer;
}

size_t Canvas::OpenScopesDownTo(const SceneObject* object) {
    return object ? OpenScopes(*object, OpenScopesDownTo(object->Parent())) : 0;
}

void Canvas::Gather(const SceneObject& object, size_t scope) {
    scope = OpenScopes(object, scope);
    // An object's own graphics come before its children's, which are therefore drawn over them.
    for (Component* component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->IsRunning()) m_elements.push_back({graphic, scope});
    }
    for (const SceneObject* child : object.Children()) {
        // A child with a canvas of its own is left out with all below it, as that canvas draws
        // them.
        if (child->IsActive() && !child->Get<Canvas>()) Gather(*child, scope);
    }
}

void Canvas::Draw(Batcher& batcher, const Camera& through) {
    if (&through != ViewCamera()) return;
    const std::vector<Element>& elements = Elements();
    // Index 0 is the plain style. An outer scope has a lower number than those within it, so one
    // pass in order finds each outer style ready.
    m_styles.assign(1, {});
    for (const Scope& scope : m_scopes) {
        // A copy, so that the modifier changes this scope's style and not the outer one.
        GraphicStyle style = m_styles[scope.outer];
        scope.modifier->Modify(style);
        m_styles.push_back(style);
    }
    // The root's scale counts even for a nested canvas, since only roots are scaled to the view.
    const float density = batcher.PixelsPerUnit() * (m_root ? *m_root : *this).Object().LocalScale().y;
    for (const auto& [graphic, scope] : elements) {
        const GraphicStyle& style = m_styles[scope];
        const Color tint = style.tint * graphic->Tint();
        if (tint.a <= 0) continue;
        batcher.SetClip(style.clip);
        graphic->Draw(batcher, style.warp * graphic->Object().ToWorld(), {nullptr, graphic->material.get(), tint},
                      density);
    }
}

}  // namespace corallune
