#pragma once

namespace corallune {

/// The median milliseconds of the reference frame: an opaque background under `sprites` moving, turning soft discs,
/// each an ordinary scene object, drawn with no display at 768 x 1024.
double TimeBusyFrame(int sprites);

}  // namespace corallune
