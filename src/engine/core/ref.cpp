/*
 * Ends the life record that handles share with their target, and logs exceptions for `Guarded`.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace corallune {

Tracked::~Tracked() {
    // The record must read as dead before this hold on it is dropped, since remaining handles
    // still look at it; the last holder deletes it.
    Expire();
    Release(m_life);
}

std::string Tracked::Path() const {
    return "the engine";
}

void Tracked::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

void Tracked::ThrowEmptyHandle() {
    throw std::runtime_error("followed an empty handle");
}

void ReportException(const Tracked* culprit) {
    const std::string path = culprit ? culprit->Path() : "background work";
    try {
        // Throws the current exception again to learn its type, so this may only be called while
        // one is being handled.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
    } catch (...) {
        Log::Error("{}: an unknown exception", path);
    }
}

}  // namespace corallune
