#pragma once
// The random button's draw: a page from 1 to cHtm - 1, never page 0 (the style sheet).

#include <cstdint>
#include <optional>

// The page drawn by a generator seeded with seed; nothing when cHtm < 2 leaves no page.
std::optional<std::uint32_t> RandomPageNumber(std::uint32_t cHtm, std::uint32_t seed);

// A fresh seed from the high-resolution clock, taken at every click.
std::uint32_t ClockSeed();
