/*
 * Builds detached scene objects from parsed nodes. `Make` creates an object, or has `Place` build
 * a template's root, and `Apply` then writes the node's entries: plain properties at once,
 * component fields only queued in `m_settings`. `Finish` reads the queue and checks what depends
 * on complete fields, after which `Enter` can hand the result to the world. `m_origins` records
 * which files brought each object, so that messages can name the right one. Most steps run inside
 * `Attempt`, which stores failures in `m_problems` until `Finish` throws them together.
 */
#include "engine/scene/builder.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/needs.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

// Marks an object whose file gives no layer, until `InheritLayers` replaces it. `ReadLayer`
// refuses negative indices, so no layer that a file names can be mistaken for it.
constexpr int PARENTS_LAYER = -1;

bool IsComponentKey(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

// Parts that the node leaves out stay as in `value`: [5, 6] over (1, 2, 3) gives (5, 6, 3).
Vec3 ReadOver(Vec3 value, const Node& node) {
    ReadPlain(value, node);
    return value;
}

}  // namespace

// Failures stop at the innermost `Attempt`, so a bad entry costs only itself and the entries
// around it are still applied and checked.
template <class Step>
void Builder::Attempt(Step step) {
    constexpr std::size_t MOST_PROBLEMS = 50;
    // From the fiftieth problem on, steps are not even run. The objects may then be incomplete,
    // but `Finish` is sure to throw.
    if (m_problems.size() >= MOST_PROBLEMS) return;
    try {
        step();
    } catch (const std::exception& error) {
        // A template placed several times is built from the same nodes each time, and could repeat
        // the same message for each placing.
        if (std::find(m_problems.begin(), m_problems.end(), error.what()) == m_problems.end())
            m_problems.emplace_back(error.what());
    }
}

// `Enter` empties `m_tops`, so objects that are in the world are not touched here.
Builder::~Builder() {
    if (!m_tops.empty()) World::Get<Hierarchy>().Destroy(m_tops);
}

void Builder::BuildScene(const Node& scene, std::string_view key) {
    // A deque keeps references to its elements valid while it grows at the end. This one, and the
    // scope pointers in `m_settings`, must survive the scopes that placed templates add.
    FileScope& scope = m_scopes.emplace_back();
    for (const Node& node : scene.Items()) Attempt([&] { Make(node, nullptr, scope); });
    if (!key.empty()) CheckNeeds("scene", key, m_tops, scene);
    Finish();
}

// The root and its needs share one `Attempt`: if no root can be made, there is nothing to check
// for needs. `Finish` still runs, since it is what throws.
void Builder::BuildTemplate(const Template& source) {
    Attempt([&] {
        SceneObject* const root = &Make(source.root, nullptr, m_scopes.emplace_back(FileScope{nullptr, source.key}));
        CheckNeeds(Template::ASSET_KIND, source.key, std::span(&root, 1), source.root);
    });
    Finish();
}

void Builder::CheckNeeds(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops,
                         const Node& file) {
    Refuse(kind, key, tops, file, Needs::Stage::Made);
    // Only a pointer to the file's node is kept, so the node must live until `Finish`.
    m_readNeeds.push_back({std::string(kind), std::string(key), {tops.begin(), tops.end()}, &file});
}

