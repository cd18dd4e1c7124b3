#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace corallune {

/// A boxed argument or result: void, boolean, int, long, float or String. A null String reads as the empty text.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;

/// A class, object or method that is not there, or an error thrown on the Java side.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JavaCall {
    std::string method;
    std::vector<JavaValue> arguments;
    /// Holds the empty value of the type that the caller expects.
    JavaValue result;

    /// The method's type as Java writes it, for example "(I)Ljava/lang/String;".
    std::string Signature() const;
};

/// A shared handle to an object of the host layer. It may be empty.
class JavaObject {
public:
    class Target {
    public:
        virtual ~Target() = default;
        /// Gives a value of the type of `call.result`, or throws `JavaError`.
        virtual JavaValue Invoke(const JavaCall& call) = 0;
    };

    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<Target> target) : m_target(std::move(target)) {}

    explicit operator bool() const { return m_target != nullptr; }

    /// Calls the method whose name, arguments and result fit exactly. A failure is logged and thrown as `JavaError`.
    template <class Result = void, class... Args>
    Result Call(std::string method, const Args&... arguments) const {
        if constexpr (std::is_void_v<Result>) {
            Invoke({std::move(method), {JavaValue(arguments)...}, {}});
        } else {
            return std::get<Result>(Invoke({std::move(method), {JavaValue(arguments)...}, Result{}}));
        }
    }

private:
    JavaValue Invoke(const JavaCall& call) const;

    std::shared_ptr<Target> m_target;
};

}  // namespace corallune
