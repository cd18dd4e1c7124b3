/*
 * Reads, checks and copies the declared fields of objects through tables of TypeInfo, and keeps
 * the registry that finds a table by class name. Reading an entry looks for its field from the
 * class up through its bases, reads it, and checks the value against the field's limits. Checks on
 * a whole record, such as required fields, come after its entries are read. Faults are raised
 * through the node concerned, so the message can point at its place in the document.
 */
#include "engine/scene/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace corallune {
namespace {

// A static inside a function is built on first use, so registrations that run before main() find
// the map ready whatever order they run in.
std::map<std::string, const TypeInfo& (*)(), std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo& (*)(), std::less<>> registry;
    return registry;
}

// Words the limits for an error message: a positive field with a most of 10 gives "above 0 and at
// most 10".
std::string Limits(const FieldInfo& field) {
    constexpr float NONE = std::numeric_limits<float>::max();
    std::vector<std::string> parts;
    if (field.positive) parts.emplace_back("above 0");
    if (field.least != -NONE && field.most != NONE) {
        parts.push_back(fmt::format("from {} to {}", field.least, field.most));
    } else if (field.least != -NONE) {
        parts.push_back(fmt::format("at least {}", field.least));
    } else if (field.most != NONE) {
        parts.push_back(fmt::format("at most {}", field.most));
    }
    return Join(parts, " and ");
}

/// The numbers of a scalar, a list or a map, each with its own line.
void CheckNumbers(const FieldInfo& field, const Node& node) {
    if (!node.IsScalar()) {
        for (const Node& child : node.children) CheckNumbers(field, child);
        return;
    }
    // What is not a number at all has been refused by the field's codec, or is not one of these numbers.
    const std::optional<float> number = ParseFloat(node.scalar);
    if (!number) return;
    // Written as negations so that NaN, for which each of these comparisons is false, is refused
    // too.
    if ((field.positive && !(*number > 0)) || !(*number >= field.least && *number <= field.most))
        node.Fail(fmt::format("\"{}\" must be {}, not {}", field.name, Limits(field), node.scalar));
}

/// Each name of a scalar, a list or a map, with its own line.
void CheckNames(const FieldInfo& field, const Node& node) {
    if (!node.IsScalar() && !node.IsNull()) {
        for (const Node& child : node.children) CheckNames(field, child);
        return;
    }
    // A null node counts as an empty name, which passes only where the field allows none.
    const std::string& name = node.IsNull() ? std::string() : node.scalar;
    if (name.empty() && field.noneNamed) return;
    if (name.empty()) node.Fail(fmt::format("\"{}\" is empty, and must name a {}", field.name, field.names));
    // Streamed files are looked up by their path under the streaming folder, other names by their
    // kind in the index.
    const bool listed = field.names == FieldInfo::STREAMED
                            ? Resources::SealOf(Files::StreamingFolder() + "/" + name) != nullptr
                            : Resources::Find(field.names, name) != nullptr;
    if (!listed)
        node.Fail(
            fmt::format("\"{}\" names the {} \"{}\", which the index doesn't list", field.name, field.names, name));
}

}  // namespace

// Runs after the field has been read, since `holds` and `reference` look at the object's value and
// not at the document. The count of items applies only to an entry written as a list.
void FieldInfo::Check(const void* object, const Node& entry) const {
    if (positive || least != std::numeric_limits<float>::lowest() || most != std::numeric_limits<float>::max())
        CheckNumbers(*this, entry);
    if (!names.empty()) CheckNames(*this, entry);
    if (holds) holds(object);
    if (entry.IsList() && (entry.children.size() < fewestItems || entry.children.size() > mostItems)) {
        entry.Fail(fewestItems == mostItems
                       ? fmt::format("\"{}\" must list {} items, not {}", name, fewestItems, entry.children.size())
                       : fmt::format("\"{}\" must list from {} to {} items, not {}", name, fewestItems, mostItems,
                                     entry.children.size()));
    }
    if (!other) return;
    const auto [targets, holder] = reference(object);
    for (const Tracked* target : targets) {
        if (!target) continue;
        const auto* component = dynamic_cast<const Component*>(target);
        // A component stands for its object, so naming another component on the holder's own
        // object is refused as well. Null targets are passed over.
        const SceneObject* named = component ? &component->Object() : dynamic_cast<const SceneObject*>(target);
        if (named == &holder->Object())
            entry.Fail(fmt::format("\"{}\" names the object that holds it, {}, and must name another", name,
                                   holder->Object().name));
    }
}

