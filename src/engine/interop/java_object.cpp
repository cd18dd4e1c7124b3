/*
 * Derives a call's JNI signature from its boxed values, and logs failed calls before passing the
 * error on.
 */
#include "engine/interop/java_object.h"

#include <array>

#include "engine/core/log.h"

namespace corallune {

std::string JavaCall::Signature() const {
    // Indexed by `JavaValue::index()`, so the order must be that of the variant's types. An int
    // and a String argument with a boolean result give "(ILjava/lang/String;)Z".
    static constexpr std::array<const char*, std::variant_size_v<JavaValue>> CODES = {"V", "Z", "I",
                                                                                      "J", "F", "Ljava/lang/String;"};
    std::string signature = "(";
    for (const JavaValue& argument : arguments) signature += CODES[argument.index()];
    return signature + ")" + CODES[result.index()];
}

JavaValue JavaObject::Invoke(const JavaCall& call) const {
    try {
        // Thrown inside the `try`, so an empty handle is logged like any other failure.
        if (!m_target) throw JavaError("the object is not there");
        return m_target->Invoke(call);
    } catch (const JavaError& error) {
        Log::Error("Host call {}{} failed: {}", call.method, call.Signature(), error.what());
        throw;
    }
}

}  // namespace corallune
