#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long count = 0;

}  // namespace

long long corallune::AllocationCount() {
    return count;
}

// A sanitizer brings allocation functions of its own, which must not be mixed with these.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
