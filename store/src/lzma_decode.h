#pragma once
// ULZMADec: decodes one LZMA-alone stream (5 property bytes, a 64-bit size field, then
// the range-coded data) with liblzma's raw LZMA1 decoder.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace folivane::store {

inline constexpr int PropertiesSize = 5;

// No decode writes more than this: a crafted stream cannot fill the disk or, read back
// as a page, the memory. Real pages are a small fraction of it.
inline constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t{64} << 20;

// Stream form: decodes the stream that starts at in's position into out. True when the
// decoder got through to the end of the data; false for fewer than 5 property bytes,
// properties the decoder cannot use, or data it cannot decode.
bool LZMA_Decode(std::istream& InStream, std::ostream& OutStream);

// File form: InFile opened for reading, OutFile created (or emptied) before any byte is
// decoded. Throws std::system_error when either file cannot be opened or created.
bool LZMA_Decode(const std::string& InFile, const std::string& OutFile);

}  // namespace folivane::store
