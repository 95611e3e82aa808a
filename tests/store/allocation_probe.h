#pragma once
// Probes of what the store takes while a test runs, so a test can show that a read the
// database lies about stays bounded by what the file holds: the largest block asked of
// operator new, the largest block liblzma asks of its allocator, and how far the process's
// mappings grew (the lists map their own buffers, liblzma takes its memory from malloc).

#include <lzma.h>

#include <cstddef>

#include "lzma_decode.h"
#include "tomevia_store.h"

namespace folivane::store::testing {

// Notes the largest single block asked of operator new while a probe is alive.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    // The largest request seen so far, also one that failed.
    std::size_t Bytes() const;
};

// An allocator for liblzma that notes the largest block it asks for; a decoder made with
// Hook() takes its memory through it.
class LargestLzmaAllocation {
public:
    LargestLzmaAllocation();
    LargestLzmaAllocation(const LargestLzmaAllocation&) = delete;
    LargestLzmaAllocation& operator=(const LargestLzmaAllocation&) = delete;

    const lzma_allocator* Hook() const { return &hook_; }
    std::size_t Bytes() const { return largest_; }

private:
    static void* Allocate(void* self, std::size_t count, std::size_t size);
    static void Free(void* self, void* block);

    std::size_t largest_ = 0;
    lzma_allocator hook_;
};

// How far the process's address space grew since the probe was made, none when it shrank.
// It sees memory only while it is held: the store keeps its decoder's and its lists'.
class AddressSpaceGrowth {
public:
    AddressSpaceGrowth();
    std::size_t Bytes() const;

private:
    std::size_t start_;
};

// Far below any of the crafted lengths (near 2 GiB) and far above what the store needs
// for its small test files and its decoder's buffers.
inline constexpr std::size_t kAllocationBound = std::size_t{1} << 20;

// Far below the crafted lengths too, and above the mappings of two small lists: each of
// their four buffers maps at least one 2 MiB huge page.
inline constexpr std::size_t kMappingBound = std::size_t{16} << 20;

// What the store may go on holding after a crafted database: its lists' mappings, and its
// decoder's dictionary, which a crafted stream may take up to the decode cap.
inline constexpr std::size_t kHeldBound = 2 * kMappingBound + kMaxDecodedBytes;

// What the store's title and keyword lists map; none before the store is open.
inline std::size_t ListBytes(const TomeviaStore& s) {
    return s.Titles() ? s.Titles()->MemoryBytes() + s.Keywords()->MemoryBytes() : 0;
}

}  // namespace folivane::store::testing
