#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace folivane::store::testing {
namespace {
std::atomic<bool> armed{false};
std::atomic<std::size_t> largest{0};
}  // namespace

LargestAllocation::LargestAllocation() {
    largest = 0;
    armed = true;
}

LargestAllocation::~LargestAllocation() { armed = false; }

std::size_t LargestAllocation::Bytes() const { return largest; }

}  // namespace folivane::store::testing

// The replacement is noted before malloc, so a request too large to succeed still counts.
void* operator new(std::size_t size) {
    using namespace folivane::store::testing;
    if (armed.load(std::memory_order_relaxed)) {
        std::size_t seen = largest.load(std::memory_order_relaxed);
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
