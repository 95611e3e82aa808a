/*
 * Tests for LZMA_Decode, both on streams and on files, and for LzmaDecoder with an allocation
 * hook. The streams come from LzmaAlone, either with a stored size or with an end marker.
 * WithHeader and SizeBytes replace the 13-byte header in front of real range-coded data, so the
 * tests can give unusable properties, dictionaries and size fields. The tests cover round trips,
 * rejected headers, dictionary allocation bounds, cut and corrupted streams, and the output cap.
 * The file tests check when the output file is created, emptied or not made at all.
 */
#include "lzma_decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "allocation_probe.h"
#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

// The flag together with everything written, even after a failure. Tests use out to check that a
// failed decode wrote nothing, or wrote only a prefix of the text.
struct Decoded {
    bool ok;
    std::string out;
};

Decoded Decode(const std::string& stream) {
    std::istringstream in(stream);
    std::ostringstream out;
    const bool ok = LZMA_Decode(in, out);
    return {ok, out.str()};
}

// Bytes of every value, so the stream is about as long as the text and spans several
// of the decoder's input chunks.
std::string NoisyText(std::size_t length, std::uint32_t seed = 1) {
    std::string text(length, '\0');
    for (char& c : text) {
        // A linear congruential step that wraps modulo 2^32. With seed 1, the seed becomes
        // 1103527590, and shifting it right by 23 gives 131, which is the first byte.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 23);
    }
    return text;
}

const std::string kShortText = "<html><body><p>Folivane page</p><img src=\"1.jpg\"></body></html>";

// Properties byte, dictionary size and size field in front of the range-coded data of a
// stream made for kShortText with its default lc/lp/pb.
std::string WithHeader(unsigned props, std::uint32_t dictionary, std::string_view sizeField,
                       SizeField data = SizeField::Stored) {
    // The first 13 bytes of LzmaAlone's output are its header. Only the data from byte 13 on is
    // kept, and it is still coded with the default properties.
    std::string stream = LzmaAlone(kShortText, data);
    std::string head(1, static_cast<char>(props));
    // The dictionary size is written little-endian; for example, 1 << 16 becomes the bytes 00 00
    // 01 00.
    for (int i = 0; i < 4; ++i) head.push_back(static_cast<char>(dictionary >> (8 * i) & 0xFF));
    // sizeField may be any length, so a test can cut the size field short or leave it out
    // entirely.
    return head + std::string(sizeField) + stream.substr(13);
}

std::string SizeBytes(std::uint64_t size) {
    std::string field;
    // The size is written as eight bytes, low byte first: 64 becomes 0x40 followed by seven zeros,
    // and UINT64_MAX becomes eight 0xFF bytes, the unknown-size mark used with an end marker.
    for (int i = 0; i < 8; ++i) field.push_back(static_cast<char>(size >> (8 * i) & 0xFF));
    return field;
}

// The properties byte is (pb * 5 + lp) * 9 + lc, which here is 93.
constexpr unsigned kDefaultProps = (2 * 5 + 0) * 9 + 3;  // lc 3, lp 0, pb 2

TEST(LzmaDecodeStream, RoundTripsStoredSizeAndEndMarkerStreams) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The 200 KiB of 'a' packs into a few bytes. This checks that output far larger than the input
    // comes out whole.
    const Case cases[] = {
        {"empty", ""},
        {"short page", kShortText},
        {"several chunks", NoisyText(300 * 1024)},
        {"repetitive", std::string(200 * 1024, 'a')},
    };
    for (const Case& c : cases) {
        for (SizeField size : {SizeField::Stored, SizeField::EndMarker}) {
            SCOPED_TRACE(std::string(c.what) + (size == SizeField::Stored ? " stored size" : " end marker"));
            const Decoded d = Decode(LzmaAlone(c.text, size));
            EXPECT_TRUE(d.ok);
            EXPECT_EQ(c.text.size(), d.out.size());
            // Comparing with == inside EXPECT_TRUE keeps a failure from printing hundreds of KiB
            // of text.
            EXPECT_TRUE(d.out == c.text);
        }
    }
}

