#pragma once

#include "host/host_settings.h"

namespace corallune {

/// Gives the current world three ad networks whose ads are pictures that ship with the game.
void AttachStandInNetworks(const HostSettings& settings, bool ownThreads);

}  // namespace corallune
