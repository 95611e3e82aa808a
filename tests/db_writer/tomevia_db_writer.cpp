/*
 * Builds a database image in memory. Each HeadBody gathers its items into one body and records a
 * running end offset per item, and pages go in as LZMA-alone streams made with liblzma's raw
 * encoder. Header() derives eight words from the sections and then applies the overrides.
 * WriteSections sends, in a fixed order, 220 zero bytes, the header, the title text, the keyword
 * text, the keyword body, the three heads, the page body and the image body to a sink that either
 * gathers the bytes or streams them to a file. Builder methods return *this, so calls chain.
 */
#include "tomevia_db_writer.h"

#include <lzma.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace folivane::writer {

namespace {

// Least significant byte first, so 0x01020304 appends 04 03 02 01.
void AppendLE32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

std::string RawEncode(std::string_view data, const lzma_options_lzma& options, lzma_vli filter) {
    const lzma_filter filters[] = {{filter, const_cast<lzma_options_lzma*>(&options)}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&strm, filters) != LZMA_OK) throw std::runtime_error("lzma_raw_encoder failed");
    // Room for the input plus half of it plus 1024 bytes; a stream that needs more cannot reach
    // LZMA_STREAM_END, so the throw below follows.
    std::string out(data.size() + data.size() / 2 + 1024, '\0');
    strm.next_in = reinterpret_cast<const std::uint8_t*>(data.data());
    strm.avail_in = data.size();
    strm.next_out = reinterpret_cast<std::uint8_t*>(out.data());
    strm.avail_out = out.size();
    const lzma_ret ret = lzma_code(&strm, LZMA_FINISH);
    // avail_out counts the room left unused, so this keeps only the bytes the encoder wrote.
    out.resize(out.size() - strm.avail_out);
    lzma_end(&strm);
    if (ret != LZMA_STREAM_END) throw std::runtime_error("LZMA encoding failed");
    return out;
}

}  // namespace

std::string LzmaAlone(std::string_view data, SizeField size, std::uint32_t preset) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, preset)) throw std::runtime_error("bad LZMA preset");
    // Small pages need no large dictionary; a smaller one keeps the encoder quick.
    options.dict_size = std::max<std::uint32_t>(LZMA_DICT_SIZE_MIN, std::min<std::uint32_t>(options.dict_size, 1u << 22));
    const bool endMarker = size == SizeField::EndMarker;
    // LZMA1 always writes an end marker; LZMA1EXT without its flag writes none.
    options.ext_flags = 0;
    std::string stream;
    // Packs the three literal and position settings into one byte; the liblzma defaults lc 3, lp
    // 0, pb 2 give (2*5+0)*9+3 = 93.
    stream.push_back(static_cast<char>((options.pb * 5 + options.lp) * 9 + options.lc));
    AppendLE32(stream, options.dict_size);
    // All ones tells the reader that the size is unknown and that an end marker closes the data;
    // otherwise the exact byte count is stored.
    const std::uint64_t sizeField = endMarker ? UINT64_MAX : data.size();
    for (int i = 0; i < 8; ++i) stream.push_back(static_cast<char>(sizeField >> (8 * i) & 0xFF));
    stream += RawEncode(data, options, endMarker ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA1EXT);
    return stream;
}

void HeadBody::Add(std::string_view item) {
    body.append(item);
    // head starts as {0}, so after items of 3 and 5 bytes it is {0, 3, 8}, and item k spans
    // head[k] to head[k+1].
    head.push_back(static_cast<std::uint32_t>(body.size()));
}

TestDatabase& TestDatabase::Page(std::string_view html, SizeField size) {
    pages.Add(LzmaAlone(html, size));
    return *this;
}

TestDatabase& TestDatabase::RawPage(std::string_view storedBytes) {
    pages.Add(storedBytes);
    return *this;
}

TestDatabase& TestDatabase::Image(std::string_view bytes) {
    images.Add(bytes);
    return *this;
}

TestDatabase& TestDatabase::Keyword(const std::vector<std::uint16_t>& pageNumbers) {
    std::string item;
    for (std::uint16_t n : pageNumbers) {
        // Two bytes per page number, low byte first: 2537 goes in as 0xE9, 0x09.
        item.push_back(static_cast<char>(n & 0xFF));
        item.push_back(static_cast<char>(n >> 8));
    }
    return RawKeyword(item);
}

TestDatabase& TestDatabase::RawKeyword(std::string_view itemBytes) {
    keywords.Add(itemBytes);
    return *this;
}

TestDatabase& TestDatabase::Set(HeaderWord word, std::uint32_t value) {
    headerOverride[word] = value;
    return *this;
}

std::array<std::uint32_t, 8> TestDatabase::Header() const {
    // Words in HeaderWord order: the counts of keywords, pages and images, the body sizes of the
    // same three, then the title and keyword text lengths.
    std::array<std::uint32_t, 8> h = {
        keywords.Count(),
        pages.Count(),
        images.Count(),
        static_cast<std::uint32_t>(keywords.body.size()),
        static_cast<std::uint32_t>(pages.body.size()),
        static_cast<std::uint32_t>(images.body.size()),
        static_cast<std::uint32_t>(titleText.size()),
        static_cast<std::uint32_t>(keywordText.size()),
    };
    // A set override replaces the derived word whatever its value, 0 included, because the
    // optional is tested and not the number in it.
    for (std::size_t i = 0; i < h.size(); ++i)
        if (headerOverride[i]) h[i] = *headerOverride[i];
    return h;
}

template <typename Sink>
void TestDatabase::WriteSections(Sink&& sink) const {
    // The eight header words come after 220 zero bytes, so they fill bytes 220 to 251 and the
    // title text starts at byte 252.
    std::string fixed(220, '\0');
    for (std::uint32_t word : Header()) AppendLE32(fixed, word);
    sink(fixed);
    sink(titleText);
    sink(keywordText);
    sink(keywords.body);
    std::string heads;
    // Heads go out in the order keywords, pages, images, each with its leading 0, so a head of n
    // items writes n + 1 words.
    for (const HeadBody* table : {&keywords, &pages, &images})
        for (std::uint32_t offset : table->head) AppendLE32(heads, offset);
    sink(heads);
    sink(pages.body);
    sink(images.body);
}

std::string TestDatabase::Bytes() const {
    std::string out;
    WriteSections([&out](std::string_view part) { out.append(part); });
    return out;
}

void TestDatabase::WriteTo(const std::string& path) const {
    // Section by section: a large database is never copied whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The stream is written part by part through the same WriteSections order that Bytes() uses,
    // so both produce identical bytes.
    WriteSections([&out](std::string_view part) { out.write(part.data(), static_cast<std::streamsize>(part.size())); });
    // A failed open or any failed write leaves the stream false, which is tested once after the
    // last part.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string JoinEntries(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An accent goes only between entries: {"", "a"} becomes "`a", and a single entry gets no
        // accent.
        if (i) text.push_back('`');
        text += entries[i];
    }
    return text;
}

}  // namespace folivane::writer