TEST(LzmaDecodeStream, RejectsHeadersItCannotUse) {
    struct Case {
        const char* what;
        std::string stream;
    };
    const std::string good = LzmaAlone(kShortText);
    // Streams under 13 bytes have no complete header. 225 is 9 * 5 * 5, the first properties byte
    // past pb 4, lp 4 and lc 8. Props 8 decodes to lc 8, and props 13 to lc 4 with lp 1.
    // Dictionaries with the top bit set are rejected as well.
    const Case cases[] = {
        {"no bytes", ""},
        {"one byte", good.substr(0, 1)},
        {"four bytes", good.substr(0, 4)},
        {"properties byte 225", WithHeader(225, 1u << 16, SizeBytes(kShortText.size()))},
        {"properties byte 255", WithHeader(255, 1u << 16, SizeBytes(kShortText.size()))},
        {"dictionary 2^31", WithHeader(kDefaultProps, 0x80000000u, SizeBytes(kShortText.size()))},
        {"dictionary 2^32 - 1", WithHeader(kDefaultProps, 0xFFFFFFFFu, SizeBytes(kShortText.size()))},
        {"lc 8", WithHeader(8, 1u << 16, SizeBytes(kShortText.size()))},
        {"lc 4 + lp 1", WithHeader(1 * 9 + 4, 1u << 16, SizeBytes(kShortText.size()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded d = Decode(c.stream);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ("", d.out);
    }
}

// The dictionary a stream declares is taken no larger than what the decoder may write: the
// page's stored size, or the cap when an end marker closes the data.
TEST(LzmaDecodeStream, LargestUsableDictionaryStillDecodesWithASmallOne) {
    struct Case {
        const char* what;
        std::string stream;
        std::size_t bound;
    };
    // A dictionary of 0x7FFFFFFF is declared here. With a stored size, the largest allocation
    // stays under kAllocationBound. With an end marker, it stays under the decoded-bytes cap plus
    // that bound.
    const Case cases[] = {
        {"stored size", WithHeader(kDefaultProps, 0x7FFFFFFFu, SizeBytes(kShortText.size())), kAllocationBound},
        {"end marker", WithHeader(kDefaultProps, 0x7FFFFFFFu, SizeBytes(UINT64_MAX), SizeField::EndMarker),
         kMaxDecodedBytes + kAllocationBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LargestLzmaAllocation probe;
        LzmaDecoder decoder(probe.Hook());
        std::size_t at = 0;
        std::string out;
        EXPECT_TRUE(decoder.Decode(
            [&](char* into, std::size_t n) {
                const std::size_t got = c.stream.copy(into, n, at);
                at += got;
                return got;
            },
            [&out](const char* bytes, std::size_t n) { out.append(bytes, n); }));
        EXPECT_EQ(kShortText, out);
        // A nonzero value shows that the hook saw the decoder's allocations.
        EXPECT_GT(probe.Bytes(), 0u);
        EXPECT_LT(probe.Bytes(), c.bound);
    }
}

// A size field cut short takes the bytes that came as its low part, the rest zero.
TEST(LzmaDecodeStream, ShortSizeFieldIsItsLowPart) {
    struct Case {
        const char* what;
        std::string sizeBytes;
        bool ok;
    };
    const Case cases[] = {
        {"no size bytes: size 0", "", true},
        {"one zero byte: size 0", std::string(1, '\0'), true},
        {"seven zero bytes: size 0", std::string(7, '\0'), true},
        {"one byte 5: five bytes that never come", "\x05", false},
        {"seven bytes 0xFF: a stored size, not the end-marker mark", std::string(7, '\xFF'), false},
    };
    // These are the properties byte and the four dictionary bytes. The size field follows, with no
    // data after it.
    const std::string properties = LzmaAlone(kShortText).substr(0, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded d = Decode(properties + c.sizeBytes);
        EXPECT_EQ(c.ok, d.ok);
        EXPECT_EQ("", d.out);
    }
}

TEST(LzmaDecodeStream, StoredSizeDecidesWhereTheDataEnd) {
    const std::string stream = LzmaAlone(kShortText);
    const std::string data = stream.substr(13);
    {
        SCOPED_TRACE("size larger than the data hold");
        // The size is 100 bytes more than the data hold. Decoding fails after writing a correct
        // leading part of the text.
        const Decoded d = Decode(stream.substr(0, 5) + SizeBytes(kShortText.size() + 100) + data);
        EXPECT_FALSE(d.ok);
        EXPECT_FALSE(d.out.empty());
        EXPECT_EQ(kShortText.substr(0, d.out.size()), d.out);
    }
    {
        SCOPED_TRACE("size smaller than the data hold: decoding stops there");
        // A stored size of 10 ends the output after exactly 10 bytes, even though more data
        // follow.
        const Decoded d = Decode(stream.substr(0, 5) + SizeBytes(10) + data);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(kShortText.substr(0, 10), d.out);
    }
    {
        SCOPED_TRACE("bytes after the data are not looked at");
        const Decoded d = Decode(stream + "trailing bytes");
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(kShortText, d.out);
    }
    {
        SCOPED_TRACE("bytes after an end marker are not looked at");
        const Decoded d = Decode(LzmaAlone(kShortText, SizeField::EndMarker) + "trailing bytes");
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(kShortText, d.out);
    }
}

// Whatever is cut off, the decoder answers and writes only a leading part of the page.
TEST(LzmaDecodeStream, TruncatedStreamsGiveAPrefixAndNeverSucceedEarly) {
    const std::string text = NoisyText(3000, 7) + std::string(2000, 'x');
    for (SizeField size : {SizeField::Stored, SizeField::EndMarker}) {
        const std::string stream = LzmaAlone(text, size);
        // Every cut length is tried, from no bytes up to one byte short of the full stream.
        for (std::size_t length = 0; length < stream.size(); ++length) {
            SCOPED_TRACE(std::to_string(length) + " of " + std::to_string(stream.size()) + " bytes");
            const Decoded d = Decode(stream.substr(0, length));
            ASSERT_LE(d.out.size(), text.size());
            ASSERT_TRUE(d.out == text.substr(0, d.out.size()));
            // A size field cut short is a smaller size (see ShortSizeFieldIsItsLowPart), and
            // a stored size may be reached before the last bytes of the data are read.
            if (length >= 13 && (size == SizeField::EndMarker || d.out.size() < text.size())) {
                ASSERT_FALSE(d.ok);
            }
        }
    }
}

TEST(LzmaDecodeStream, CorruptDataIsRejectedWithoutACrash) {
    const std::string text = NoisyText(2000, 3) + std::string(2000, 'y');
    for (SizeField size : {SizeField::Stored, SizeField::EndMarker}) {
        const std::string stream = LzmaAlone(text, size);
        {
            SCOPED_TRACE("data all 0xFF");
            std::string bad = stream;
            // Every data byte after the 13-byte header is overwritten, while the header itself
            // stays valid.
            for (std::size_t i = 13; i < bad.size(); ++i) bad[i] = '\xFF';
            EXPECT_FALSE(Decode(bad).ok);
        }
        // One byte at a time, every seventh data byte is XORed with 0x55. A success must still
        // give the exact text; otherwise the decoder has to report failure.
        for (std::size_t at = 13; at < stream.size(); at += 7) {
            SCOPED_TRACE("byte " + std::to_string(at) + " flipped");
            std::string bad = stream;
            bad[at] = static_cast<char>(bad[at] ^ 0x55);
            const Decoded d = Decode(bad);
            ASSERT_TRUE(!d.ok || d.out == text);
        }
    }
}

// An output buffer that only counts the bytes it receives. This lets the cap tests check tens of
// MiB of output without storing it.
class CountingSink : public std::streambuf {
public:
    std::uint64_t count = 0;

protected:
    int_type overflow(int_type c) override {
        // Each single character handed over one at a time adds one; eof adds nothing.
        if (!traits_type::eq_int_type(c, traits_type::eof())) ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<std::uint64_t>(n);
        return n;
    }
};

// 70 MiB of zeros pack into a few kilobytes; the decoder stops at its cap.
std::string SeventyMiBOfZeros(SizeField size) {
    // 70 << 20 is 73,400,320 bytes, which is more than the decoder is expected to write.
    return LzmaAlone(std::string(std::size_t{70} << 20, '\0'), size, 0);
}

TEST(LzmaDecodeStream, CraftedStreamCannotWriteBeyondTheCap) {
    const std::string stream = SeventyMiBOfZeros(SizeField::Stored);
    // The stream must stay under 1 MiB, so the test feeds a small input that would expand well
    // past the cap.
    ASSERT_LT(stream.size(), std::size_t{1} << 20);
    std::istringstream in(stream);
    CountingSink sink;
    std::ostream out(&sink);
    EXPECT_FALSE(LZMA_Decode(in, out));
    // The decoder writes exactly kMaxDecodedBytes and then reports failure.
    EXPECT_EQ(kMaxDecodedBytes, sink.count);
}

class LzmaDecodeFile : public StoreTest {
protected:
    std::string In() const { return (Cwd() / "in.lzma").string(); }
    std::string Out() const { return (Cwd() / "out.htm").string(); }
};

TEST_F(LzmaDecodeFile, DecodesOneFileIntoAnother) {
    WriteAll(In(), LzmaAlone(kShortText, SizeField::EndMarker));
    // The old file is longer than the decoded page. If the output were not truncated, trailing 'o'
    // bytes would remain and the content check would fail.
    WriteAll(Out(), std::string(500, 'o'));
    EXPECT_TRUE(LZMA_Decode(In(), Out()));
    EXPECT_EQ(kShortText, ReadAll(Out()));
    // Decoding must leave the input file unchanged.
    EXPECT_EQ(LzmaAlone(kShortText, SizeField::EndMarker), ReadAll(In()));
}

TEST_F(LzmaDecodeFile, OutFileIsCreatedOrEmptiedBeforeDecoding) {
    struct Case {
        const char* what;
        std::string in;
        bool outExistsBefore;
    };
    const Case cases[] = {
        {"empty in file, no out file", "", false},
        {"empty in file, old out file", "", true},
        {"unusable properties, old out file", WithHeader(225, 1u << 16, SizeBytes(kShortText.size())), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without an output file, and then writes an old one only where the case
        // calls for it.
        fs::remove(Out());
        if (c.outExistsBefore) WriteAll(Out(), "an older page, longer than nothing");
        WriteAll(In(), c.in);
        EXPECT_FALSE(LZMA_Decode(In(), Out()));
        // Even though the decode fails, the output must exist as an empty regular file.
        EXPECT_TRUE(fs::is_regular_file(Out()));
        EXPECT_EQ(0u, fs::file_size(Out()));
    }
}

TEST_F(LzmaDecodeFile, ThrowsWhenAFileCannotBeOpenedOrCreated) {
    {
        SCOPED_TRACE("in file missing: the out file is not made");
        // With no input file, the call throws a system_error before any output file is made.
        EXPECT_THROW(LZMA_Decode(In(), Out()), std::system_error);
        EXPECT_FALSE(fs::exists(Out()));
    }
    WriteAll(In(), LzmaAlone(kShortText));
    {
        SCOPED_TRACE("out file in a missing folder");
        EXPECT_THROW(LZMA_Decode(In(), (Cwd() / "gone" / "out.htm").string()), std::system_error);
        // The missing folder must not be created along the way.
        EXPECT_FALSE(fs::exists(Cwd() / "gone"));
    }
    {
        SCOPED_TRACE("out file is a folder");
        fs::create_directories(Out());
        EXPECT_THROW(LZMA_Decode(In(), Out()), std::system_error);
        EXPECT_TRUE(fs::is_directory(Out()));
    }
    // After all three failures, the input file still holds its original stream.
    EXPECT_EQ(LzmaAlone(kShortText), ReadAll(In()));
}

TEST_F(LzmaDecodeFile, CraftedStreamCannotWriteBeyondTheCap) {
    WriteAll(In(), SeventyMiBOfZeros(SizeField::EndMarker));
    EXPECT_FALSE(LZMA_Decode(In(), Out()));
    // The output file ends at exactly the cap, even though the stream declares far more bytes.
    EXPECT_EQ(kMaxDecodedBytes, fs::file_size(Out()));
}

}  // namespace
}  // namespace folivane::store::testing
