/*
 * Plays voice clips, shows their captions and keeps the callback of a captioned line until that
 * line is over. Such a line is queued under its resource path and played by AudioManager, whose
 * callback at the end of the clip leads to ExcuteCallBack. Skip goes there early for the oldest
 * line and then stops its sound. A call that finds no line under its key does nothing.
 */
#include "shell/audio/audio_helper.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/messenger.h"

namespace corallune {
namespace {

constexpr float PAUSE_BEFORE_VOICE = 0.3f;

}  // namespace

REGISTER_COMPONENT(AudioHelper);

void AudioHelper::Describe(Type<AudioHelper>& type) {
    type.Field("bottomText", &AudioHelper::bottomText);
    type.Handler("Skip", &AudioHelper::Skip);
}

AudioHelper& AudioHelper::Instance() {
    return m_instance ? *m_instance : SceneObject::Create("AudioHelper").Add<AudioHelper>();
}

void AudioHelper::Wake() {
    // The first helper stays: a later one removes its whole object and must not replace
    // `m_instance`.
    if (m_instance) {
        Object().Destroy();
        return;
    }
    Object().name = "[AudioHelper]";
    m_instance = this;
}

void AudioHelper::OnEnable() {
    Messenger::AddListener(EVENT_SKIP_TEXT, this, &AudioHelper::Skip);
}

void AudioHelper::OnDisable() {
    Messenger::RemoveListener(EVENT_SKIP_TEXT, this, &AudioHelper::Skip);
}

float AudioHelper::PlaySoundEffect(std::string_view resourcePath, float volume, float delay) {
    const Asset<AudioClip> clip = LoadSound(resourcePath);
    if (!clip) return 0;
    AudioManager::Instance().PlaySoundEffect(clip, volume, delay);
    return clip->length;
}

float AudioHelper::PlaySoundEffectWithText(const std::string& resourcePath, const std::string& text, bool dirRight,
                                           Callback<> callBack) {
    if (FindPending(resourcePath))
        throw std::invalid_argument("A line is already pending under the key " + resourcePath);
    // Queued before the clip is loaded, so that a missing clip can end the line through
    // ExcuteCallBack too.
    _soundEffectCallBack.push_back({resourcePath, std::move(callBack)});

    // LoadSound names the clip after its key, and Skip finds the playing source by that name.
    const Asset<AudioClip> clip = LoadSound(resourcePath);
    if (!clip) {
        ExcuteCallBack(resourcePath);
        return 0;
    }
    // The pause counts towards the callback: a clip of 2 s calls back after 2.3 s, while this
    // method returns 2.
    AudioManager::Instance().PlaySoundEffectWithCallBack(
        clip, 1, PAUSE_BEFORE_VOICE, {this, [this, resourcePath] { ExcuteCallBack(resourcePath); }});

    const float typingTime = clip->length - CAPTION_LEAD;
    if (!bottomText)
        Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, text, typingTime);
    else if (!text.empty())
        bottomText->ShowText(text, typingTime, dirRight);
    return clip->length;
}

void AudioHelper::ExcuteCallBack(std::string key) {
    Line* line = FindPending(key);
    if (!line) return;
    // Taken out first: a callback that itself skips must not be run again.
    const Callback<> callBack = std::exchange(line->callBack, {});
    // The callback may queue further lines and so move the vector's elements. `line` must not be
    // used after this, and the erase goes by key.
    callBack();
    std::erase_if(_soundEffectCallBack, [&](const Line& pending) { return pending.key == key; });
}

void AudioHelper::Skip() {
    if (_soundEffectCallBack.empty()) return;
    // A copy, because ExcuteCallBack erases the line before StopSoundEffect needs its key.
    const std::string key = _soundEffectCallBack.front().key;
    ExcuteCallBack(key);
    AudioManager::Instance().StopSoundEffect(key);
}

AudioHelper::Line* AudioHelper::FindPending(std::string_view key) {
    const auto found = std::ranges::find(_soundEffectCallBack, key, &Line::key);
    // The pointer goes into the vector and is good only until a line is added or erased.
    return found == _soundEffectCallBack.end() ? nullptr : &*found;
}

}  // namespace corallune
