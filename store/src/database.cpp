/*
 * Opens the database file, reads its header once and derives the offsets, then serves pages,
 * images, keyword page lists and the two text sections. Each read takes a head entry and a body
 * slice at those offsets.
 */
#include "database.h"

#include <array>

#include "little_endian.h"

namespace folivane::store {

namespace {

HeaderWords ReadHeader(const DatabaseFile& file) {
    // Words the file does not hold count as zero.
    std::array<unsigned char, 4 * kHeaderWords> bytes{};
    file.Read(kHeaderPosition, bytes.data(), bytes.size());
    return HeaderWords::FromBytes(bytes);
}

}  // namespace

// The members start in declaration order: file, then header read from it, then offsets derived
// from the header.
Database::Database(const std::string& path)
    : file(path), header(ReadHeader(file)), offsets(SectionOffsets::From(header)) {}

// Here n is not compared with cHtm; a head entry that can be read whole is all that is required.
std::optional<std::string> Database::PageBytes(std::uint32_t n) const {
    const std::optional<ItemRange> item = file.ReadHeadEntry(offsets.uBeforePageHead, n);
    if (!item) return std::nullopt;
    return file.ReadBytes(offsets.uBeforePageBody + item->begin, item->length());
}

std::optional<std::string> Database::ImageBytes(std::uint32_t m) const {
    if (m >= header.cJpg) return std::nullopt;
    const std::optional<ItemRange> item = file.ReadHeadEntry(offsets.uBeforeJpgHead, m);
    // An empty or reversed range yields no image rather than an empty one.
    if (!item || item->begin >= item->end) return std::nullopt;
    return file.ReadBytes(offsets.uBeforeJpgBody + item->begin, item->length());
}

std::vector<std::uint16_t> Database::KeywordPages(std::uint32_t j) const {
    if (j >= header.cKey) return {};
    const std::optional<ItemRange> item = file.ReadHeadEntry(offsets.uBeforeKeyHead, j);
    if (!item) return {};
    // An item of 7 bytes gives 3 page numbers; its odd last byte is dropped.
    const std::uint32_t n = item->length() / 2;
    if (n == 0) return {};
    const std::string bytes = file.ReadBytes(offsets.uBeforeKeyBody + item->begin, 2 * n);
    // Sized from what was actually read, since the file may end before 2 * n bytes.
    std::vector<std::uint16_t> pages(bytes.size() / 2);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t k = 0; k < pages.size(); ++k) pages[k] = LoadLE16(p + 2 * k);
    return pages;
}

std::uint32_t Database::TitleTextLength() const {
    // The header's length is clamped to what the file holds after the title position.
    return file.Available(kTitleTextPosition, header.cTitleL);
}

std::size_t Database::ReadTitleText(char* into, std::size_t n) const {
    return file.Read(kTitleTextPosition, into, n);
}

std::uint32_t Database::KeywordTextLength() const {
    // The keyword text starts right after the title text.
    return file.Available(kTitleTextPosition + header.cTitleL, header.cKeyL);
}

std::size_t Database::ReadKeywordText(char* into, std::size_t n) const {
    return file.Read(kTitleTextPosition + header.cTitleL, into, n);
}

}  // namespace folivane::store
