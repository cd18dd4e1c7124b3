#pragma once

#include "engine/scene/scene_object.h"

namespace corallune {

class ParticleSystem;
struct AudioClip;

/// Tips, sounds and particles are all optional on a tool: each of these skips what is missing.
namespace ToolEffects {

void SetShown(SceneObject* object, bool shown);
void SetPlaying(ParticleSystem* particles, bool playing);

/// A clip goes before a path.
void PlayEffect(const Asset<AudioClip>& clip, std::string_view path);
/// Returns the channel's id, which is empty when nothing plays.
std::string PlayOnChannel(const Asset<AudioClip>& clip, std::string_view path, bool loop);
/// Leaves a loop that is already sounding alone.
void StartLoop(std::string_view path);
void StopLoop(std::string_view path);

}  // namespace ToolEffects
}  // namespace corallune
