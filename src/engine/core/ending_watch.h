#pragma once

#include <chrono>

namespace corallune {

/// Makes sure that the program ends soon after SIGTERM or SIGINT, whatever its frame is doing. The handlers that were
/// there before, such as the one that turns the signal into a quit event, still run; if the program has not ended
/// `grace` after the first signal, it ends at once with status 0. Progress is written as it changes, so nothing is
/// lost. Make one after whatever installs handlers of its own, and keep it for the program's life: only one may exist.
class EndingWatch {
public:
    explicit EndingWatch(std::chrono::milliseconds grace);
    ~EndingWatch();
    EndingWatch(const EndingWatch&) = delete;
    EndingWatch& operator=(const EndingWatch&) = delete;
};

}  // namespace corallune
