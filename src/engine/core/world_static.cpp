/*
 * Keeps a list of reset functions and runs them in the order of their enrolling.
 */
#include "engine/core/world_static.h"

#include <vector>

namespace corallune {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Made on first use, so static variables in any source file can enrol whatever their order of
    // initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void WorldStatics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

void WorldStatics::Enrol(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

}  // namespace corallune
