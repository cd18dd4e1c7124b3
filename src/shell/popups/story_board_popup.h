#pragma once

#include "shell/popups/base_pop_up.h"

namespace corallune {

/// A picture with its caption picture and a sound. It closes itself when the sound is over.
class StoryBoardPopup : public BasePopUp {
public:
    Ref<RawImage> bg;
    Ref<RawImage> txtInfo;
    /// In the streaming-assets folder.
    std::string bgUrl, txtInfoUrl;
    std::string sound;
    float soundTime = 0;

    static void Describe(Type<StoryBoardPopup>& type);
    static StoryBoardPopup* ShowStoyBoard(std::string bgurl, std::string txtInfoUrl, std::string sounds,
                                          float soundTime);

    void Close() override;

protected:
    void Start() override;
    void OnStart() override;
    void OnShow() override;
};

}  // namespace corallune
