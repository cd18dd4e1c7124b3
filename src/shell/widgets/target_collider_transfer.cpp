#include "engine/core/strings.h"
#include "engine/physics/collider.h"

namespace corallune {

/// An editing aid: puts `target` in the place of `source`, and moves each object that has a collider over to the
/// namesake of its parent.
class TargetColliderTransfer : public Component {
public:
    Ref<SceneObject> source;
    Ref<SceneObject> target;
    /// The trigger.
    bool start = false;

    static void Describe(Type<TargetColliderTransfer>& type) {
        type.Field("source", &TargetColliderTransfer::source);
        type.Field("target", &TargetColliderTransfer::target);
        type.Field("start", &TargetColliderTransfer::start);
    }

private:
    static constexpr size_t DEEPEST_PATH = 5;

    void Start() override { Object().name = "[TargetColliderTransfer]"; }

    void Update() override {
        if (!std::exchange(start, false) || !source || !target) return;
        target->SetParent(source->Parent());
        target->SetPosition(source->Position());
        target->SetLocalScale(source->LocalScale());
        target->SetLocalAngles(source->LocalAngles());
        source->name += "_old";

        // Moving one object changes the paths of those below it, so all paths are taken first.
        std::vector<std::pair<SceneObject*, std::string>> moves;
        for (Collider* collider : source->GetAllBelow<Collider>()) {
            moves.emplace_back(&collider->Object(), PathOfParent(collider->Object()));
        }
        for (const auto& [object, path] : moves) {
            Log::Info("{}", path);
            if (SceneObject* parent = path.empty() ? nullptr : target->FindChild(path)) {
                object->SetParent(parent);
                Log::Info("修改成功：{}", object->name);
            } else {
                Log::Info("未找到: {}", path);
            }
        }
    }

    std::string PathOfParent(const SceneObject& object) const {
        if (&object == source.Get()) return {};
        std::vector<std::string> names;
        for (const SceneObject* above = object.Parent(); above->name != source->name && names.size() < DEEPEST_PATH;
             above = above->Parent()) {
            names.insert(names.begin(), above->name);
        }
        return Join(names, "/");
    }
};

REGISTER_COMPONENT(TargetColliderTransfer);

}  // namespace corallune
