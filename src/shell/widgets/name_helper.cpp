/*
 * Renames all direct children of an object in one go, in child order, when a flag is set.
 */
#include "shell/widgets/name_helper.h"

namespace corallune {

REGISTER_COMPONENT(NameHelper);

void NameHelper::Describe(Type<NameHelper>& type) {
    type.Field("namePrefix", &NameHelper::namePrefix);
    type.Field("连续编号", &NameHelper::连续编号);
    type.Field("开始更改", &NameHelper::开始更改);
}

void NameHelper::Update() {
    // Clears the trigger as it reads it, so one setting renames once rather than every frame.
    if (!std::exchange(开始更改, false)) return;
    int number = 0;
    for (SceneObject* child : Object().Children()) {
        // Numbers start at 1: the prefix "star" gives star1, star2 and so on. Without numbering,
        // the children all get the same name.
        child->name = 连续编号 ? namePrefix + std::to_string(++number) : namePrefix;
    }
    Log::Info("更改完成");
}

}  // namespace corallune
