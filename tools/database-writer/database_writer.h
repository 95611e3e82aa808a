#pragma once
// Writes "Tomevia.tmv" files, in the layout the store reads: pages compressed as LZMA-alone
// streams, images, title and keyword text and keyword items. The tests, the sample database
// and the benchmarks' databases are written with it. Every header word and head offset can
// be set by hand, so a damaged file takes a line or two.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database_layout.h"
#include "lzma_alone.h"

namespace folivane::writer {

// A head of count + 1 offsets into a body.
struct HeadBody {
    std::vector<std::uint32_t> head{0};
    std::string body;

    void Add(std::string_view item);
    std::uint32_t Count() const { return static_cast<std::uint32_t>(head.size() - 1); }
};

// One of the eight header words, as Set takes it.
using HeaderWord = std::uint32_t store::HeaderWords::*;
inline constexpr HeaderWord cKey = &store::HeaderWords::cKey;
inline constexpr HeaderWord cHtm = &store::HeaderWords::cHtm;
inline constexpr HeaderWord cJpg = &store::HeaderWords::cJpg;
inline constexpr HeaderWord cKeyW = &store::HeaderWords::cKeyW;
inline constexpr HeaderWord cHtmW = &store::HeaderWords::cHtmW;
inline constexpr HeaderWord cJpgW = &store::HeaderWords::cJpgW;
inline constexpr HeaderWord cTitleL = &store::HeaderWords::cTitleL;
inline constexpr HeaderWord cKeyL = &store::HeaderWords::cKeyL;

class DatabaseWriter {
public:
    std::string titleText;
    std::string keywordText;
    HeadBody keywords;
    HeadBody pages;
    HeadBody images;

    DatabaseWriter& Page(std::string_view html, SizeField size = SizeField::Stored);
    DatabaseWriter& RawPage(std::string_view storedBytes);
    DatabaseWriter& Image(std::string_view bytes);
    DatabaseWriter& Keyword(const std::vector<std::uint16_t>& pageNumbers);
    DatabaseWriter& RawKeyword(std::string_view itemBytes);
    // Writes value in place of the word that the sections give.
    DatabaseWriter& Set(HeaderWord word, std::uint32_t value);

    // The header as written: derived from the sections, then the words set by hand.
    store::HeaderWords Header() const;
    std::string Bytes() const;
    void WriteTo(const std::string& path) const;

private:
    // The header that the sections give.
    store::HeaderWords SectionHeader() const;
    template <typename Sink>
    void WriteSections(Sink&& sink) const;

    std::vector<std::pair<HeaderWord, std::uint32_t>> headerOverride_;
};

// Titles or keywords joined by grave accents.
std::string JoinEntries(const std::vector<std::string>& entries);

}  // namespace folivane::writer
