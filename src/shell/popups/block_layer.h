#pragma once

#include "engine/core/world_static.h"
#include "engine/scene/component.h"

namespace corallune {

/// Takes every touch while it exists. Blockers stack, and go with their scene.
class BlockLayer : public Component {
public:
    static inline WorldStatic<std::vector<Ref<BlockLayer>>> blocks;

    static void Show(std::string_view name = "BlockLayer2");
    /// Takes the top blocker off the stack now, whoever raised it. It goes on blocking for `delay` seconds.
    static void Remove(float delay = 0);

protected:
    void Wake() override;

private:
    static void ForgetDestroyed();
};

}  // namespace corallune
