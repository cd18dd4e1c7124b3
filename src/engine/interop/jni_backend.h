#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/interop/java_backend.h"

namespace corallune {

/// Reaches the host layer in a real Java machine, to which the calling thread is attached. Built only where <jni.h>
/// is found. The host sends its messages, from any thread, through a method that `playerClass` declares:
///
///     public static native void sendMessage(String object, String handler, String argument);
///
/// Throws `JavaError` when that class or method is not there.
std::unique_ptr<JavaBackend> MakeJniBackend(JavaVM& machine, std::string playerClass);

}  // namespace corallune