std::vector<std::pair<std::string, std::string>> Builder::Lacking(std::string_view kind, std::string_view key,
                                                                  std::span<SceneObject* const> tops,
                                                                  Needs::Stage stage) const {
    std::vector<std::pair<std::string, std::vector<std::string>>> byHolder;
    std::size_t held = 0;
    for (const Need* need : Needs::Unmet(kind, key, tops, stage)) {
        const Needs::Nearest nearest = Needs::NearestTo(*need, tops);
        // Compared with no file, which no origin is: the file whose needs they are is left unnamed.
        const Node none;
        // With nothing along the need's path, its first name may be that of a template whose root goes by another.
        std::string_view first = need->object;
        // "/Hall/Door" and "Hall/Door" both come down to "Hall". Without a slash, the whole name
        // stays.
        first.remove_prefix(first.starts_with('/'));
        first = first.substr(0, first.find('/'));
        const std::string holder = nearest.object  ? nearest.named ? OriginOf(m_origins, nearest.object, none)
                                                                   : ChildrensOrigin(m_origins, nearest.object, none)
                                    : first.empty() ? std::string()
                                                   : FileCalled(m_origins, first, none);
        auto group =
            std::find_if(byHolder.begin(), byHolder.end(), [&](const auto& each) { return each.first == holder; });
        // Named holders go in at the front in the order they turn up, counted by `held`, and the
        // empty one goes to the end. Met in the order "", "a", "b", they end as "a", "b", "".
        if (group == byHolder.end())
            group = byHolder.insert(holder.empty() ? byHolder.end() : byHolder.begin() + held++, {holder, {}});
        group->second.push_back(need->Described());
    }
    std::vector<std::pair<std::string, std::string>> problems;
    for (const auto& [holder, described] : byHolder)
        problems.emplace_back(fmt::format("it lacks {}, which the game needs", Join(described, ", ")), holder);
    return problems;
}

void Builder::Refuse(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops, const Node& file,
                     Needs::Stage stage) {
    // Each problem fails in an `Attempt` of its own, so that one doesn't hide the next.
    for (const auto& [problem, holder] : Lacking(kind, key, tops, stage)) Attempt([&] { file.Fail(problem, holder); });
}

std::vector<SceneObject*> Builder::Enter(SceneObject* parent) {
    // Emptying `m_tops` first takes the objects out of the destructor's reach. Layers are settled
    // before the hierarchy gets them, because entering wakes them; a top without a layer takes the
    // parent's, or 0.
    std::vector<SceneObject*> tops = std::exchange(m_tops, {});
    for (SceneObject* top : tops) InheritLayers(*top, parent ? parent->layer : 0);
    World::Get<Hierarchy>().Enter(tops, parent);
    return tops;
}

// Gives one key for each placing, so a template placed twice is listed twice. Templates placed
// inside others are included, after the one that holds them.
std::vector<std::string> Builder::PlacedTemplates() const {
    std::vector<std::string> keys;
    keys.reserve(m_templates.size());
    for (const Asset<Template>& placed : m_templates) keys.push_back(placed->key);
    return keys;
}

SceneObject& Builder::Make(const Node& node, SceneObject* parent, FileScope& scope) {
    if (!node.IsMap()) node.Fail("expected a scene object, which is a map");
    SceneObject* object = nullptr;
    if (const Node* key = node.Find("template")) {
        object = &Place(*key, parent, scope);
        // `Place` has listed the template's root under `placed`, but this file writes to it too,
        // so it moves to `own`. In both lists, it would get the next placing file twice in
        // `m_origins`.
        std::erase(scope.placed, object);
    } else {
        // A template's root may go without a name, and is then called as its file is.
        const bool isRoot = !scope.templateKey.empty() && scope.own.empty();
        // The key "props/lamp" gives "lamp". A root that does have a "name" gets it from
        // `ApplyEntry` afterwards.
        std::string name = isRoot ? Split(scope.templateKey, '/').back() : node.At("name").Text();
        object = &World::Get<Hierarchy>().MakeObject(std::move(name), parent);
        object->layer = PARENTS_LAYER;
        // The file that made the object comes first; `Place` appends the files that place it, from
        // the inside out.
        m_origins[object].push_back(node.file);

        if (!parent) m_tops.push_back(object);
    }
    // Must come before `Apply`, which makes the children: while `own` is empty, the next object of
    // a template is taken for its root.
    scope.own.push_back(object);
    Apply(node, *object, scope, false);
    return *object;
}

