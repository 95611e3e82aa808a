#pragma once
// An ordered list of 8-bit strings kept in one buffer: a million keywords cost their
// bytes plus one offset each, not a heap block each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tomevia {

class StringList {
public:
    std::size_t Count() const { return ends_.size(); }
    bool Empty() const { return ends_.empty(); }

    std::string_view operator[](std::size_t i) const {
        std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(chars_).substr(begin, ends_[i] - begin);
    }
    // Like operator[], but an index beyond the list throws std::out_of_range.
    std::string_view At(std::size_t i) const;

    void Add(std::string_view entry);
    // Splits text at every grave accent: each accent closes the entry begun in sTemp,
    // which is added; sTemp leaves holding the text after the last accent, since the
    // entry may go on in the next text.
    void AddSplit(std::string_view text, std::string& sTemp);

    void Reserve(std::size_t entries, std::size_t bytes);
    // Bytes held by the list itself, buffers included.
    std::size_t MemoryBytes() const { return chars_.capacity() + ends_.capacity() * sizeof(std::size_t); }

private:
    std::string chars_;
    std::vector<std::size_t> ends_;
};

}  // namespace tomevia
