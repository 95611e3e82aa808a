#pragma once
// The open "Tomevia.tmv": the file, its header words, the section offsets derived from them
// once, and the reads of its items. Every read is bounded by what the file holds, so a
// header or head entry that lies about sizes never makes the store allocate beyond it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database_file.h"
#include "database_layout.h"

namespace folivane::store {

class Database {
public:
    // Opens the file and reads its header; throws std::system_error when it cannot be opened.
    explicit Database(const std::string& path);

    // The stored bytes of page n, fewer when the file ends first; nothing when the page's
    // head entry cannot be read whole.
    std::optional<std::string> PageBytes(std::uint32_t n) const;

    // The bytes of image m; nothing when there is no such image, when its head entry cannot
    // be read whole, or when its begin is not below its end.
    std::optional<std::string> ImageBytes(std::uint32_t m) const;

    // The page numbers of keyword item j in stored order; an odd last byte is no page number,
    // and an item beyond the keyword head lists none.
    std::vector<std::uint16_t> KeywordPages(std::uint32_t j) const;

    // The title text and the keyword text: how many of their bytes the file holds, and a
    // read of up to n of them into a buffer.
    std::uint32_t TitleTextLength() const;
    std::size_t ReadTitleText(char* into, std::size_t n) const;
    std::uint32_t KeywordTextLength() const;
    std::size_t ReadKeywordText(char* into, std::size_t n) const;

    const DatabaseFile file;
    const HeaderWords header;
    const SectionOffsets offsets;
};

}  // namespace folivane::store
