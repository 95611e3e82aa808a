#pragma once
// LZMA-alone streams as the database stores its pages: 5 property bytes, the 64-bit size
// (all ones with an end marker), then the range-coded data.

#include <cstdint>
#include <string>
#include <string_view>

namespace folivane::writer {

// How an LZMA-alone stream closes its data.
enum class SizeField { Stored, EndMarker };

// The stream of data, with the preset's dictionary (at most 4 MiB) unless one is given. The
// encoder's memory is kept from one call to the next on the same thread: a database of
// thousands of pages allocates it once.
std::string LzmaAlone(std::string_view data, SizeField size = SizeField::Stored, std::uint32_t preset = 6,
                      std::uint32_t dictionary = 0);

}  // namespace folivane::writer
