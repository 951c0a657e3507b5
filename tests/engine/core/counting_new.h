#pragma once
// Replaces the global operator new of a test program so a test can count
// the allocations made while `gCounting` is set. Include it in exactly one
// source file of the program (which then compiles on its own in unity builds).
#include <atomic>
#include <cstdlib>
#include <new>

namespace engine::test {
inline std::atomic<bool> gCounting{false};
inline std::atomic<long> gAllocations{0};
}  // namespace engine::test

// The replacement pair is malloc / free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (engine::test::gCounting) ++engine::test::gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
