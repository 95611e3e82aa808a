/*
 * Keeps every entry's bytes end to end in chars_, with ends_[i] one past entry i's last byte, so
 * entry i runs from ends_[i-1] (or 0) up to ends_[i]. Add and AddSplit append the bytes before
 * pushing the new end, and At checks the index before using the unchecked operator[].
 */
#include "string_list.h"

#include <cstring>
#include <stdexcept>

namespace tomevia {

std::string_view StringList::At(std::size_t i) const {
    if (i >= ends_.size())
        throw std::out_of_range("List index (" + std::to_string(i) + ") out of bounds");
    return (*this)[i];
}

void StringList::Add(std::string_view entry) {
    chars_.append(entry);
    ends_.push_back(chars_.size());
}

void StringList::AddSplit(std::string_view text, std::string& sTemp) {
    const char* p = text.data();
    const char* end = p + text.size();
    bool first = true;
    while (const void* hit = std::memchr(p, '`', static_cast<std::size_t>(end - p))) {
        const char* accent = static_cast<const char*>(hit);
        // Only the first accent takes in the carried text. With sTemp "ab" and text "c`d`e", the
        // entries "abc" and "d" are added and sTemp leaves as "e"; text without an accent only
        // makes sTemp longer.
        if (first) {
            chars_.append(sTemp);
            sTemp.clear();
            first = false;
        }
        chars_.append(p, static_cast<std::size_t>(accent - p));
        ends_.push_back(chars_.size());
        p = accent + 1;
    }
    sTemp.append(p, static_cast<std::size_t>(end - p));
}

void StringList::Reserve(std::size_t entries, std::size_t bytes) {
    ends_.reserve(entries);
    chars_.reserve(bytes);
}

}  // namespace tomevia
