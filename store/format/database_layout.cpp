/*
 * Converts the header words to and from their 32 little-endian bytes through one member-pointer
 * table, so reading and writing share a single file order. It also derives the section offsets
 * from the words.
 */
#include "database_layout.h"

#include "little_endian.h"

namespace folivane::store {

namespace {
// The header words in file order.
constexpr std::uint32_t HeaderWords::*kFileOrder[kHeaderWords] = {
    &HeaderWords::cKey,  &HeaderWords::cHtm,  &HeaderWords::cJpg,    &HeaderWords::cKeyW,
    &HeaderWords::cHtmW, &HeaderWords::cJpgW, &HeaderWords::cTitleL, &HeaderWords::cKeyL,
};
}  // namespace

HeaderWords HeaderWords::FromBytes(const std::array<unsigned char, 4 * kHeaderWords>& b) {
    HeaderWords h;
    for (int i = 0; i < kHeaderWords; ++i) h.*kFileOrder[i] = LoadLE32(b.data() + 4 * i);
    return h;
}

std::array<unsigned char, 4 * kHeaderWords> HeaderWords::ToBytes() const {
    std::array<unsigned char, 4 * kHeaderWords> b{};
    for (int i = 0; i < kHeaderWords; ++i) StoreLE32(b.data() + 4 * i, this->*kFileOrder[i]);
    return b;
}

// All sums are unsigned 32-bit and wrap, so a header with huge counts gives offsets that may point
// anywhere; the reads then bound themselves by what the file holds.
SectionOffsets SectionOffsets::From(const HeaderWords& h) {
    SectionOffsets s;
    // The title text and the keyword text sit at the title position, before the keyword body. For
    // example, cTitleL 10 and cKeyL 20 put the keyword body at 282, and a cKeyW of 6 puts the
    // keyword head at 288.
    s.uBeforeKeyBody = kTitleTextPosition + h.cTitleL + h.cKeyL;
    s.uBeforeKeyHead = s.uBeforeKeyBody + h.cKeyW;
    s.uBeforePageHead = s.uBeforeKeyHead + 4u * (h.cKey + 1u);
    s.uBeforeJpgHead = s.uBeforePageHead + 4u * (h.cHtm + 1u);
    s.uBeforePageBody = s.uBeforeJpgHead + 4u * (h.cJpg + 1u);
    s.uBeforeJpgBody = s.uBeforePageBody + h.cHtmW;
    return s;
}

}  // namespace folivane::store
