/*
 * Reads the eight header words from their little-endian bytes and chains the section offsets from
 * them, each section starting where the one before it ends.
 */
#include "database_layout.h"

#include "little_endian.h"

namespace folivane::store {

HeaderWords HeaderWords::FromBytes(const std::array<unsigned char, 4 * kHeaderWords>& b) {
    HeaderWords h;
    std::uint32_t* fields[kHeaderWords] = {&h.cKey, &h.cHtm, &h.cJpg, &h.cKeyW, &h.cHtmW, &h.cJpgW, &h.cTitleL, &h.cKeyL};
    for (int i = 0; i < kHeaderWords; ++i) *fields[i] = LoadLE32(b.data() + 4 * i);
    return h;
}

SectionOffsets SectionOffsets::From(const HeaderWords& h) {
    SectionOffsets s;
    s.uBeforeKeyBody = kTitleTextPosition + h.cTitleL + h.cKeyL;
    s.uBeforeKeyHead = s.uBeforeKeyBody + h.cKeyW;
    // Each head holds one word more than its item count, because entry n is read from the
    // neighbouring words n and n+1. With uBeforeKeyHead 288 and cKey 2, the page head starts at
    // 300.
    s.uBeforePageHead = s.uBeforeKeyHead + 4u * (h.cKey + 1u);
    s.uBeforeJpgHead = s.uBeforePageHead + 4u * (h.cHtm + 1u);
    s.uBeforePageBody = s.uBeforeJpgHead + 4u * (h.cJpg + 1u);
    s.uBeforeJpgBody = s.uBeforePageBody + h.cHtmW;
    return s;
}

}  // namespace folivane::store
