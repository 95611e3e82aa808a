#pragma once
// An ordered list of 8-bit strings kept back to back in one buffer, each after the first
// behind one separator byte: a list split from a text is that text as read, plus one
// offset an entry. A million keywords cost their bytes and 4 bytes each.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "big_buffer.h"

namespace folivane::store {

class StringList {
public:
    std::size_t Count() const { return ends_.size(); }
    bool Empty() const { return ends_.size() == 0; }

    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : std::size_t{ends_[i - 1]} + 1;
        return std::string_view(chars_.data() + begin, ends_[i] - begin);
    }
    // Like operator[], but an index beyond the list throws std::out_of_range.
    std::string_view At(std::size_t i) const;

    // Adds prefix followed by up to count bytes that fill writes in place (it answers how
    // many it wrote), split into entries at every grave accent. The text after the last
    // accent is added as the last entry.
    template <typename Fill>
    void AddSplit(std::string_view prefix, std::size_t count, Fill&& fill) {
        const std::size_t start = OpenEntry(prefix.size() + count);
        char* text = chars_.data() + start;
        if (!prefix.empty()) std::memcpy(text, prefix.data(), prefix.size());
        const std::size_t got = fill(text + prefix.size(), count);
        chars_.Shrink(start + prefix.size() + got);
        CloseEntries(start + prefix.size());
    }

    // Bytes the list holds in its buffers.
    std::size_t MemoryBytes() const { return chars_.capacity() + ends_.capacity() * sizeof(std::uint32_t); }

private:
    // Makes room for one more entry of up to n bytes; answers where it begins.
    std::size_t OpenEntry(std::size_t n);
    // Ends an entry at every grave accent from `from` on, and one at the end.
    void CloseEntries(std::size_t from);

    BigBuffer<char> chars_;
    BigBuffer<std::uint32_t> ends_;
};

}  // namespace folivane::store
