#pragma once

#include <utility>

#include "engine/input/application.h"

namespace corallune {

inline bool OnPhone() {
    return Application::Current().isPhone;
}

/// The pattern of the service scripts: on a phone the adapter's operation, elsewhere the empty value of its result.
template <class Adapter, class Result, class... Parameters, class... Args>
Result CallOnPhone(Result (Adapter::*operation)(Parameters...), Args&&... args) {
    if (!OnPhone()) return Result();
    return (Adapter::getInstance().*operation)(std::forward<Args>(args)...);
}

}  // namespace corallune
