#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// An editing aid: renames the object's children when its trigger is set.
class NameHelper : public Component {
public:
    std::string namePrefix;
    /// Append a running number.
    bool 连续编号 = true;
    /// The trigger.
    bool 开始更改 = false;

    static void Describe(Type<NameHelper>& type);

private:
    void Update() override;
};

}  // namespace corallune
