#include <optional>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/builder.h"
#include "engine/scene/needs.h"
#include "scenes/story/level_story_base.h"

namespace corallune::ContentCheck {
namespace {

/// Builds the file, leaving its other faults to the scenes' and templates' check, and gives what the code needs of it
/// and it lacks.
void CheckFile(const std::string& kind, const std::string& key) {
    const ResourceEntry* entry = Resources::Find(kind, key);
    if (!entry) return;
    // One that can't be read is named by the check that reads it.
    std::optional<Node> scene;
    Asset<Template> source;
    try {
        if (kind == Template::ASSET_KIND)
            source = Resources::Load<Template>(key);
        else
            scene = ParseEntry(*entry);
    } catch (const std::exception&) {
    }
    if (!scene && !source) return;
    Builder builder;
    try {
        source ? builder.BuildTemplate(*source) : builder.BuildScene(*scene);
    } catch (const std::exception&) {
    }
    // Alone, a template's references to the file that places it can't be read, so what its fields must say is
    // checked where it is placed, by the build of that file. A scene stands alone, and has its fields read here.
    const Needs::Stage stage = kind == Template::ASSET_KIND ? Needs::Stage::Made : Needs::Stage::All;
    for (const auto& [problem, holder] : builder.Lacking(kind, key, builder.Made(), stage)) {
        Log::Error("{}: {}{}", entry->FileName(), problem,
                   holder.empty() || holder == entry->FileName() ? "" : HeldIn(holder));
    }
    // The rows that each story plays, which its script must have.
    for (const SceneObject* top : builder.Made()) {
        for (const LevelStoryBase* story : top->GetAllBelow<LevelStoryBase>(true)) {
            if (const std::string fault = story->ScriptFault(); !fault.empty())
                Log::Error("{}: {}", Resources::FileOf(TextAsset::ASSET_KIND, story->dialogueCsv->name), fault);
        }
    }
}

}  // namespace

void CheckNeeds() {
    for (const auto& [kind, key] : Needs::Declared()) {
        if (!Resources::Find(kind, key))
            Log::Error("The game needs the {} \"{}\", which the index doesn't list", kind, key);
    }
    for (const char* kind : {"scene", Template::ASSET_KIND.data()}) {
        for (const std::string& key : Resources::Keys(kind)) CheckFile(kind, key);
    }
}

}  // namespace corallune::ContentCheck
