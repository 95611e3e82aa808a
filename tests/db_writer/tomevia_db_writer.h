#pragma once
// Writes "Tomevia.tmv" files for tests, tools and benchmarks: pages compressed as
// LZMA-alone streams, images, title and keyword text and keyword items. Every header
// word and head offset can be set by hand, so a damaged file takes a line or two.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folivane::writer {

// How an LZMA-alone stream closes its data.
enum class SizeField { Stored, EndMarker };

// An LZMA-alone stream of data: 5 property bytes, the 64-bit size (all ones with an end
// marker), then the range-coded data.
std::string LzmaAlone(std::string_view data, SizeField size = SizeField::Stored, std::uint32_t preset = 6);

// A head of count + 1 offsets into a body.
struct HeadBody {
    std::vector<std::uint32_t> head{0};
    std::string body;

    void Add(std::string_view item);
    std::uint32_t Count() const { return static_cast<std::uint32_t>(head.size() - 1); }
};

enum HeaderWord { cKey, cHtm, cJpg, cKeyW, cHtmW, cJpgW, cTitleL, cKeyL };

struct TestDatabase {
    std::string titleText;
    std::string keywordText;
    HeadBody keywords;
    HeadBody pages;
    HeadBody images;
    // Words written in place of those derived from the sections, by HeaderWord.
    std::array<std::optional<std::uint32_t>, 8> headerOverride{};

    TestDatabase& Page(std::string_view html, SizeField size = SizeField::Stored);
    TestDatabase& RawPage(std::string_view storedBytes);
    TestDatabase& Image(std::string_view bytes);
    TestDatabase& Keyword(const std::vector<std::uint16_t>& pageNumbers);
    TestDatabase& RawKeyword(std::string_view itemBytes);
    TestDatabase& Set(HeaderWord word, std::uint32_t value);

    // The header as written: derived from the sections, then the overrides.
    std::array<std::uint32_t, 8> Header() const;
    std::string Bytes() const;
    void WriteTo(const std::string& path) const;

private:
    template <typename Sink>
    void WriteSections(Sink&& sink) const;
};

// Titles or keywords joined by grave accents.
std::string JoinEntries(const std::vector<std::string>& entries);

}  // namespace folivane::writer