SceneObject& Builder::Place(const Node& key, SceneObject* parent, FileScope& scope) {
    const Asset<Template> source = ReadValue<Asset<Template>>(key);
    if (!source) key.Fail(fmt::format("the template \"{}\" can't be read", key.scalar));
    // Walks outwards through the files being built. If a places b and b places a, the second step
    // finds a; without this the two would recurse without end.
    for (const FileScope* placing = &scope; placing; placing = placing->outer) {
        if (placing->templateKey == source->key) key.Fail(fmt::format("the template \"{}\" places itself", key.scalar));
    }
    // Held because `m_settings` and `m_readNeeds` point into the template's nodes until `Finish`
    // has run.
    m_templates.push_back(source);
    FileScope& inner = m_scopes.emplace_back(FileScope{&scope, source->key});
    SceneObject& object = Make(source->root, parent, inner);
    SceneObject* const made = &object;
    // The placing file's own entries are applied only after this returns, so what they add can't
    // make up for an object or component that the template lacks.
    CheckNeeds(Template::ASSET_KIND, source->key, std::span(&made, 1), source->root);
    // The file that placed the template should have got from it all that it made.
    for (const auto* objects : {&inner.own, &inner.placed}) {
        for (const SceneObject* each : *objects) m_origins[each].push_back(key.file);
    }
    scope.placed.insert(scope.placed.end(), inner.own.begin(), inner.own.end());
    scope.placed.insert(scope.placed.end(), inner.placed.begin(), inner.placed.end());
    return object;
}

void Builder::Apply(const Node& node, SceneObject& object, FileScope& scope, bool isOverride) {
    for (const Node& entry : node.Entries()) {
        // `Make` has dealt with "template" already. In an override it is passed on, and
        // `ApplyEntry` refuses it.
        if (entry.key == "template" && !isOverride) continue;
        Attempt([&] { ApplyEntry(entry, object, scope); });
    }
}

void Builder::ApplyEntry(const Node& entry, SceneObject& object, FileScope& scope) {
    const std::string& key = entry.key;
    if (IsComponentKey(key)) {
        // Called only to refuse a value that is no map, as `Finish` goes through the children
        // unchecked.
        entry.Entries();
        // The component is made now, though its fields wait, so that references from elsewhere can
        // find it.
        m_settings.push_back({&ComponentFor(entry, object), &entry, &scope});
    } else if (key == "name") {
        object.name = entry.Text();
    } else if (key == "tag") {
        object.tag = entry.Text();
    } else if (key == "layer") {
        object.layer = ReadLayer(entry);
    } else if (key == "active") {
        object.SetActive(entry.Bool());
    } else if (key == "position") {
        object.SetLocalPosition(ReadOver(object.LocalPosition(), entry));
    } else if (key == "rotation") {
        // A single number turns about z. A list is read over zero, not over the present angles, so
        // [10, 20] in an override sets z back to 0.
        object.SetLocalAngles(entry.IsScalar() ? Vec3(0, 0, entry.Float()) : ReadOver({}, entry));
    } else if (key == "scale") {
        // Read over 1, so [2, 3] gives (2, 3, 1).
        const Vec3 scale = ReadOver(Vec3(1), entry);
        for (int axis = 0; axis < 3; ++axis) {
            // The comparison is negated so that NaN, which compares false with everything, is
            // refused too.
            if (!(std::abs(scale[axis]) <= Limits::OBJECT_SCALE))
                entry.Fail(fmt::format("\"scale\" must be from {} to {}, not {}", -Limits::OBJECT_SCALE,
                                       Limits::OBJECT_SCALE, scale[axis]));
        }
        object.SetLocalScale(scale);
    } else if (key == "children") {
        for (const Node& child : entry.Items()) Attempt([&] { Make(child, &object, scope); });
    } else if (key == "overrides") {
        for (const Node& change : entry.Entries()) {
            Attempt([&] {
                // "Body/Arm" looks for "Body" among this object's children, then for "Arm" among
                // those of "Body". The change is applied with this file's scope, so its references
                // are resolved from here and not from within the template.
                SceneObject* below = &object;
                for (const std::string& step : Split(change.key, '/'))
                    below = &PickByName(change, below->Children(), step, ChildrensOrigin(m_origins, below, change),
                                        &m_origins);
                Apply(change, *below, scope, true);
            });
        }
    } else {
        entry.Fail(fmt::format("a scene object has no \"{}\"{}, or a component", key,
                               Choices(key, {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                             "children", "template", "overrides"})));
    }
}

