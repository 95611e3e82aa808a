/*
 * Assembles a database image. Pages, images and keywords each fill a HeadBody, a running list of
 * end offsets beside their concatenated bytes, while the title and keyword text are plain strings.
 * The header words are computed from those sizes, then words set by hand replace them in the order
 * Set was called. WriteSections emits zero fill, the header, both texts and the sections in file
 * order to a sink, checking that each starts at the offset the section-derived layout gives. Bytes
 * collects into a string and WriteTo streams to a file.
 */
#include "database_writer.h"

#include <fstream>
#include <stdexcept>

#include "little_endian.h"

namespace folivane::writer {

namespace {

void AppendLE32(std::string& out, std::uint32_t v) {
    unsigned char bytes[4];
    store::StoreLE32(bytes, v);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

std::string HeadBytes(const HeadBody& table) {
    std::string head;
    for (std::uint32_t offset : table.head) AppendLE32(head, offset);
    return head;
}

}  // namespace

void HeadBody::Add(std::string_view item) {
    body.append(item);
    // head starts as {0}, so Add("ab") then Add("cde") gives head {0, 2, 5}, body "abcde" and
    // Count 2.
    head.push_back(static_cast<std::uint32_t>(body.size()));
}

DatabaseWriter& DatabaseWriter::Page(std::string_view html, SizeField size) {
    pages.Add(LzmaAlone(html, size));
    return *this;
}

DatabaseWriter& DatabaseWriter::RawPage(std::string_view storedBytes) {
    pages.Add(storedBytes);
    return *this;
}

DatabaseWriter& DatabaseWriter::Image(std::string_view bytes) {
    images.Add(bytes);
    return *this;
}

DatabaseWriter& DatabaseWriter::Keyword(const std::vector<std::uint16_t>& pageNumbers) {
    std::string item;
    for (std::uint16_t n : pageNumbers) {
        // Each page number becomes two little-endian bytes: 0x0102 is written as 02 01.
        item.push_back(static_cast<char>(n & 0xFF));
        item.push_back(static_cast<char>(n >> 8));
    }
    return RawKeyword(item);
}

DatabaseWriter& DatabaseWriter::RawKeyword(std::string_view itemBytes) {
    keywords.Add(itemBytes);
    return *this;
}

DatabaseWriter& DatabaseWriter::Set(HeaderWord word, std::uint32_t value) {
    headerOverride_.emplace_back(word, value);
    return *this;
}

store::HeaderWords DatabaseWriter::SectionHeader() const {
    return {
        .cKey = keywords.Count(),
        .cHtm = pages.Count(),
        .cJpg = images.Count(),
        .cKeyW = static_cast<std::uint32_t>(keywords.body.size()),
        .cHtmW = static_cast<std::uint32_t>(pages.body.size()),
        .cJpgW = static_cast<std::uint32_t>(images.body.size()),
        .cTitleL = static_cast<std::uint32_t>(titleText.size()),
        .cKeyL = static_cast<std::uint32_t>(keywordText.size()),
    };
}

store::HeaderWords DatabaseWriter::Header() const {
    store::HeaderWords h = SectionHeader();
    // Overrides apply in call order, so a later Set of the same word wins.
    for (const auto& [word, value] : headerOverride_) h.*word = value;
    return h;
}

template <typename Sink>
void DatabaseWriter::WriteSections(Sink&& sink) const {
    // Each section goes where the store looks for it by the header that the sections give;
    // words set by hand change what the header says, not where the sections lie.
    const store::SectionOffsets at = store::SectionOffsets::From(SectionHeader());
    std::uint64_t written = 0;
    auto put = [&](std::uint64_t position, std::string_view bytes) {
        // No padding is written, so each section must start exactly where the previous one ended.
        if (written != position) throw std::logic_error("a section is not where the layout puts it");
        sink(bytes);
        written += bytes.size();
    };
    const auto header = Header().ToBytes();
    // Everything before the header is written as zero bytes.
    put(0, std::string(store::kHeaderPosition, '\0'));
    put(store::kHeaderPosition, std::string_view(reinterpret_cast<const char*>(header.data()), header.size()));
    put(store::kTitleTextPosition, titleText);
    // The keyword text follows the title text with no separator.
    put(store::kTitleTextPosition + titleText.size(), keywordText);
    put(at.uBeforeKeyBody, keywords.body);
    put(at.uBeforeKeyHead, HeadBytes(keywords));
    put(at.uBeforePageHead, HeadBytes(pages));
    put(at.uBeforeJpgHead, HeadBytes(images));
    put(at.uBeforePageBody, pages.body);
    put(at.uBeforeJpgBody, images.body);
}

std::string DatabaseWriter::Bytes() const {
    std::string out;
    WriteSections([&out](std::string_view part) { out.append(part); });
    return out;
}

void DatabaseWriter::WriteTo(const std::string& path) const {
    // Section by section: a large database is never copied whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    WriteSections([&out](std::string_view part) { out.write(part.data(), static_cast<std::streamsize>(part.size())); });
    // The stream's fail state is sticky, so one check after all writes catches a failed open or
    // any failed write.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string JoinEntries(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A separator goes only between entries: {"a", "b"} gives "a`b", and no entries give an
        // empty string.
        if (i) text.push_back('`');
        text += entries[i];
    }
    return text;
}

}  // namespace folivane::writer
