#pragma once
// The runtime's Random(l): two MT19937 outputs make one non-negative 63-bit number, the
// first its low half, the second (top bit cleared) its high half; the draw is that
// number modulo l, 0 when l is 0.

#include <cstdint>
#include <random>

namespace tomeviaL {

inline std::int64_t RandomDraw(std::mt19937& generator, std::int64_t l) {
    const std::uint64_t low = generator();
    const std::uint64_t high = generator() & 0x7FFFFFFFu;
    const auto value = static_cast<std::int64_t>(high << 32 | low);
    return l == 0 ? 0 : value % l;
}

}  // namespace tomeviaL
