#pragma once

#include "shell/pages/base_view.h"

namespace corallune {

class Graphic;
class RectTransform;

/// A copy of a template in the middle of `canvas`, at scale 1. Null, with the reason in the log, when either is
/// missing.
SceneObject* CreateOnCanvas(std::string_view name, SceneObject* canvas = SceneObject::FindWithTag("Canvas"));

/// Base of the animated popups. One shades the screen, preloads its pictures, and grows or slides in; `Close` plays
/// that backwards and destroys it.
class BasePopUp : public PictureKeeper {
public:
    enum class AnimType { TopToCenter, Scale };

    /// The popup stays hidden until this view has preloaded.
    Ref<BaseView> checkViewLoaded;
    Ref<Graphic> mask;
    /// The body.
    Ref<RectTransform> container;
    AnimType animType = AnimType::Scale;
    /// Controls that take no touches until the popup stands.
    std::vector<Ref<Graphic>> animDisables;
    SceneEvent<> onStartEvent;
    SceneEvent<> onShowEvent;
    SceneEvent<> onCloseEvent;
    /// What the body grows out of and shrinks back into.
    Ref<SceneObject> scaleCenter;

    static void Describe(Type<BasePopUp>& type);

    /// Creates a template under the canvas and returns its `T`, which need not be a popup. A popup opens by itself
    /// once it starts, so its fields can still be set.
    template <class T = BasePopUp>
    static T* Show(std::string_view name, SceneObject* scaleCenter = nullptr) {
        const SceneObject* created = Create(name, scaleCenter);
        return created ? created->Get<T>() : nullptr;
    }

    /// Does nothing the second time. An override with effects of its own asks `IsClosing` first.
    virtual void Close();
    bool IsClosing() const { return m_closing; }

protected:
    /// An override sets `checkViewLoaded` or adds to `preLoadTextures`, and then calls this.
    void Start() override { Run(Open()); }
    /// The pictures are in, and the body is about to appear.
    virtual void OnStart() { onStartEvent(); }
    /// The body stands and takes touches.
    virtual void OnShow() { onShowEvent(); }
    /// Nothing is to be seen any more, and the object is about to be destroyed.
    virtual void OnClose();

    static Routine DelayCallFunc(float delay, Callback<> action) { return CallAfter(delay, std::move(action)); }

private:
    static SceneObject* Create(std::string_view name, SceneObject* scaleCenter);
    void PreLoadComplete() final { Run(Appear()); }
    Routine Open();
    Routine Appear();
    Routine _Close();
    void SetControlsTouchable(bool touchable);

    Vec3 m_ContainerPos;
    bool m_closing = false;
};
ENUM_NAMES(BasePopUp::AnimType, TopToCenter, Scale);

}  // namespace corallune
