#pragma once
// The random button's seed, taken afresh at every click.

#include <cstdint>

namespace folivane::windows_reader {

// A seed from the high-resolution clock.
std::uint32_t ClockSeed();

}  // namespace folivane::windows_reader
