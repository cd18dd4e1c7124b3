/*
 * Plays background music on a source of the manager's own object, and effects and music channels
 * on child objects. An effect goes through PlayOnce and AddSource and is destroyed by a timer. A
 * music channel is held under its GUID and, when started by path, under that path as well;
 * StopChannel takes out both entries. PhysicsUpdate clears channels that have run out. Pause,
 * Resume and StopSoundEffect walk the children, which is why they pass over the background music.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace corallune {
namespace {

// A volume of 0.005 counts as muted, 0.01 does not.
bool IsMuted() {
    return AudioListener::Volume() < 0.01f;
}

// A negative delay must not shorten the life of a clip, since PlayOnce starts it at once: 2 s with
// a delay of 0.5 gives 2.5, with -1 it gives 2.
float Lifetime(const AudioClip& clip, float delay) {
    return clip.length + std::max(delay, 0.f);
}

template <class Channels>
AudioSource* Lookup(const Channels& channels, std::string_view key) {
    // `Channels` compares with `std::less<>`, so a string_view is looked up without making a
    // string of it.
    const auto found = channels.find(key);
    return found == channels.end() ? nullptr : found->second.Get();
}

// Finds the key of a source by walking the map, which is how one channel map is matched with the
// other.
template <class Channels>
auto EntryOf(Channels& channels, const AudioSource* source) {
    return std::ranges::find_if(channels, [&](const auto& entry) { return entry.second == source; });
}

// Returns a list of its own, so a caller may destroy a child while it walks the result. Only
// direct children count, not the manager's own source.
std::vector<AudioSource*> ChildSources(const SceneObject& parent) {
    std::vector<AudioSource*> sources;
    for (const SceneObject* child : parent.Children()) {
        if (auto* source = child->Get<AudioSource>()) sources.push_back(source);
    }
    return sources;
}

}  // namespace

REGISTER_COMPONENT(AudioManager);

Asset<AudioClip> LoadSound(std::string_view resourcePath) {
    Asset<AudioClip> clip = Resources::Load<AudioClip>(resourcePath);
    // The name is passed on to the object that plays the clip, and StopSoundEffect searches for it
    // there.
    if (clip)
        clip->name = resourcePath;
    else
        Log::Warning("Sound not found: {}", resourcePath);
    return clip;
}

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Handler("Pause", &AudioManager::Pause);
    type.Handler("Resume", &AudioManager::Resume);
}

void AudioManager::Wake() {
    if (!Claim()) return;
    m_musicAS = Get<AudioSource>();
    // A source that is already on the object keeps its own settings; only one added here is set to
    // loop.
    if (m_musicAS) return;
    m_musicAS = Object().Add<AudioSource>([](AudioSource& source) {
        source.loop = true;
        source.playOnWake = false;
    });
}

float AudioManager::volume() const {
    return AudioListener::Volume();
}

void AudioManager::SetVolume(float volume) {
    AudioListener::SetVolume(volume);
}

float AudioManager::bgMusicVolume() const {
    return m_musicAS->volume;
}

void AudioManager::SetBgMusicVolume(float volume) {
    m_musicAS->volume = volume;
}

void AudioManager::PlayBgMusic(std::string_view resourcePath, bool isContinue) {
    // A missing clip leaves the current music playing.
    if (const auto clip = Resources::Load<AudioClip>(resourcePath)) PlayBgMusic(clip, isContinue);
}

void AudioManager::PlayBgMusic(const Asset<AudioClip>& clip, bool isContinue) {
    // Only the same clip, still playing, is left to run. Another clip, or the same one after a
    // stop, starts from here.
    if (isContinue && m_musicAS->clip == clip && m_musicAS->IsPlaying()) return;
    m_musicAS->clip = clip;
    m_musicAS->Play();
}

void AudioManager::StopBgMusic() {
    m_musicAS->Stop();
}

AudioSource* AudioManager::PlaySoundEffect(std::string_view resourcePath, float volume, float delay) {
    // The mute test comes first, so a muted game neither loads the clip nor warns that it is
    // missing.
    return IsMuted() ? nullptr : PlaySoundEffect(LoadSound(resourcePath), volume, delay);
}

AudioSource* AudioManager::PlaySoundEffect(const Asset<AudioClip>& clip, float volume, float delay) {
    return !clip || IsMuted() ? nullptr : &PlayOnce(clip, volume, delay);
}

float AudioManager::PlaySoundEffectWithCallBack(std::string_view resourcePath, float volume, float delay,
                                                Callback<> callBack) {
    return PlaySoundEffectWithCallBack(Resources::Load<AudioClip>(resourcePath), volume, delay, std::move(callBack));
}

float AudioManager::PlaySoundEffectWithCallBack(const Asset<AudioClip>& clip, float volume, float delay,
                                                Callback<> callBack) {
    if (!clip) return 0;
    // There is no mute test here: the source is started all the same, and the callback keeps its
    // time.
    PlayOnce(clip, volume, delay);
    // The wait is the manager's and not the source's, so StopSoundEffect does not cancel it.
    After(Lifetime(*clip, delay), std::move(callBack));
    return clip->length + delay;
}

void AudioManager::RandomPlaySoundEffect(std::string_view resourcePath, float p, float delay) {
    // The roll is in hundredths: with `p` at 0.3 a roll of 29 plays and a roll of 30 does not, and
    // a `p` of 0 never plays.
    if (p > static_cast<float>(Random::Range(0, 100)) / 100) PlaySoundEffect(resourcePath, 1, delay);
}

void AudioManager::StopSoundEffect(std::string_view resourcePath) {
    for (const AudioSource* source : ChildSources(Object())) {
        // Loops are passed over, so looping music is not hit. Part of a name is enough:
        // "UI/button" ends an effect called "UI/button_common", and an empty path matches any
        // name.
        if (source->loop || source->Name().find(resourcePath) == std::string::npos) continue;
        source->Object().DestroyNow();
        return;
    }
}

std::string AudioManager::PlayMusic(std::string_view resourcePath, float volume, bool isLoop, bool dontDestroy) {
    // A channel that is found keeps its clip and volume. `isLoop` takes effect only if it had
    // stopped and is started again.
    if (AudioSource* source = GetMusicByPath(resourcePath)) {
        if (!source->IsPlaying()) {
            source->loop = isLoop;
            source->Play();
        }
        const auto entry = EntryOf(m_musicAudio, source);
        return entry == m_musicAudio.end() ? "" : entry->first;
    }
    const auto clip = Resources::Load<AudioClip>(resourcePath);
    if (!clip) return {};
    std::string guid = PlayMusic(clip, volume, isLoop, dontDestroy);
    // Both maps now refer to one source, so the channel can be stopped by either key.
    m_musicPathAudio[std::string(resourcePath)] = GetMusicByGUID(guid);
    return guid;
}

std::string AudioManager::PlayMusic(const Asset<AudioClip>& clip, float volume, bool isLoop, bool /*dontDestroy*/) {
    std::string guid = Random::Guid();
    // The source does not start by itself, as AddSource turns `playOnWake` off. A channel made
    // from a clip alone has no path entry and is reached by its GUID.
    AudioSource& source = AddSource("Music_" + guid, clip, volume, isLoop);
    source.Play();
    m_musicAudio[guid] = source;
    return guid;
}

