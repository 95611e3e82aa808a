#pragma once
// ULZMADec: decodes LZMA-alone streams (5 property bytes, a 64-bit size field, then the
// range-coded data) with liblzma's raw LZMA1 decoder.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include <lzma.h>

namespace folivane::store {

inline constexpr int PropertiesSize = 5;

// The decoder reads its stream and hands on what it decoded in runs of up to this many bytes.
inline constexpr std::size_t kDecodeChunk = 64 * 1024;

// No decode writes more than this: a crafted stream cannot fill the disk or, read back
// as a page, the memory. Real pages are a small fraction of it.
inline constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t{64} << 20;

// A decoder that serves one stream after another. Its memory stays from one stream to the
// next: liblzma reuses a stream's allocation when it is set up again for a dictionary of
// the same size, and the buffers are kept.
class LzmaDecoder {
public:
    // Fills a buffer from the stream's source; answers how many bytes came, none at its end.
    using Source = std::function<std::size_t(char* into, std::size_t n)>;
    // Takes the next run of decoded bytes.
    using Sink = std::function<void(const char* bytes, std::size_t n)>;

    // liblzma takes its memory through allocator when one is given, from malloc otherwise.
    explicit LzmaDecoder(const lzma_allocator* allocator = nullptr);
    ~LzmaDecoder();
    LzmaDecoder(const LzmaDecoder&) = delete;
    LzmaDecoder& operator=(const LzmaDecoder&) = delete;

    // True when the decoder got through to the end of the data; false for fewer than 5
    // property bytes, properties the decoder cannot use, or data it cannot decode.
    bool Decode(const Source& in, const Sink& out);

private:
    lzma_stream strm_ = LZMA_STREAM_INIT;
    std::unique_ptr<char[]> in_, out_;
};

// Stream form: decodes the stream that starts at InStream's position into OutStream.
bool LZMA_Decode(std::istream& InStream, std::ostream& OutStream);

// File form: InFile opened for reading, OutFile created (or emptied) before any byte is
// decoded; throws std::system_error when either cannot be. stored receives the decoded
// bytes that OutFile took, which are all of them unless a write stored fewer.
bool LZMA_Decode(const std::string& InFile, const std::string& OutFile, LzmaDecoder& decoder, std::string& stored);
bool LZMA_Decode(const std::string& InFile, const std::string& OutFile);

}  // namespace folivane::store
