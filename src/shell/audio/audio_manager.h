#pragma once

#include <map>

#include "platform/persistent_service.h"

namespace corallune {

struct AudioClip;
class AudioSource;

/// The sound service, kept across scenes: the background music, one-shot effects, and keyed channels for loops.
/// A sound is named by its key in the resource store ("UI/button_common").
class AudioManager : public PersistentService<AudioManager> {
public:
    static constexpr auto OBJECT_NAME = "[AudioManager]";

    static void Describe(Type<AudioManager>& type);

    /// The master volume of all sound.
    float volume() const;
    void SetVolume(float volume);
    float bgMusicVolume() const;
    void SetBgMusicVolume(float volume);

    /// With `isContinue`, music that is already playing is not started over.
    void PlayBgMusic(std::string_view resourcePath, bool isContinue);
    void PlayBgMusic(const Asset<AudioClip>& clip, bool isContinue);
    void StopBgMusic();

    /// Null, and nothing plays, while the game is muted or when there is no such clip.
    AudioSource* PlaySoundEffect(std::string_view resourcePath, float volume = 1, float delay = 0);
    AudioSource* PlaySoundEffect(const Asset<AudioClip>& clip, float volume = 1, float delay = 0);
    /// Calls back when the clip has ended, muted or stopped or not, and returns its length plus `delay`.
    /// Without a clip it returns 0 and never calls back.
    float PlaySoundEffectWithCallBack(std::string_view resourcePath, float volume, float delay, Callback<> callBack);
    float PlaySoundEffectWithCallBack(const Asset<AudioClip>& clip, float volume, float delay, Callback<> callBack);
    /// `p` is the chance, from 0 to 1.
    void RandomPlaySoundEffect(std::string_view resourcePath, float p, float delay = 0);
    /// Ends the oldest effect whose name holds `resourcePath`.
    void StopSoundEffect(std::string_view resourcePath);

    /// Starts a keyed channel and returns its GUID, which is empty when there is no such clip. By path, a channel
    /// that exists already is used again. Channels outlive their scene whatever `dontDestroy` says.
    std::string PlayMusic(std::string_view resourcePath, float volume = 1, bool isLoop = true,
                          bool dontDestroy = false);
    std::string PlayMusic(const Asset<AudioClip>& clip, float volume = 1, bool isLoop = true, bool dontDestroy = false);
    void StopMusicByGUID(std::string_view guid);
    void StopMusicByPath(std::string_view path);
    AudioSource* GetMusicByGUID(std::string_view guid) const;
    AudioSource* GetMusicByPath(std::string_view path) const;

    /// Callbacks that wait for the end of an effect still come.
    void StopAll(bool stopBgMusic);
    /// These leave the background music alone.
    void Pause();
    void Resume();

protected:
    void Wake() override;

private:
    using Channels = std::map<std::string, Ref<AudioSource>, std::less<>>;

    void PhysicsUpdate() override;
    AudioSource& AddSource(std::string name, const Asset<AudioClip>& clip, float volume, bool isLoop);
    AudioSource& PlayOnce(const Asset<AudioClip>& clip, float volume, float delay);
    void StopChannel(Channels& channels, std::string_view key, Channels& others);

    Ref<AudioSource> m_musicAS;
    Channels m_musicAudio;
    Channels m_musicPathAudio;
    std::vector<std::string> m_removeGuids;
};

/// The clip of a sound key, named after that key. Null, with a warning, when there is none.
Asset<AudioClip> LoadSound(std::string_view resourcePath);

/// Short for an effect at full volume.
inline void PlaySound(std::string_view resourcePath, float delay = 0) {
    AudioManager::Instance().PlaySoundEffect(resourcePath, 1, delay);
}

}  // namespace corallune
