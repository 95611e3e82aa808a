#pragma once
// The random button's page, as both readers draw it.

#include <cstdint>
#include <optional>
#include <random>

namespace folivane::store {

// A page from 1 to cHtm - 1 (page 0, the style sheet, is never drawn); nothing when cHtm < 2
// leaves no page. The draw is the runtime's Random(cHtm - 1): the generator's next two
// outputs make one non-negative 63-bit number, the first its low half, the second (top bit
// cleared) its high half, taken modulo cHtm - 1.
std::optional<std::uint32_t> RandomPageNumber(std::mt19937& generator, std::uint32_t cHtm);

}  // namespace folivane::store
