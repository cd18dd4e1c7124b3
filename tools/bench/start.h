#pragma once

namespace corallune {

/// The milliseconds from nothing to the home page of the installed game shown and taking touches: the whole start of
/// the game as a player sees it, drawn with no display and heard through no device, on a clock that skips its waits
/// so that only the work counts.
double TimeStart();

}  // namespace corallune
