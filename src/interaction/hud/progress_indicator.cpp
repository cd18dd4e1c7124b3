/*
 * Fills a bar in small steps toward the values reported for its keys. showProgress enters a key in
 * progressDic and makes it current, setProgress puts the missing fill into m_tempAddPercent, and
 * Update moves that into the image frame by frame until the bar counts as full and hides. A change
 * of key goes through SwitchTo, which sets the fill at once. SetFill moves the mark along with
 * every change of the fill.
 */
#include "interaction/hud/progress_indicator.h"

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "shell/events/messenger.h"

namespace corallune {

REGISTER_COMPONENT(ProgressIndicator);

void ProgressIndicator::Describe(Type<ProgressIndicator>& type) {
    type.Field("background", &ProgressIndicator::background).Required();
    type.Field("progress", &ProgressIndicator::progress).Required();
    type.Field("mark", &ProgressIndicator::mark);
    type.Handler("showProgress", &ProgressIndicator::showProgress);
    type.Handler("hideProgress", &ProgressIndicator::hideProgress);
    type.Handler("setProgress", &ProgressIndicator::setProgress);
    type.Handler("resetProgress", &ProgressIndicator::resetProgress);
}

// Not left to the start hook: a bar that begins inactive is put to use inside the call that activates it.
void ProgressIndicator::Wake() {
    barWidth = progress->PreferredSize().x;
    if (!mark) return;
    // Stays hidden until the pop-in of showProgress has finished.
    mark->SetActive(false);
    markRectTransform = mark->Need<RectTransform>();
    markStartPos = markRectTransform->AnchoredPosition();
}

void ProgressIndicator::OnEnable() {
    Messenger::AddListener(EVENT_SHOW_PROGRESS, this, &ProgressIndicator::showProgress);
    Messenger::AddListener(EVENT_HIDE_PROGRESS, this, &ProgressIndicator::hideProgress);
    Messenger::AddListener(EVENT_SET_PROGRESS, this, &ProgressIndicator::setProgress);
    Messenger::AddListener(EVENT_RESET_PROGRESS, this, &ProgressIndicator::resetProgress);
}

void ProgressIndicator::OnDisable() {
    Messenger::RemoveListener(EVENT_SHOW_PROGRESS, this, &ProgressIndicator::showProgress);
    Messenger::RemoveListener(EVENT_HIDE_PROGRESS, this, &ProgressIndicator::hideProgress);
    Messenger::RemoveListener(EVENT_SET_PROGRESS, this, &ProgressIndicator::setProgress);
    Messenger::RemoveListener(EVENT_RESET_PROGRESS, this, &ProgressIndicator::resetProgress);
}

void ProgressIndicator::showProgress(std::string key) {
    // Has to come first: it may run Wake, and SwitchTo needs the width and mark position taken
    // there.
    Object().SetActive(true);
    // try_emplace leaves a stored value alone, so a key that is shown again resumes where it was.
    if (!key.empty()) progressDic.try_emplace(key, 0.f);
    if (key != m_currentProgressKey) SwitchTo(key, GetProgress(key));

    SceneObject& frame = background->Object();
    frame.SetActive(true);
    // A hide still under way would shrink the frame against this tween and switch the bar off at
    // its end.
    StopTweens(frame);
    frame.SetLocalScale(0);
    Scale(frame, 1, 0.2f).Ease(Ease::OutBack).OnComplete(this, [this] {
        if (mark) mark->SetActive(true);
    });
}

void ProgressIndicator::hideProgress() {
    SceneObject& frame = background->Object();
    StopTweens(frame);
    // Starts from full size even if a half-done pop-in was just stopped.
    frame.SetLocalScale(1);
    Scale(frame, 0, 0.3f).Ease(Ease::InBack).OnComplete(this, [this] {
        if (mark) mark->SetActive(false);
        background->Object().SetActive(false);
        Object().SetActive(false);
    });
}

void ProgressIndicator::setProgress(std::string key, float percent) {
    const auto stored = progressDic.find(key);
    if (stored == progressDic.end()) return;
    if (key != m_currentProgressKey) {
        SwitchTo(std::move(key), percent);
    } else if (percent > progress->fillAmount) {
        // Replaces the pending fill instead of adding to it, as it is measured from the present
        // fill: from 0.3 to 0.5 leaves 0.2, about 25 frames at 0.008.
        m_tempAddPercent = percent - progress->fillAmount;
        stored->second = percent;
    }
}

void ProgressIndicator::resetProgress(std::string key) {
    if (key.empty()) Log::Warning("this was something wrong with the key: {}", key);
    progressDic.erase(key);
    // Empties the bar even if another key was current; with an empty current key Update stays
    // idle.
    SwitchTo({}, 0);
}

float ProgressIndicator::GetProgress(std::string_view key) const {
    const auto stored = progressDic.find(key);
    return stored == progressDic.end() ? 0 : stored->second;
}

void ProgressIndicator::Update() {
    if (m_currentProgressKey.empty() || m_tempAddPercent < m_speed) return;
    m_tempAddPercent -= m_speed;
    SetFill(progress->fillAmount + m_speed);
    // A rest smaller than one step is not shown, so the fill may stop just short of 1; at 0.992
    // the missing 0.008 is under 0.01 and counts as full.
    if (1 - progress->fillAmount >= 0.01f) return;
    // What was reported beyond 1 would start the hiding over in every frame.
    m_tempAddPercent = 0;
    hideProgress();
    progressDic.erase(m_currentProgressKey);
}

void ProgressIndicator::SwitchTo(std::string key, float percent) {
    m_currentProgressKey = std::move(key);
    // Pending fill belongs to the old key and must not run into the new one.
    m_tempAddPercent = 0;
    SetFill(percent);
}

void ProgressIndicator::SetFill(float amount) {
    progress->fillAmount = Clamp01(amount);
    if (!markRectTransform) return;
    // With a width of 400 and a fill of 0.25 the mark stands 100 to the right of its start.
    markRectTransform->SetAnchoredPosition(markStartPos + Vec2(barWidth * progress->fillAmount, 0));
}

}  // namespace corallune
