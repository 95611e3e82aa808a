/*
 * Walks the keyword list once and collects the positions of the entries that pass the text test,
 * so the list model can show them by position.
 */
#include "keyword_filter.h"

#include <cstring>

namespace folivane::linux_reader {

std::vector<std::uint32_t> FilterKeywords(const store::StringList& keywords, std::string_view text, int mode) {
    std::vector<std::uint32_t> passing;
    const std::size_t count = keywords.Count();
    // The walk starts at 1, so entry 0 is never offered; a list with fewer than two entries yields
    // an empty result.
    for (std::size_t i = 1; i < count; ++i) {
        const std::string_view entry = keywords[i];
        bool passes = true;
        if (mode == kStart)
            passes = entry.size() >= text.size() && std::memcmp(entry.data(), text.data(), text.size()) == 0;
        else if (mode == kContain)
            passes = ::memmem(entry.data(), entry.size(), text.data(), text.size()) != nullptr;
        if (passes) passing.push_back(static_cast<std::uint32_t>(i));
    }
    return passing;
}

}  // namespace folivane::linux_reader
