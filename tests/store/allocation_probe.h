#pragma once
// Notes the largest single block asked of operator new while a probe is alive, so a test
// can show that a read the database lies about stays bounded by what the file holds.

#include <cstddef>

namespace folivane::store::testing {

class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    // The largest request seen so far, also one that failed.
    std::size_t Bytes() const;
};

// Far below any of the crafted lengths (near 2 GiB) and far above what the store needs
// for its small test files and its decoder's buffers.
inline constexpr std::size_t kAllocationBound = std::size_t{1} << 20;

}  // namespace folivane::store::testing
