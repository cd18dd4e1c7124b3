#pragma once

#include "shell/pages/game_page_manager.h"

namespace corallune {

class BottomText;
class Graphic;
class RawImage;
class SummaryDisplayUI;

/// Tells how the story begins, and goes on to the map.
class StoryPageManager : public GamePageManager {
public:
    Ref<SummaryDisplayUI> summaryUI;
    Ref<Graphic> btnSkip;
    /// The title.
    Ref<Graphic> txtTop;
    /// A voice time line for each page of a story that the scene's own animation drives.
    std::vector<corallune::Asset<TextAsset>> storyCsv;
    /// Shows the time lines' captions by itself.
    Ref<BottomText> bottomText;

    static void Describe(Type<StoryPageManager>& type);

    void OnClickSkip();
    /// Leaves for the map.
    void Skip();
    /// Pages count from 1.
    void StartPageVoice(int page);
    void HideSkipAndText();
    /// Opens the story as a movie, and waits for as long as that runs.
    static Routine StartVideo();
    /// Shows a picture of the streaming-assets folder. The callback gets none when it can't be read.
    static Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> sr,
                                        Callback<corallune::Asset<Texture>> callBack);

protected:
    void Init() override;
    void OnLoadingRemoved() override;

private:
    Routine StartPrev();
    void ShowSkip();
};

}  // namespace corallune
