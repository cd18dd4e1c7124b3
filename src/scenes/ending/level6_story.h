#pragma once

#include "scenes/story/level_story_base.h"

namespace corallune {

/// The closing story: six lines on the shore, and then a teaser for the next episode, whose end is the story's.
class Level6Story : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv6_1;
    /// The teaser's panel. The scene has it call `OnNext` once it shows.
    Ref<SceneObject> next;
    Ref<Text> nextText;
    Ref<Image> nextBG;
    /// A strip of pictures, which moves one panel to the left for each text.
    Ref<RectTransform> nextDisplay;
    /// The narrator's script. Its first row opens the teaser, and the others' captions are `nextStrings`.
    Asset<TextAsset> nextCsv;

    Ref<SceneObject> btnNextSkip;
    /// How many of the teaser's clips have started.
    int soundIndex = 0;
    std::vector<std::string> nextStrings;

    static void Describe(Type<Level6Story>& type);

    void OnNext();

protected:
    std::string_view Sides() const override { return "RRRRRR"; }
    Routine PlayRow(int row) override;
    void OnLoaded() override;
    void OnStoryFinish() override;

private:
    Routine StartText();
    void OfferSkip();
    void SkipTeaser();
    void End();

    bool m_ended = false;
};

}  // namespace corallune
