/*
 * Picks a random page from 1 to cHtm - 1, so page 0 never comes; cHtm 5 gives 1 to 4.
 */
#include "random_page.h"

namespace folivane::store {

std::optional<std::uint32_t> RandomPageNumber(std::mt19937& generator, std::uint32_t cHtm) {
    if (cHtm < 2) return std::nullopt;
    const std::uint64_t low = generator();
    const std::uint64_t high = generator() & 0x7FFFFFFFu;
    return static_cast<std::uint32_t>((high << 32 | low) % (cHtm - 1)) + 1;
}

}  // namespace folivane::store
