#pragma once

#include "scenes/story/level_story_base.h"

namespace corallune {
class HiddenSelectUI;
}

namespace corallune::Level5 {

/// Supper, a line, the search for the herbs, and a last line.
class LevelFinishStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv5_2;
    /// The camp, which is destroyed after the meal.
    Ref<SceneObject> gaming;
    /// The glade. Its `SpriteLayerInputManager` is enabled for the search alone.
    Ref<SceneObject> herbGame;
    Ref<HiddenSelectUI> hiddenUI;

    static void Describe(Type<LevelFinishStory>& type);

    void Skip() override;

private:
    std::string_view Sides() const override { return "RL"; }
    Routine PlayRow(int row) override;
};

}  // namespace corallune::Level5
