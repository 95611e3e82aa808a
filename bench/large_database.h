#pragma once
// The shape of the benchmarks' large database, shared by its generator and the
// benchmarks that look things up in it.

#include <cstdint>

namespace folivane::bench {

inline constexpr std::uint32_t kPages = 65535;        // page 0, the style sheet, included
inline constexpr std::uint32_t kImages = 20000;
inline constexpr std::uint32_t kKeywords = 1000000;
// Page 1 is 200 KiB of HTML naming images 0 to 19.
inline constexpr std::uint32_t kBigPage = 1;
inline constexpr std::uint32_t kBigPageBytes = 200 * 1024;
inline constexpr std::uint32_t kBigPageImages = 20;
// Keyword list entry of the keyword that lists 5,000 pages.
inline constexpr std::uint32_t kWideKeywordEntry = 2 + 12345;
inline constexpr std::uint32_t kWideKeywordPages = 5000;

}  // namespace folivane::bench
