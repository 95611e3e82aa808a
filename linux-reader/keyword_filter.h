#pragma once
// The keyword filter's test: which keyword list entries pass a filter text in a mode.

#include <cstdint>
#include <string_view>
#include <vector>

#include "string_list.h"

namespace folivane::linux_reader {

enum FilterMode { kStart = 0, kContain = 1 };

// Every entry from index 1 on that passes: in Start mode those that begin with text, in
// Contain mode those that hold it anywhere, in any other mode every entry.
std::vector<std::uint32_t> FilterKeywords(const store::StringList& keywords, std::string_view text, int mode);

}  // namespace folivane::linux_reader