void TypeInfo::ReadField(void* object, const Node& entry, const Resolver& resolver) const {
    std::vector<std::string> known;
    // Climbs from the class to its bases, and the first field of the name wins. `object` must be
    // converted at each step, as a base part may lie at another address. Names passed on the way
    // are kept to suggest in the error.
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const FieldInfo& field : type->fields) {
            if (field.name != entry.key) {
                known.push_back(field.name);
                continue;
            }
            field.read(object, entry, resolver);
            return field.Check(object, entry);
        }
        if (type->base) object = type->toBase(object);
    }
    entry.Fail(fmt::format("{} has no field \"{}\"{}", name, entry.key, Choices(entry.key, known)));
}

// The checks wait until all entries are read: a required field may come last, and the joint rule
// compares values that must all be in place.
void TypeInfo::ReadRecord(void* object, const Node& map, const Resolver& resolver) const {
    for (const Node& entry : map.Entries()) ReadField(object, entry, resolver);
    CheckRequired(map, std::array{&map});
    CheckTogether(object, std::array{&map});
}

// The maps count as one, so a field may be written in any of them. One name out of a `requiredAny`
// group is enough: for {"a", "b"}, writing "b" will do. Messages name the class being checked even
// when a base declares the field.
void TypeInfo::CheckRequired(const Node& where, std::span<const Node* const> maps, std::string_view heldBy) const {
    const auto sets = [&](const std::string& field) { return FieldWritten(maps, field) != nullptr; };
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const std::vector<std::string>& any : type->requiredAny) {
            if (std::none_of(any.begin(), any.end(), sets))
                where.Fail(fmt::format("{} needs its field \"{}\"", name, Join(any, "\" or \"")), heldBy);
        }
        for (const FieldInfo& field : type->fields) {
            if (field.required && !sets(field.name))
                where.Fail(fmt::format("{} needs its field \"{}\"", name, field.name), heldBy);
        }
    }
}

// The class's own rule runs before those of its bases, each on its own part of the object. The
// cast only serves `toBase`, which takes a plain pointer; the rule gets it as const again.
void TypeInfo::CheckTogether(const void* object, std::span<const Node* const> maps) const {
    if (together) together(object, maps);
    if (base) base->CheckTogether(toBase(const_cast<void*>(object)), maps);
}

void TypeInfo::CheckBeside(const Component& component, const Node& where, std::string_view heldBy) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const TypeInfo* wanted : type->beside) {
            const std::vector<Component*>& others = component.Object().Components();
            // A component of a class derived from the wanted one will do.
            if (std::none_of(others.begin(), others.end(),
                             [&](const Component* other) { return other->GetType().IsA(*wanted); }))
                where.Fail(fmt::format("{} needs a {} beside it on its object", name, wanted->name), heldBy);
        }
    }
}

// Later maps override earlier ones, hence the reverse walk. A null value counts as not written:
// with 5 in the first map and null in the second, the 5 is found.
const Node* FieldWritten(std::span<const Node* const> maps, std::string_view name) {
    for (auto map = maps.rbegin(); map != maps.rend(); ++map) {
        if (const Node* field = (*map)->Find(name); field && !field->IsNull()) return field;
    }
    return nullptr;
}

// Base fields are copied first, with both addresses converted to the base part. `twins` lets a
// field's copy turn references towards the copied objects.
void TypeInfo::CopyFields(void* to, const void* from, const Twins& twins) const {
    if (base) base->CopyFields(toBase(to), toBase(const_cast<void*>(from)), twins);
    for (const FieldInfo& field : fields) field.copy(to, from, twins);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    // The registry stores functions, so a type's table is asked for only once its name has been
    // found.
    return found == Registry().end() ? nullptr : &found->second();
}

std::vector<std::string> TypeInfo::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, table] : Registry()) names.push_back(name);
    return names;
}

// Names are compared as ClassName shortens them, so two classes of one name in different anonymous
// namespaces clash here and end the program.
bool TypeInfo::Register(const std::type_info& type, const TypeInfo& (*table)()) {
    if (Registry().emplace(ClassName(type), table).second) return true;
    // This runs before main(), where there is no log yet.
    std::fprintf(stderr, "two component classes are registered as %s\n", ClassName(type).c_str());
    std::abort();
}

std::string ClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc and must be freed; on failure it is null, and
    // the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // The order of the prefixes matters: "corallune::(anonymous namespace)::Tray" loses the first,
    // then the second, and ends as "Tray".
    for (const std::string_view prefix : {"corallune::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
    return name;
}

void RunAsHandler(Tracked& component, Routine routine) {
    // The cast to a reference throws `std::bad_cast` when the target is not a Component.
    dynamic_cast<Component&>(component).Run(std::move(routine));
}

Node ParseEntry(const ResourceEntry& entry) {
    Node document = Node::Parse(entry.Read(), entry.FileName());
    // A scene, template, rig or data file with nothing in it has lost what it held.
    if (document.IsNull()) throw ContentError(entry.FileName() + ": the document is empty");
    return document;
}

}  // namespace corallune
