#pragma once
// A database of ordinary small pages, as most of a real selection is: about 750 bytes of
// HTML each, stored with a 64 KiB dictionary, no images.

#include <cstdint>
#include <string>

namespace folivane::bench {

inline constexpr std::uint32_t kSmallPages = 4454;  // page 0, the style sheet, included

void WriteSmallPagesDatabase(const std::string& path);

}  // namespace folivane::bench