Component& Builder::ComponentFor(const Node& entry, SceneObject& object) {
    for (Component* component : object.Components()) {
        // An entry with a known label writes to the existing component, which is how overrides
        // reach a template's components. "Door#left" and "Door#right" are two components of the
        // type "Door".
        if (m_labels[component] == entry.key) return *component;
    }
    const std::string name = entry.key.substr(0, entry.key.find('#'));
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || !type->create) {
        entry.Fail(fmt::format("unknown component \"{}\"{}", name, Choices(name, TypeInfo::RegisteredNames())));
    }
    return AddComponent(object, *type, entry.key);
}

Component& Builder::AddComponent(SceneObject& object, const TypeInfo& type, std::string label) {
    // Needed components come first and are labelled with their plain type name, so a later entry
    // of that name sets their fields instead of adding another.
    for (const TypeInfo* needed : MissingNeeds(object, type)) AddComponent(object, *needed, needed->name);
    Component& component = World::Get<Hierarchy>().MakeComponent(object, type);
    m_labels[&component] = std::move(label);
    return component;
}

void Builder::InheritLayers(SceneObject& object, int layerAbove) {
    // An object's layer is settled before its children's: below layer 3 an unmarked child gets 3,
    // while one with layer 5 keeps it and hands 5 down.
    if (object.layer == PARENTS_LAYER) object.layer = layerAbove;
    for (SceneObject* child : object.Children()) InheritLayers(*child, object.layer);
}

void Builder::Finish() {
    std::unordered_map<const Component*, std::vector<const Node*>> places;
    // Places stand in the order they were applied, a template's before those of the file placing
    // it, so the last one wins.
    for (const Setting& setting : m_settings) places[setting.component].push_back(setting.fields);

    for (const auto& [component, fields, scope] : m_settings) {
        const TypeInfo& type = component->GetType();
        const std::vector<const Node*>& all = places[component];
        // The places that override this one. If a template writes A and B and the placing file
        // writes B, A is read from the template and B only from the file.
        const auto later = std::find(all.begin(), all.end(), fields) + 1;
        const References references(m_tops, *scope, component->Object(), m_origins);
        // Casting to `void*` gives the address of the complete object, which can differ from that
        // of its `Component` base.
        void* whole = dynamic_cast<void*>(component);
        for (const Node& field : fields->children) {
            // An overridden value is not read at all: its asset stays unloaded, and its reference need not hold.
            if (std::any_of(later, all.end(), [&](const Node* place) { return place->Find(field.key); })) continue;
            Attempt([&] { type.ReadField(whole, field, references); });
        }
        // A component that a template should have brought, and that a file placing it only sets fields of, lacks
        // the template's fields.
        if (later == all.end()) {
            // Written by no other file, it is the placing file's to fill in what its template leaves open.
            const SceneObject* object = &component->Object();
            // Reached only at a component's last place, so the checks below run once for it, with
            // all its fields read.
            std::string heldBy = OriginOf(m_origins, object, *all.back());
            if (heldBy.empty()) heldBy = PlacerOf(m_origins, object, *all.back());
            Attempt([&] { type.CheckRequired(*all.back(), all, heldBy); });
            Attempt([&] { type.CheckTogether(whole, all); });
        }
    }
    // Once every component is read, those that depend on the others of their object.
    const Surroundings around{
        [&](const Component& other) -> std::span<const Node* const> {
            // A component that was added only because another needs it may have no entry of its
            // own, and then has no places.
            const auto found = places.find(&other);
            if (found == places.end()) return {};
            return found->second;
        },
        [&](const SceneObject& object, const Node& where) { return OriginOf(m_origins, &object, where); }};
    for (const auto& [component, fields, scope] : m_settings) {
        const std::vector<const Node*>& all = places[component];
        // Lets a component with several places through once, at its last.
        if (fields != all.back()) continue;
        Attempt([&] { component->GetType().CheckAmongOthers(dynamic_cast<const void*>(component), all, around); });
    }
    for (const auto& [kind, key, tops, file] : m_readNeeds) Refuse(kind, key, tops, *file, Needs::Stage::Read);
    // The objects stay in `m_tops` when this throws: `Made` still lists them and the destructor
    // cleans them up.
    if (!m_problems.empty()) throw ContentError(Join(m_problems, "\n"));
}

}  // namespace corallune
