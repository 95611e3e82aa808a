/*
 * Keeps list entries in one character buffer, each ended by a backtick, with ends_ holding each
 * entry's end offset; OpenEntry reserves room, the caller fills it, and CloseEntries records the
 * ends.
 */
#include "string_list.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace folivane::store {

std::string_view StringList::At(std::size_t i) const {
    if (i >= Count()) throw std::out_of_range("List index (" + std::to_string(i) + ") out of bounds");
    return (*this)[i];
}

std::size_t StringList::OpenEntry(std::size_t n) {
    const std::size_t separator = Empty() ? 0 : 1;
    // Offsets are 32-bit: a list holds less than 4 GiB.
    if (chars_.size() + separator + n >= UINT32_MAX) throw std::length_error("list too long");
    char* start = chars_.Grow(separator + n);
    if (separator) *start = '`';
    return chars_.size() - n;
}

void StringList::CloseEntries(std::size_t from) {
    const char* base = chars_.data();
    const char* p = base + from;
    const char* end = base + chars_.size();
    // Backticks inside the filled text split it too: OpenEntry(3) on an empty list, filled with
    // "a`b", then CloseEntries(0), adds ends 1 and 3, giving two entries.
    while (const void* hit = std::memchr(p, '`', static_cast<std::size_t>(end - p))) {
        const char* accent = static_cast<const char*>(hit);
        ends_.push_back(static_cast<std::uint32_t>(accent - base));
        p = accent + 1;
    }
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
}

}  // namespace folivane::store
