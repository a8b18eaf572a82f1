// SPDX-License-Identifier: MIT
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The largest request size seen since the last ForgetAllocations. Relaxed order is enough because
// only this value is read, never memory it guards.
std::atomic<std::size_t> GLargest{0};

// Raises GLargest to size. A failed compare-exchange reloads seen, so the loop ends once the
// stored value is at least size.
void Note(std::size_t size) {
    std::size_t seen = GLargest.load(std::memory_order_relaxed);
    while (size > seen && !GLargest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

} // namespace

void* operator new(std::size_t size) {
    Note(size);
    // malloc(0) may return null, so a zero-size request asks for one byte, keeping null to mean
    // failure.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace quintaro::test {

void ForgetAllocations() {
    GLargest.store(0, std::memory_order_relaxed);
}

std::size_t LargestAllocationSinceForget() {
    return GLargest.load(std::memory_order_relaxed);
}

} // namespace quintaro::test
