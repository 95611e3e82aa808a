#include "lzma_decode.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <system_error>

#include "little_endian.h"

namespace folivane::store {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

struct LzmaStreamEnd {
    void operator()(lzma_stream* s) const { lzma_end(s); }
};

// The decoder never needs a dictionary larger than what it may write.
std::uint32_t DictionaryFor(std::uint32_t declared, std::int64_t outSize) {
    std::uint64_t ceiling = kMaxDecodedBytes;
    if (outSize >= 0) ceiling = std::min<std::uint64_t>(ceiling, static_cast<std::uint64_t>(outSize));
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(LZMA_DICT_SIZE_MIN, std::min<std::uint64_t>(declared, ceiling)));
}

}  // namespace

bool LZMA_Decode(std::istream& InStream, std::ostream& OutStream) {
    std::array<unsigned char, PropertiesSize> Properties{};
    InStream.read(reinterpret_cast<char*>(Properties.data()), PropertiesSize);
    if (InStream.gcount() < PropertiesSize) return false;

    // The properties check of the format: a properties byte below 9 * 5 * 5 and a
    // dictionary below 2 GiB.
    const unsigned props = Properties[0];
    const std::uint32_t dictionary = LoadLE32(Properties.data() + 1);
    if (props >= 9 * 5 * 5 || dictionary >= 0x80000000u) return false;

    // Whatever part of the size field comes forms its low bytes; the rest stay zero.
    std::array<unsigned char, 8> sizeField{};
    InStream.read(reinterpret_cast<char*>(sizeField.data()), 8);
    std::uint64_t rawSize = 0;
    for (int i = 7; i >= 0; --i) rawSize = rawSize << 8 | sizeField[static_cast<std::size_t>(i)];
    const auto OutSize = static_cast<std::int64_t>(rawSize);  // negative: an end marker closes the data

    lzma_options_lzma options{};
    options.lc = props % 9;
    options.lp = props / 9 % 5;
    options.pb = props / 45;
    options.dict_size = DictionaryFor(dictionary, OutSize);
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(options, OutSize < 0 ? UINT64_MAX : rawSize);

    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&strm, filters) != LZMA_OK) return false;  // e.g. lc + lp above 4
    std::unique_ptr<lzma_stream, LzmaStreamEnd> guard(&strm);

    std::unique_ptr<char[]> in(new char[kChunk]);
    std::unique_ptr<char[]> out(new char[kChunk]);
    std::uint64_t written = 0;
    bool inputDone = false;
    strm.avail_in = 0;
    for (;;) {
        if (strm.avail_in == 0 && !inputDone) {
            InStream.read(in.get(), kChunk);
            strm.next_in = reinterpret_cast<const std::uint8_t*>(in.get());
            strm.avail_in = static_cast<std::size_t>(InStream.gcount());
            inputDone = strm.avail_in < kChunk;
        }
        strm.next_out = reinterpret_cast<std::uint8_t*>(out.get());
        strm.avail_out = kChunk;
        const lzma_ret ret = lzma_code(&strm, inputDone ? LZMA_FINISH : LZMA_RUN);
        const std::size_t produced = kChunk - strm.avail_out;
        if (produced > kMaxDecodedBytes - written) {
            OutStream.write(out.get(), static_cast<std::streamsize>(kMaxDecodedBytes - written));
            return false;
        }
        OutStream.write(out.get(), static_cast<std::streamsize>(produced));
        written += produced;
        // A stored size ends the data once that many bytes are out, as the format's own
        // decoder stops there; liblzma would go on to check the range coder's last bytes.
        if (OutSize >= 0 && written == rawSize) return true;
        if (ret == LZMA_STREAM_END) return true;
        if (ret != LZMA_OK) return false;  // corrupt data, or data that end too early
    }
}

bool LZMA_Decode(const std::string& InFile, const std::string& OutFile) {
    std::ifstream InStream(InFile, std::ios::binary);
    if (!InStream) throw std::system_error(errno, std::generic_category(), "Unable to open file \"" + InFile + "\"");
    std::ofstream OutStream(OutFile, std::ios::binary | std::ios::trunc);
    if (!OutStream) throw std::system_error(errno, std::generic_category(), "Unable to create file \"" + OutFile + "\"");
    return LZMA_Decode(InStream, OutStream);
}

}  // namespace folivane::store
