/*
 * Finds, copies, reparents and messages scene objects, handing changes to the tree itself to the
 * world's Hierarchy. Creating, copying and adding share one order: make the object or component,
 * fill it in, and only then let it Enter the world. Searches that start at the roots walk active
 * objects alone, while lookups below a given object see inactive ones too. Reparenting reads the
 * old world placement before the move and restores it afterwards.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/hierarchy.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

Hierarchy& TheHierarchy() {
    return World::Get<Hierarchy>();
}

// Depth first: an object is tried before its children, and siblings in list order. An inactive
// object is skipped with all below it, as nothing beneath it can be active.
template <class Matches>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, const Matches& matches) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (SceneObject* below = FirstActive(object->Children(), matches)) return below;
    }
    return nullptr;
}

// Matches from the last name upwards: for "Tray/Slot" the object must be called "Slot" and its
// parent must match "Tray". Without a slash, `slash + 1` wraps round to 0, so the whole text is
// compared. A slash at the very start, as in "/Canvas", demands an object without a parent.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (path.substr(slash + 1) != object.name) return false;
    if (slash == std::string_view::npos) return true;
    if (slash == 0) return !object.Parent();
    return object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

class Copier : public Twins {
public:
    // Records a twin for each object and component of the subtree before any field is copied.
    // CopyFields relies on this, since a field may refer to something that comes later in the
    // walk.
    SceneObject& CopyStructure(const SceneObject& original, SceneObject* parent) {
        SceneObject& twin = TheHierarchy().MakeObject(original.name, parent);
        m_twins[&original] = &twin;
        twin.tag = original.tag;
        twin.layer = original.layer;
        twin.SetActive(original.IsActiveSelf());
        twin.SetLocalPosition(original.LocalPosition());
        twin.SetLocalAngles(original.LocalAngles());
        twin.SetLocalScale(original.LocalScale());
        for (const Component* component : original.Components()) {
            m_twins[component] = &TheHierarchy().MakeComponent(twin, component->GetType());
            m_components.push_back(component);
        }
        for (const SceneObject* child : original.Children()) CopyStructure(*child, &twin);
        return twin;
    }

    void CopyFields() const {
        for (const Component* original : m_components) {
            // `dynamic_cast<void*>` gives the address of the complete object, whatever class it
            // is, and the type's field table works from that address.
            original->GetType().CopyFields(dynamic_cast<void*>(m_twins.at(original)),
                                           dynamic_cast<const void*>(original), *this);
        }
    }

    // A reference to something outside the copied subtree has no twin and keeps its target; null
    // likewise stays null.
    Tracked* Of(Tracked* original) const override {
        const auto found = m_twins.find(original);
        return found == m_twins.end() ? original : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> m_twins;
    std::vector<const Component*> m_components;
};

}  // namespace

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    // Made without a parent first, so that the parent's layer is in place before Enter puts the
    // object below it.
    SceneObject& object = TheHierarchy().MakeObject(std::move(name), nullptr);
    if (parent) object.layer = parent->layer;
    TheHierarchy().Enter({&object}, parent);
    return object;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    return FirstActive(Roots(), [&](const SceneObject& object) { return PathEndsWith(object, nameOrPath); });
}

SceneObject& SceneObject::Named(std::string_view nameOrPath) {
    if (SceneObject* found = Find(nameOrPath)) return *found;
    throw std::runtime_error(fmt::format("there is no active object \"{}\"", nameOrPath));
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FirstActive(Roots(), [&](const SceneObject& object) { return object.tag == tag; });
}

const std::vector<SceneObject*>& SceneObject::Roots() {
    return TheHierarchy().Roots();
}

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Handler("SetActive", &SceneObject::SetActive);
    type.Handler("Destroy", &SceneObject::Destroy);
    // A second handler of the same name takes no argument: a pointer to `Destroy(float)` doesn't
    // carry its default delay.
    type.Handler("Destroy", &SceneObject::DestroyAtFrameEnd);
}

std::string SceneObject::Path() const {
    return (m_parent ? m_parent->Path() : "") + "/" + name;
}

// Structure first, then fields, then entry, so the twin enters with its fields complete. Entering
// last also keeps it out of the child lists being walked, even when `parent` lies inside this
// object.
SceneObject& SceneObject::Copy(SceneObject* parent) const {
    Copier copier;
    SceneObject& twin = copier.CopyStructure(*this, nullptr);
    copier.CopyFields();
    TheHierarchy().Enter({&twin}, parent);
    return twin;
}

void SceneObject::Destroy(float delay) {
    TheHierarchy().DestroyAtFrameEnd({this, &SceneObject::DestroyNow}, delay);
}

void SceneObject::DestroyNow() {
    TheHierarchy().Destroy({this});
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    m_kept = true;
}

void SceneObject::SetActive(bool active) {
    // `std::exchange` hands back the old flag, so Refresh runs only on a real change.
    if (std::exchange(m_activeSelf, active) != active) TheHierarchy().Refresh(*this);
}

SceneObject& SceneObject::Child(std::string_view path) const {
    if (SceneObject* found = FindChild(path)) return *found;
    throw std::runtime_error(fmt::format("{} has no child \"{}\"", Path(), path));
}

// Siblings may share a name. For "A/B" with two children called "A", the second is searched when
// the first has no "B" below it.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : m_children) {
        if (child->name != path.substr(0, slash)) continue;
        if (SceneObject* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Climbs to the root, so a null ancestor gives false.
bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_parent || m_dying) return;
    if (parent && parent->IsWithin(this)) throw std::invalid_argument(Path() + " can't be put inside itself");
    if (parent && parent->m_dying) return;

    // Read before the move, because world values depend on the parents above.
    const Vec3 position = Position(), angles = Angles(), scale = Scale();
    TheHierarchy().Move(*this, parent);
    if (keep == Keep::World) {
        // Divides out the new parent's scale: a world scale of 6 under a parent of scale 2 becomes
        // a local 3. On an axis where the parent's scale is 0 no local value could restore it, so
        // the old local one stays.
        const Vec3 above = parent ? parent->Scale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            if (above[axis] != 0) m_scale[axis] = scale[axis] / above[axis];
        }
        SetPosition(position);
        SetAngles(angles);
    }
    TheHierarchy().Announce(*this);
}

// Gives the number of siblings when this object isn't in the list.
int SceneObject::SiblingIndex() const {
    const auto& siblings = TheHierarchy().Siblings(*this);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index is the place after removal, and is clamped to the shortened list: of 4 siblings 3
// remain, so 9 becomes 3, the last place, and -1 becomes 0.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = TheHierarchy().Siblings(*this);
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++TheHierarchy().version;
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& SceneObject::Add(const TypeInfo& type, const std::function<void(Component&)>& setUp) {
    if (m_dying) throw std::runtime_error(Path() + " is destroyed and can't take a " + type.name);
    // What the type needs is added first, and each of those enters before this component is made.
    // `setUp` runs between making and entering, so that waking sees its values.
    for (const TypeInfo* needed : MissingNeeds(*this, type)) Add(*needed, {});
    Component& component = TheHierarchy().MakeComponent(*this, type);
    if (setUp) setUp(component);
    TheHierarchy().Enter(component);
    return component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + ClassName(type));
}

bool SceneObject::Deliver(std::string_view message, std::span<const Argument> arguments) {
    // A snapshot that needs no allocation, since drags send messages in every frame.
    constexpr std::size_t USUAL = 16;
    // Up to 16 components fit in `few`, and `many` stays empty; with 20, `many` holds all 20.
    std::array<Component*, USUAL> few{};
    std::vector<Component*> many(m_components.size() > USUAL ? m_components.size() : 0);
    const std::span receivers(many.empty() ? few.data() : many.data(), m_components.size());
    std::copy(m_components.begin(), m_components.end(), receivers.begin());

    bool received = false;
    for (Component* receiver : receivers) {
        // Tested anew before each call, since a handler may deactivate the object or destroy a
        // component further on. `|=` doesn't short-circuit, so later components are called even
        // after one has received the message.
        if (m_active && receiver->IsAlive()) received |= CallByName(*receiver, message, arguments);
    }
    return received;
}

}  // namespace corallune
