#pragma once

namespace corallune {

/// How many times this thread has called `new`.
long long AllocationCount();

}  // namespace corallune
