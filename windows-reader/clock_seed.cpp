/*
 * Derives a 32-bit seed from the high-resolution clock by XOR-folding the upper half of the tick
 * count onto its lower half.
 */
#include "clock_seed.h"

#include <chrono>

namespace folivane::windows_reader {

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32);
}

}  // namespace folivane::windows_reader
