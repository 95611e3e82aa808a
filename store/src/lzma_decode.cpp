#include "lzma_decode.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <istream>
#include <ostream>
#include <system_error>

#include "little_endian.h"
#include "posix_io.h"

namespace folivane::store {

namespace {

// The decoder never needs a dictionary larger than what it may write; a power of two lets
// pages of like sizes share one allocation.
std::uint32_t DictionaryFor(std::uint32_t declared, std::int64_t outSize) {
    std::uint64_t ceiling = kMaxDecodedBytes;
    if (outSize >= 0) ceiling = std::min<std::uint64_t>(ceiling, std::bit_ceil(static_cast<std::uint64_t>(outSize)));
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(LZMA_DICT_SIZE_MIN, std::min<std::uint64_t>(declared, ceiling)));
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

LzmaDecoder::LzmaDecoder(const lzma_allocator* allocator) : in_(new char[kDecodeChunk]), out_(new char[kDecodeChunk]) {
    strm_.allocator = allocator;
}

LzmaDecoder::~LzmaDecoder() { lzma_end(&strm_); }

bool LzmaDecoder::Decode(const Source& in, const Sink& out) {
    std::array<unsigned char, PropertiesSize> Properties{};
    if (in(reinterpret_cast<char*>(Properties.data()), PropertiesSize) < PropertiesSize) return false;

    // The properties check of the format: a properties byte below 9 * 5 * 5 and a
    // dictionary below 2 GiB.
    const unsigned props = Properties[0];
    const std::uint32_t dictionary = LoadLE32(Properties.data() + 1);
    if (props >= 9 * 5 * 5 || dictionary >= 0x80000000u) return false;

    // Whatever part of the size field comes forms its low bytes; the rest stay zero.
    std::array<unsigned char, 8> sizeField{};
    in(reinterpret_cast<char*>(sizeField.data()), 8);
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
    if (lzma_raw_decoder(&strm_, filters) != LZMA_OK) return false;  // e.g. lc + lp above 4

    std::uint64_t written = 0;
    bool inputDone = false;
    strm_.avail_in = 0;
    for (;;) {
        if (strm_.avail_in == 0 && !inputDone) {
            strm_.next_in = reinterpret_cast<const std::uint8_t*>(in_.get());
            strm_.avail_in = in(in_.get(), kDecodeChunk);
            inputDone = strm_.avail_in < kDecodeChunk;
        }
        strm_.next_out = reinterpret_cast<std::uint8_t*>(out_.get());
        strm_.avail_out = kDecodeChunk;
        const lzma_ret ret = lzma_code(&strm_, inputDone ? LZMA_FINISH : LZMA_RUN);
        const std::size_t produced = kDecodeChunk - strm_.avail_out;
        if (produced > kMaxDecodedBytes - written) {
            out(out_.get(), static_cast<std::size_t>(kMaxDecodedBytes - written));
            return false;
        }
        out(out_.get(), produced);
        written += produced;
        // A stored size ends the data once that many bytes are out, as the format's own
        // decoder stops there; liblzma would go on to check the range coder's last bytes.
        if (OutSize >= 0 && written == rawSize) return true;
        if (ret == LZMA_STREAM_END) return true;
        if (ret != LZMA_OK) return false;  // corrupt data, or data that end too early
    }
}

bool LZMA_Decode(std::istream& InStream, std::ostream& OutStream) {
    LzmaDecoder decoder;
    return decoder.Decode(
        [&InStream](char* into, std::size_t n) {
            InStream.read(into, static_cast<std::streamsize>(n));
            return static_cast<std::size_t>(InStream.gcount());
        },
        [&OutStream](const char* bytes, std::size_t n) { OutStream.write(bytes, static_cast<std::streamsize>(n)); });
}

bool LZMA_Decode(const std::string& InFile, const std::string& OutFile, LzmaDecoder& decoder, std::string& stored) {
    const Fd in(::open(InFile.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) throw std::system_error(errno, std::generic_category(), "Unable to open file \"" + InFile + "\"");
    const Fd out(::open(OutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.get() < 0) throw std::system_error(errno, std::generic_category(), "Unable to create file \"" + OutFile + "\"");
    stored.clear();
    // A write that stores fewer bytes ends the writing, as a stream that fails takes no more.
    bool writing = true;
    return decoder.Decode([&in](char* into, std::size_t n) { return ReadFully(in.get(), into, n); },
                          [&](const char* bytes, std::size_t n) {
                              if (!writing) return;
                              const std::size_t put = WriteFully(out.get(), bytes, n);
                              stored.append(bytes, put);
                              writing = put == n;
                          });
}

bool LZMA_Decode(const std::string& InFile, const std::string& OutFile) {
    LzmaDecoder decoder;
    std::string stored;
    return LZMA_Decode(InFile, OutFile, decoder, stored);
}

}  // namespace folivane::store
