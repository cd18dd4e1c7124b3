#pragma once

#include <deque>
#include <unordered_map>

#include "engine/scene/needs.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"

namespace corallune {

/// Turns a scene or template file into scene objects that are not yet in the world: first all objects and
/// components, then their fields, so that references can point anywhere. It goes on after a fault to find the rest.
class Builder {
public:
    Builder() = default;
    /// Destroys what has not been taken.
    ~Builder();
    Builder(const Builder&) = delete;

    /// These throw one `ContentError` with everything that is wrong, the needs (`Needs`) that the file and the
    /// templates that it places lack among them. A scene's needs are those of `key`.
    void BuildScene(const Node& scene, std::string_view key = {});
    void BuildTemplate(const Template& source);

    /// The needs of the file `kind`/`key` that `tops`, made by this builder, lack: one problem for each file that
    /// should have held some of them ("it lacks ..., which the game needs"), with that file, or empty when it is the
    /// one that has the needs. Those that another file should hold come first.
    std::vector<std::pair<std::string, std::string>> Lacking(std::string_view kind, std::string_view key,
                                                             std::span<SceneObject* const> tops,
                                                             Needs::Stage stage) const;

    /// Puts the objects into the world, where they wake, and gives the top ones.
    std::vector<SceneObject*> Enter(SceneObject* parent);

    /// The top objects made so far, until they are entered or the builder goes: after a fault too.
    const std::vector<SceneObject*>& Made() const { return m_tops; }

    /// The keys of the templates that were placed on the way.
    std::vector<std::string> PlacedTemplates() const;

private:
    /// One place where a component's fields are written.
    struct Setting {
        Component* component;
        const Node* fields;
        const FileScope* scope;
    };

    SceneObject& Make(const Node& node, SceneObject* parent, FileScope& scope);
    SceneObject& Place(const Node& key, SceneObject* parent, FileScope& scope);
    void Apply(const Node& node, SceneObject& object, FileScope& scope, bool isOverride);
    void ApplyEntry(const Node& entry, SceneObject& object, FileScope& scope);
    Component& ComponentFor(const Node& entry, SceneObject& object);
    Component& AddComponent(SceneObject& object, const TypeInfo& type, std::string label);
    void InheritLayers(SceneObject& object, int layerAbove);
    /// Fails at `file`'s top when the objects made from it lack what the code needs of it.
    /// Those that concern fields are checked once the fields are read, by `Finish`.
    void CheckNeeds(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops, const Node& file);
    /// Fails at `file`'s top for the needs that `tops` lack, naming for each the file that should have met it.
    void Refuse(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops, const Node& file,
                Needs::Stage stage);
    void Finish();

    template <class Step>
    void Attempt(Step step);

    std::vector<SceneObject*> m_tops;
    std::deque<FileScope> m_scopes;
    std::vector<Asset<Template>> m_templates;
    std::vector<Setting> m_settings;
    /// A file whose needs of its fields are still to be checked.
    struct ReadNeeds {
        std::string kind, key;
        std::vector<SceneObject*> tops;
        const Node* file;
    };
    std::vector<ReadNeeds> m_readNeeds;
    Origins m_origins;
    /// What each component is called in its object's map: its class, and perhaps "#" and a tag.
    std::unordered_map<const Component*, std::string> m_labels;
    std::vector<std::string> m_problems;
};

}  // namespace corallune
