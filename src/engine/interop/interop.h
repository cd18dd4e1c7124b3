#pragma once

#include <memory>
#include <string>

#include "engine/interop/java_backend.h"

/// The current world's link to its host layer. The host's messages are delivered at the start of each frame.
namespace corallune::Interop {

/// From now on the platform counts as a phone.
void Attach(std::unique_ptr<JavaBackend> backend);

/// The object in a static field; empty when the field holds null. A missing class or field is logged and thrown as
/// `JavaError`. Off a phone it is thrown without a word.
JavaObject ReadStatic(const std::string& className, const std::string& field);

/// The class whose static field "currentActivity" holds the running activity. Throws `JavaError` off a phone.
std::string PlayerClass();

}  // namespace corallune::Interop
