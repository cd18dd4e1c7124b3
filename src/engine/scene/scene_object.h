#pragma once

#include "engine/scene/type.h"

namespace corallune {

class Component;

/// What stays the same when a scene object gets another parent.
enum class Keep { World, Local };

/// A named place in the hierarchy that holds components. The world owns it; keep a `Ref` to it.
/// A plain pointer stays safe to follow until the end of the frame.
class SceneObject final : public Tracked {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// An active object by its name anywhere ("Tray"), by the end of its path ("Tray/Slot") or by its whole path
    /// ("/Canvas/Tray").
    static SceneObject* Find(std::string_view nameOrPath);
    /// As `Find`, but throws when there is none.
    static SceneObject& Named(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static const std::vector<SceneObject*>& Roots();
    static void Describe(Type<SceneObject>& type);

    std::string name, tag;
    int layer = 0;

    std::string Path() const override;

    /// A twin of this object and all below it, with the same local placement, as the last child of `parent`.
    /// Declared fields are copied, and references among them point into the copy.
    SceneObject& Copy(SceneObject* parent) const;
    /// At the end of the frame, or of the first frame `delay` seconds of game time from now.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Moves it to the top level, where loading a scene leaves it alone.
    void KeepAcrossScenes();

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it and all above it are active.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    SceneObject* Parent() const { return m_parent; }
    /// Copy the list before a walk that may change it.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// These throw when there is no such child.
    SceneObject& Child(int index) const { return *m_children.at(index); }
    SceneObject& Child(std::string_view path) const;
    /// By a path of names below this object, active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject* ancestor) const;
    /// It becomes the last child, unless `parent` is its parent already.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Angles are in degrees, anticlockwise about z. A setter that takes a `Vec2` leaves z alone.
    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_position.z)); }
    Vec3 LocalAngles() const { return m_angles; }
    void SetLocalAngles(Vec3 angles);
    float LocalAngle() const { return m_angles.z; }
    void SetLocalAngle(float angle) { SetLocalAngles({m_angles.x, m_angles.y, angle}); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return ToWorld().origin; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 Angles() const;
    void SetAngles(Vec3 angles);
    float Angle() const { return Angles().z; }
    void SetAngle(float angle) { SetAngles(Vec3(Vec2(Angles()), angle)); }
    /// The product of the scales down to this object.
    Vec3 Scale() const;
    const Affine& ToWorld() const {
        if (m_moved) Place();
        return m_toWorld;
    }
    Affine ToLocal() const { return ToWorld().Inverse(); }

    /// The new component wakes inside this call if the object is active; `setUp` can set its fields before that.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>(), {}));
    }
    template <class T, class SetUp>
    T& Add(SetUp setUp) {
        return static_cast<T&>(Add(TypeOf<T>(), [&](Component& added) { setUp(static_cast<T&>(added)); }));
    }
    Component& Add(const TypeInfo& type, const std::function<void(Component&)>& setUp);
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// `T` is a component class or any interface that components implement.
    template <class T>
    T* Get() const {
        for (Component* component : m_components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Need() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    /// On this object or the nearest above it, active or not.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetAbove<T>();
    }
    /// On this object or below it, in hierarchy order.
    template <class T>
    T* GetBelow(bool inactiveToo = false) const {
        const std::vector<T*> all = GetAllBelow<T>(inactiveToo);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetAllBelow(bool inactiveToo = false) const {
        std::vector<T*> all;
        Collect(all, inactiveToo);
        return all;
    }
    /// Every one in the world, in hierarchy order.
    template <class T>
    static std::vector<T*> FindAll(bool inactiveToo = false) {
        std::vector<T*> all;
        for (const SceneObject* root : Roots()) {
            if (inactiveToo || root->m_activeSelf) root->Collect(all, inactiveToo);
        }
        return all;
    }
    const std::vector<Component*>& Components() const { return m_components; }

    /// Calls the handler of this name on each component that has one that fits, enabled or not, and tells whether
    /// any had. An inactive object gets no messages.
    template <class... Args>
    bool Send(std::string_view message, const Args&... args) {
        const std::array<Argument, sizeof...(Args)> arguments{Argument(args)...};
        return Deliver(message, arguments);
    }

    ~SceneObject() override;

private:
    friend class Component;
    friend class Hierarchy;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& all, bool inactiveToo) const {
        for (Component* component : m_components) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        for (const SceneObject* child : m_children) {
            if (inactiveToo || child->m_activeSelf) child->Collect(all, inactiveToo);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    bool Deliver(std::string_view message, std::span<const Argument> arguments);
    void DestroyAtFrameEnd() { Destroy(); }
    void MarkMoved();
    void Place() const;

    Vec3 m_position, m_angles, m_scale{1, 1, 1};
    mutable Affine m_toWorld;
    mutable bool m_moved = true;
    bool m_activeSelf = true, m_active = false, m_kept = false, m_dying = false;
    /// False while a loader or a copy is still putting it together.
    bool m_inWorld = false;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<Component*> m_components;
};

}  // namespace corallune
