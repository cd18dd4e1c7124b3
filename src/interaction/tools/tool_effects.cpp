/*
 * Wraps the optional feedback of a tool so that callers need no checks of their own. Missing
 * objects, clips and paths are skipped, and a clip is preferred to a path. Loops are started and
 * stopped by path alone, so both calls must be given the same one.
 */
#include "interaction/tools/tool_effects.h"

#include "engine/render/particle_system.h"
#include "shell/audio/audio_manager.h"

namespace corallune::ToolEffects {

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetPlaying(ParticleSystem* particles, bool playing) {
    if (!particles) return;
    if (playing) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

void PlayEffect(const Asset<AudioClip>& clip, std::string_view path) {
    if (clip) {
        AudioManager::Instance().PlaySoundEffect(clip);
    } else if (!path.empty()) {
        AudioManager::Instance().PlaySoundEffect(path);
    }
}

std::string PlayOnChannel(const Asset<AudioClip>& clip, std::string_view path, bool loop) {
    if (clip) return AudioManager::Instance().PlayMusic(clip, 1, loop);
    return path.empty() ? std::string() : AudioManager::Instance().PlayMusic(path, 1, loop);
}

void StartLoop(std::string_view path) {
    // The null clip selects the path branch. The channel's id is dropped, because StopLoop finds
    // the loop by its path.
    PlayOnChannel(nullptr, path, true);
}

void StopLoop(std::string_view path) {
    if (!path.empty()) AudioManager::Instance().StopMusicByPath(path);
}

}  // namespace corallune::ToolEffects
