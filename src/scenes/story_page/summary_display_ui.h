#pragma once

#include "engine/scene/component.h"

namespace corallune {

class Image;
class Text;

/// The picture book: it speaks and types one line after another, and slides its strip on by a page for each.
/// Below it are "Mask", and below that "NextBG" and "TextBG", which holds a text and the strip, "Display".
class SummaryDisplayUI : public Component {
public:
    std::string startSoundPath;
    /// Line 1 is spoken by this key followed by "1", and so on.
    std::string soundPath;
    std::string typeSoundPath;
    std::vector<std::string> displayStrings;
    /// When set, its captions are the `displayStrings`.
    Asset<TextAsset> script;
    /// The next line.
    int soundIndex = 0;
    /// The lines go on only while somebody waits for this.
    Event<> OnFinished;

    static void Describe(Type<SummaryDisplayUI>& type);

    /// Switches "Mask" on, whose animation then calls `OnShow` and `ShowText`.
    void Show() { _maskImage->SetActive(true); }
    void OnShow();
    void ShowText();
    /// Falls silent, and starts no further line.
    void Skip();
    static Routine DelayCall(float delay, Callback<> callBack);

protected:
    void Start() override;

private:
    Routine StartText();

    std::string _currentSoundName;
    Ref<SceneObject> _maskImage, _textBGImage, _nextDisplay;
    Ref<Image> _nextBgImage;
    Ref<Text> _nextText;
};

}  // namespace corallune
