/*
 * Produces an LZMA-alone stream. A 13-byte header holds the properties byte, the dictionary size
 * and the 64-bit uncompressed size, and the raw LZMA1 data from liblzma's raw encoder follows it.
 * One Encoder per thread holds the lzma_stream between calls and ends it when the thread exits.
 */
#include "lzma_alone.h"

#include <lzma.h>

#include <algorithm>
#include <stdexcept>

#include "little_endian.h"

namespace folivane::writer {

namespace {

// liblzma reuses a stream's allocation when the stream is set up again with like options.
class Encoder {
public:
    Encoder() = default;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() { lzma_end(&strm_); }

    std::string Encode(std::string_view data, const lzma_options_lzma& options, lzma_vli filter) {
        const lzma_filter filters[] = {{filter, const_cast<lzma_options_lzma*>(&options)}, {LZMA_VLI_UNKNOWN, nullptr}};
        if (lzma_raw_encoder(&strm_, filters) != LZMA_OK) throw std::runtime_error("lzma_raw_encoder failed");
        // The buffer has room for the data plus half again plus 1 KiB, so 2000 bytes get 4024. If
        // the output outgrows it, lzma_code does not reach LZMA_STREAM_END and Encode throws.
        std::string out(data.size() + data.size() / 2 + 1024, '\0');
        strm_.next_in = reinterpret_cast<const std::uint8_t*>(data.data());
        strm_.avail_in = data.size();
        strm_.next_out = reinterpret_cast<std::uint8_t*>(out.data());
        strm_.avail_out = out.size();
        const lzma_ret ret = lzma_code(&strm_, LZMA_FINISH);
        out.resize(out.size() - strm_.avail_out);
        if (ret != LZMA_STREAM_END) throw std::runtime_error("LZMA encoding failed");
        return out;
    }

private:
    lzma_stream strm_ = LZMA_STREAM_INIT;
};

}  // namespace

std::string LzmaAlone(std::string_view data, SizeField size, std::uint32_t preset, std::uint32_t dictionary) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, preset)) throw std::runtime_error("bad LZMA preset");
    // Small pages need no large dictionary; a smaller one keeps the encoder quick.
    options.dict_size = std::max<std::uint32_t>(LZMA_DICT_SIZE_MIN, dictionary ? dictionary : std::min<std::uint32_t>(options.dict_size, 1u << 22));
    const bool endMarker = size == SizeField::EndMarker;
    // LZMA1 always writes an end marker; LZMA1EXT without its flag writes none.
    options.ext_flags = 0;
    std::string stream(13, '\0');
    auto* header = reinterpret_cast<unsigned char*>(stream.data());
    // The properties byte packs lc, lp and pb; with liblzma's defaults of lc 3, lp 0 and pb 2 it
    // is (2*5+0)*9+3 = 93.
    header[0] = static_cast<unsigned char>((options.pb * 5 + options.lp) * 9 + options.lc);
    store::StoreLE32(header + 1, options.dict_size);
    // All ones tells a reader to stop at the end marker; otherwise the size is split into low and
    // high words, so 1000 bytes is stored as E8 03 followed by six zero bytes.
    const std::uint64_t sizeField = endMarker ? UINT64_MAX : data.size();
    store::StoreLE32(header + 5, static_cast<std::uint32_t>(sizeField));
    store::StoreLE32(header + 9, static_cast<std::uint32_t>(sizeField >> 32));
    thread_local Encoder encoder;
    stream += encoder.Encode(data, options, endMarker ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA1EXT);
    return stream;
}

}  // namespace folivane::writer
