/*
 * Draws a page number from 1 to cHtm - 1 with a Mersenne Twister seeded from the given value. A
 * seed is also derived from the clock.
 */
#include "random_page.h"

#include <chrono>
#include <random>

std::optional<std::uint32_t> RandomPageNumber(std::uint32_t cHtm, std::uint32_t seed) {
    if (cHtm < 2) return std::nullopt;
    std::mt19937 generator(seed);
    // For example, a cHtm of 2 leaves 1 as the only page that can be drawn.
    std::uniform_int_distribution<std::uint32_t> pages(1, cHtm - 1);
    return pages(generator);
}

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32);
}
