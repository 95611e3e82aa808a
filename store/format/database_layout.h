#pragma once
// Layout of "Tomevia.tmv": the eight header words at byte 220 and the section offsets
// derived from them in unsigned 32-bit arithmetic. The sections follow one another in the
// order of the offsets: header, title text, keyword text, keyword body, keyword head, page
// head, image head, page body, image body.

#include <array>
#include <cstdint>

namespace folivane::store {

inline constexpr std::uint32_t kHeaderPosition = 220;
inline constexpr std::uint32_t kTitleTextPosition = 252;
inline constexpr int kHeaderWords = 8;

struct HeaderWords {
    std::uint32_t cKey = 0;
    std::uint32_t cHtm = 0;
    std::uint32_t cJpg = 0;
    std::uint32_t cKeyW = 0;
    std::uint32_t cHtmW = 0;
    std::uint32_t cJpgW = 0;
    std::uint32_t cTitleL = 0;
    std::uint32_t cKeyL = 0;

    // The words in file order; bytes missing at the end of the file count as zero.
    static HeaderWords FromBytes(const std::array<unsigned char, 4 * kHeaderWords>& bytes);
    // The words as the file holds them.
    std::array<unsigned char, 4 * kHeaderWords> ToBytes() const;

    bool operator==(const HeaderWords&) const = default;
};

struct SectionOffsets {
    std::uint32_t uBeforeKeyBody = 0;
    std::uint32_t uBeforeKeyHead = 0;
    std::uint32_t uBeforePageHead = 0;
    std::uint32_t uBeforeJpgHead = 0;
    std::uint32_t uBeforePageBody = 0;
    std::uint32_t uBeforeJpgBody = 0;

    static SectionOffsets From(const HeaderWords& h);
};

}  // namespace folivane::store
