#pragma once

#include <string>
#include <vector>

#include "engine/interop/java_object.h"

namespace corallune {

/// The host layer's call of a handler, by name, on a named scene object.
struct HostMessage {
    std::string object;
    std::string handler;
    std::string argument;
};

/// The way to a host layer: a real Java machine, or something that answers to the same names. Main thread only.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    /// The class whose static field "currentActivity" holds the running activity.
    virtual std::string PlayerClass() const = 0;
    /// Empty when the field holds null. Throws `JavaError` when the class or the field is not there.
    virtual JavaObject ReadStatic(const std::string& className, const std::string& field) = 0;
    /// What the host has sent since the last call, oldest first.
    virtual std::vector<HostMessage> TakeMessages() = 0;
};

}  // namespace corallune
