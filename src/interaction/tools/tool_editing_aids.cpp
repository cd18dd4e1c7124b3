/*
 * Runs two scene helpers whose public flags act as one-shot buttons: Update clears a raised flag
 * and then does its job once. Both work in two stages, a check that gathers objects from the scene
 * into a list, and a second job that changes what is on that list. The check is tested first, so
 * raising both flags together works on a fresh list. The second helper pairs tools with wanted
 * names by index, so the order of its two lists matters.
 */
#include "interaction/tools/tool_editing_aids.h"

#include "engine/audio/audio_source.h"

namespace corallune {

REGISTER_COMPONENT(ToolSoundChecker);
REGISTER_COMPONENT(ToolTargetSetting);

void ToolSoundChecker::Describe(Type<ToolSoundChecker>& type) {
    type.Field("startCheck", &ToolSoundChecker::startCheck);
    type.Field("applyData", &ToolSoundChecker::applyData);
    type.Field("toolPickSound", &ToolSoundChecker::toolPickSound).Names(AudioClip::ASSET_KIND);
    type.Field("tools", &ToolSoundChecker::tools);
}

void ToolSoundChecker::Update() {
    if (std::exchange(startCheck, false)) Check();
    if (std::exchange(applyData, false)) Apply();
}

void ToolSoundChecker::Check() {
    tools.clear();
    Log::Info("有以下工具：");
    for (CollisionTriggerTool* tool : SceneObject::FindAll<CollisionTriggerTool>()) {
        Log::Info("tool name: {}", tool->Name());
        tools.emplace_back(tool);
    }
}

void ToolSoundChecker::Apply() {
    if (tools.empty()) return Log::Info("没有工具可以修改的");
    // Takes the list and leaves it empty, so another run needs a new check first.
    for (CollisionTriggerTool* tool : std::exchange(tools, {})) {
        // A tool may have been destroyed since the check, which leaves its reference null.
        if (!tool) continue;
        tool->dragingToolSoundPath.clear();
        tool->startDragSoundPath = toolPickSound;
        tool->startDragVoice = nullptr;
    }
    Log::Info("修改完成");
}

void ToolTargetSetting::Describe(Type<ToolTargetSetting>& type) {
    type.Field("startCheck", &ToolTargetSetting::startCheck);
    type.Field("startSetupToolsTarget", &ToolTargetSetting::startSetupToolsTarget);
    type.Field("tools", &ToolTargetSetting::tools);
    type.Field("targets", &ToolTargetSetting::targets);
    type.Field("toolTargetNames", &ToolTargetSetting::toolTargetNames);
}

void ToolTargetSetting::Update() {
    if (std::exchange(startCheck, false)) Check();
    if (std::exchange(startSetupToolsTarget, false)) SetUp();
}

void ToolTargetSetting::Check() {
    tools.clear();
    for (const UIDrag* drag : SceneObject::FindAll<UIDrag>()) tools.emplace_back(drag->Object());
    // Sized only while empty, so names already filled in survive a further check. Entry i belongs
    // to tools[i].
    if (toolTargetNames.empty()) toolTargetNames.resize(tools.size());

    targets.clear();
    toolTarget.clear();
    checkedToolTargetNames.clear();
    for (const Collider* collider : SceneObject::FindAll<Collider>()) {
        targets.emplace_back(collider->Object());
        // Counts repeats, not occurrences: three colliders named "Cup" leave 2 here and put the
        // name in checkedToolTargetNames once.
        const auto [repeats, isNew] = toolTarget.try_emplace(collider->Name(), 0);
        if (isNew) {
            checkedToolTargetNames.push_back(collider->Name());
        } else {
            ++repeats->second;
        }
    }
}

void ToolTargetSetting::SetUp() {
    // The lists can differ in length after a later check; tools or names beyond the shorter one
    // are passed over.
    for (std::size_t i = 0; i < std::min(tools.size(), toolTargetNames.size()); ++i) {
        auto* tool = tools[i] ? tools[i]->Get<CollisionTriggerTool>() : nullptr;
        // An empty name would be found in every target, so it means that the tool keeps what it
        // has.
        if (tool && !toolTargetNames[i].empty()) GiveTargets(*tool, toolTargetNames[i]);
    }
    Log::Info("Target设置完成!");
}

void ToolTargetSetting::GiveTargets(CollisionTriggerTool& tool, const std::string& name) const {
    tool.colliders.clear();
    tool.draggingTips.clear();
    for (const SceneObject* target : targets) {
        // Matches any part of the name and respects case: "Cup" takes "Cup1" and "BigCup" but not
        // "cup".
        if (!target || target->name.find(name) == std::string::npos) continue;
        tool.colliders.emplace_back(target->Get<Collider>());
        if (SceneObject* arrow = target->FindChild("Arrow")) tool.draggingTips.emplace_back(arrow);
    }
}

}  // namespace corallune
