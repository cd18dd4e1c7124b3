#pragma once

#include <map>

#include "engine/scene/component.h"
#include "shell/events/event_names.h"

namespace corallune {

class Image;
class RectTransform;

/// The progress bar of a mini-game step. It keeps a value from 0 to 1 for each key (by custom the name of a tool's
/// object), shows one of them, and hides itself when that is full.
class ProgressIndicator : public Component {
public:
    static constexpr std::string_view EVENT_SHOW_PROGRESS = corallune::EVENT_SHOW_PROGRESS;
    static constexpr std::string_view EVENT_HIDE_PROGRESS = corallune::EVENT_HIDE_PROGRESS;
    static constexpr std::string_view EVENT_SET_PROGRESS = corallune::EVENT_SET_PROGRESS;
    static constexpr std::string_view EVENT_RESET_PROGRESS = corallune::EVENT_RESET_PROGRESS;

    Ref<Image> background;
    /// A filled image, as wide as its sprite.
    Ref<Image> progress;
    /// Slides along with the fill.
    Ref<SceneObject> mark;

    static void Describe(Type<ProgressIndicator>& type);

    /// A bar that has hidden itself hears nothing on the bus; only a direct call brings it back.
    void showProgress(std::string key);
    void hideProgress();
    /// Ignores a key that was never shown or has completed, and a value that is lower than the fill.
    void setProgress(std::string key, float percent);
    /// Forgets the key and empties the bar.
    void resetProgress(std::string key);
    float GetProgress(std::string_view key) const;

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void SwitchTo(std::string key, float percent);
    void SetFill(float amount);

    std::map<std::string, float, std::less<>> progressDic;
    std::string m_currentProgressKey;
    /// Fill that is still to be shown, `m_speed` of it in each frame.
    float m_tempAddPercent = 0;
    float m_speed = 0.008f;
    Ref<RectTransform> markRectTransform;
    Vec2 markStartPos;
    float barWidth = 0;
};

}  // namespace corallune