void AudioManager::StopMusicByGUID(std::string_view guid) {
    StopChannel(m_musicAudio, guid, m_musicPathAudio);
}

void AudioManager::StopMusicByPath(std::string_view path) {
    StopChannel(m_musicPathAudio, path, m_musicAudio);
}

AudioSource* AudioManager::GetMusicByGUID(std::string_view guid) const {
    return Lookup(m_musicAudio, guid);
}

AudioSource* AudioManager::GetMusicByPath(std::string_view path) const {
    return Lookup(m_musicPathAudio, path);
}

void AudioManager::StopAll(bool stopBgMusic) {
    m_musicAudio.clear();
    m_musicPathAudio.clear();
    // Walks a copy, because destroying a child changes the list of children.
    for (SceneObject* child : std::vector(Object().Children())) child->DestroyNow();
    if (stopBgMusic) StopBgMusic();
}

void AudioManager::Pause() {
    for (AudioSource* source : ChildSources(Object())) source->Pause();
}

void AudioManager::Resume() {
    for (AudioSource* source : ChildSources(Object())) source->Play();
}

void AudioManager::PhysicsUpdate() {
    m_removeGuids.clear();
    for (const auto& [guid, source] : m_musicAudio) {
        // An empty reference is swept as well, and a looping channel goes only when its source is
        // gone.
        if (!source || (!source->loop && !source->IsPlaying())) m_removeGuids.push_back(guid);
    }
    // Stopping erases from `m_musicAudio`, so it has to wait until the loop over that map is done.
    for (const std::string& guid : m_removeGuids) StopMusicByGUID(guid);
}

AudioSource& AudioManager::AddSource(std::string name, const Asset<AudioClip>& clip, float volume, bool isLoop) {
    SceneObject& child = SceneObject::Create(std::move(name), &Object());
    // The position is taken once; the child belongs to the manager and does not follow the camera.
    if (const Ref<Camera> camera = Camera::Main()) child.SetPosition(camera->Object().Position());
    return child.Add<AudioSource>([&](AudioSource& source) {
        source.clip = clip;
        source.volume = volume;
        source.loop = isLoop;
        source.playOnWake = false;
    });
}

AudioSource& AudioManager::PlayOnce(const Asset<AudioClip>& clip, float volume, float delay) {
    AudioSource& source = AddSource(clip->name, clip, volume, false);
    if (delay > 0)
        source.PlayDelayed(delay);
    else
        source.Play();
    // Uses the same Lifetime as the callback above, delay included. The returned source must not
    // be used after that time.
    source.Object().Destroy(Lifetime(*clip, delay));
    return source;
}

void AudioManager::StopChannel(Channels& channels, std::string_view key, Channels& others) {
    const auto channel = channels.find(key);
    if (channel == channels.end()) return;
    if (const AudioSource* source = channel->second) {
        // The other entry is found by comparing sources, so this comes before the source is
        // destroyed. A channel started from a clip has none.
        if (const auto other = EntryOf(others, source); other != others.end()) others.erase(other);
        source->Object().DestroyNow();
    }
    channels.erase(channel);
}

}  // namespace corallune
