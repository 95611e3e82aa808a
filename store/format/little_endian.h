/*
 * Assembles and stores little-endian integers byte by byte, so the results depend neither on the
 * host's byte order nor on alignment.
 */
#pragma once

#include <cstdint>

namespace folivane::store {

inline std::uint32_t LoadLE32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

inline void StoreLE32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

inline std::uint16_t LoadLE16(const unsigned char* p) {
    // The bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace folivane::store
