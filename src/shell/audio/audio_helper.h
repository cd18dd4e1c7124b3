#pragma once

#include "shell/audio/caption_bar.h"

namespace corallune {

/// Plays the scene's voice lines with their captions.
class AudioHelper : public Component {
public:
    /// Without one, captions go over the event bus.
    Ref<CaptionBar> bottomText;

    static void Describe(Type<AudioHelper>& type);
    static AudioHelper& Instance();

    /// A voice without a caption. Returns the clip's length, muted or not.
    float PlaySoundEffect(std::string_view resourcePath, float volume = 1, float delay = 0);
    /// Speaks after 0.3 s and returns the clip's length. `callBack` comes once: when the line is over or skipped,
    /// or at once when there is no such clip. Throws while the same line is pending, its own callback included.
    float PlaySoundEffectWithText(const std::string& resourcePath, const std::string& text, bool dirRight,
                                  Callback<> callBack);
    /// Runs and forgets the callback of a pending line.
    void ExcuteCallBack(std::string key);
    /// Ends the oldest pending line.
    void Skip();

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Line {
        std::string key;
        Callback<> callBack;
    };

    Line* FindPending(std::string_view key);

    static inline Ref<AudioHelper> m_instance;

    /// The pending lines, oldest first.
    std::vector<Line> _soundEffectCallBack;
};

}  // namespace corallune
