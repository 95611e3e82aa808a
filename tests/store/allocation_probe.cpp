#include "allocation_probe.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace folivane::store::testing {
namespace {
std::atomic<bool> armed{false};
std::atomic<std::size_t> largest{0};

// The first figure of /proc/self/statm: the pages the process has mapped.
std::size_t AddressSpaceBytes() {
    char text[64] = {};
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::read(fd, text, sizeof text - 1);
        ::close(fd);
    }
    return std::strtoull(text, nullptr, 10) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}
}  // namespace

LargestAllocation::LargestAllocation() {
    largest = 0;
    armed = true;
}

LargestAllocation::~LargestAllocation() { armed = false; }

std::size_t LargestAllocation::Bytes() const { return largest; }

LargestLzmaAllocation::LargestLzmaAllocation() : hook_{&Allocate, &Free, this} {}

// The request is noted before malloc, so one too large to succeed still counts.
void* LargestLzmaAllocation::Allocate(void* self, std::size_t count, std::size_t size) {
    auto& probe = *static_cast<LargestLzmaAllocation*>(self);
    if (count * size > probe.largest_) probe.largest_ = count * size;
    return std::malloc(count * size);
}

void LargestLzmaAllocation::Free(void*, void* block) { std::free(block); }

AddressSpaceGrowth::AddressSpaceGrowth() : start_(AddressSpaceBytes()) {}

std::size_t AddressSpaceGrowth::Bytes() const {
    const std::size_t now = AddressSpaceBytes();
    return now > start_ ? now - start_ : 0;
}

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
