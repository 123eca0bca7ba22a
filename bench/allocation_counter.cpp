// Replaces the global operator new of the benchmark program to count its calls. It lives in a
// file of its own so that no caller sees the malloc behind new next to the free behind delete.
#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace finvista {
namespace {

std::atomic<long> allocations{0};

} // namespace

long AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

} // namespace finvista

void* operator new(std::size_t size) {
    finvista::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
