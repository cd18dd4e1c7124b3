#pragma once

#include "engine/render/material.h"
#include "shell/particles/particle_2d_config.h"

// The readers of the two kinds of particle file. Names match in any case, and unknown ones are passed over. Both throw
// `std::runtime_error` when the text is no XML, lacks its root, holds more than elements, or has a value that is no
// number.
namespace corallune {

namespace PexConfig {

/// The form with the root "particleemitterconfig".
Particle2DConfig ParsePexConfig(std::string_view text);
/// From an OpenGL blend code; `SrcAlpha` for an unknown one.
BlendFactor GetBlendFunc(int code);

}  // namespace PexConfig

namespace PlistConfig {

/// The property-list form.
Particle2DConfig ParsePlistConfig(std::string_view text);

}  // namespace PlistConfig
}  // namespace corallune
