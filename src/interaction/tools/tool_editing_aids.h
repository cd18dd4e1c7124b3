#pragma once

#include <map>

#include "interaction/tools/collision_trigger_tool.h"

namespace corallune {

/// An editing aid: `startCheck` lists the scene's collision tools, and `applyData` leaves them only a pick-up sound.
class ToolSoundChecker : public Component {
public:
    bool startCheck = false, applyData = false;
    std::string toolPickSound = "UI/tools_picked";
    std::vector<Ref<CollisionTriggerTool>> tools;

    static void Describe(Type<ToolSoundChecker>& type);

protected:
    void Start() override { Object().name = "[ToolSoundChecker]"; }

private:
    void Update() override;
    void Check();
    void Apply();
};

/// An editing aid: `startCheck` lists the scene's tools and colliders, and `startSetupToolsTarget` gives each tool
/// the targets whose names hold its entry of `toolTargetNames`.
class ToolTargetSetting : public Component {
public:
    bool startCheck = false, startSetupToolsTarget = false;
    std::vector<Ref<SceneObject>> tools, targets;
    std::vector<std::string> toolTargetNames, checkedToolTargetNames;
    /// How often each target's name is repeated.
    std::map<std::string, int> toolTarget;

    static void Describe(Type<ToolTargetSetting>& type);

protected:
    void Start() override { Object().name = "[ToolTargetSetting]"; }

private:
    void Update() override;
    void Check();
    void SetUp();
    void GiveTargets(CollisionTriggerTool& tool, const std::string& name) const;
};

}  // namespace corallune
