// Writes the fuzzer's seed corpus: a sound database and damaged variants of it, one
// file each, into the folder given as the only argument.

#include <cstdio>
#include <filesystem>
#include <string>

#include "database_writer.h"
#include "whole_file.h"

namespace folivane::store {
namespace {

using namespace folivane::writer;

// The sound database. Page 0 is a style sheet; page 1 has a link and images with and without src;
// page 2 has image names with folder parts and zero padding and uses an end-marker stream; page 3
// has image numbers beyond the two images and a single-quoted src. It holds two images, five title
// and five keyword entries, and three keyword items, the last of an odd length.
DatabaseWriter Sound() {
    DatabaseWriter db;
    db.Page("body { color: black; }");
    db.Page("<html><body><a href=\"2.htm\">two</a><img src=\"0.jpg\"><img alt=x><img src=\"1.jpg\"></body></html>");
    db.Page("<html><body><img src=\"../../x.jpg\"><img src=\"007.jpg\"><img src=\"images/1.jpg\"></body></html>",
            SizeField::EndMarker);
    db.Page("<html><body><img src=\"4294967295.jpg\"><img src=\"-1.jpg\"><img src='1.jpg'></body></html>");
    db.Image("\xFF\xD8\xFF\xE0 first image").Image("\xFF\xD8\xFF\xE0 second image");
    db.titleText = JoinEntries({"", "Style", "One", "Two", "Three"});
    db.keywordText = JoinEntries({"", "", "one", "two", "many"});
    db.Keyword({1}).Keyword({2, 2}).RawKeyword(std::string("\x01\x00\x02\x00\x03", 5));
    return db;
}

// A position beyond the end leaves the bytes as they are, so a short database still yields its
// file.
std::string WithByte(std::string bytes, std::size_t at, unsigned char value) {
    if (at < bytes.size()) bytes[at] = static_cast<char>(value);
    return bytes;
}

}  // namespace
}  // namespace folivane::store

int main(int argc, char** argv) {
    using namespace folivane::store;
    using namespace folivane::writer;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    auto write = [&dir](const std::string& name, const std::string& bytes) { folivane::test_support::WriteAll(dir / name, bytes); };

    const DatabaseWriter sound = Sound();
    const std::string bytes = sound.Bytes();
    write("sound", bytes);
    // 230 bytes is the 220 zero bytes and only 10 bytes of the 32 header bytes.
    write("truncated-header", bytes.substr(0, 230));
    write("truncated-body", bytes.substr(0, bytes.size() - 40));

    DatabaseWriter counts = sound;
    counts.Set(cKey, 0xFFFFFFFF).Set(cJpg, 0xFFFFFFFF);
    write("huge-counts", counts.Bytes());
    DatabaseWriter pagesCount = sound;
    pagesCount.Set(cHtm, 0xFFFFFFFF).Set(cTitleL, 0xFFFFFFF0);
    write("huge-page-count", pagesCount.Bytes());

    DatabaseWriter beyond = sound;
    // Offsets far beyond the end of each body.
    beyond.pages.head[2] = 0x7FFFFFF0;
    beyond.images.head[1] = 0x40000000;
    beyond.keywords.head[1] = 0x7FFFFFFE;
    write("offsets-beyond", beyond.Bytes());

    DatabaseWriter decreasing = sound;
    // Each of these ends below the offset before it, so the item ends before it starts.
    decreasing.pages.head[2] = 1;
    decreasing.images.head[2] = 0;
    write("decreasing-offsets", decreasing.Bytes());

    // Damaged streams of page 1: its properties start the page body.
    const std::size_t page1 = bytes.size() - sound.images.body.size() - sound.pages.body.size() + sound.pages.head[1];
    // 225 is one past the largest packed properties value, (4*5+4)*9+8 = 224.
    write("properties-225", WithByte(bytes, page1, 225));
    // 8 unpacks as lc 8, lp 0, pb 0.
    write("lc-8", WithByte(bytes, page1, 8));
    std::string dictionary = bytes;
    // Bytes 1 to 4 of a stream hold the dictionary size, low byte first; all 0xFF makes it 4 GiB
    // less one.
    for (int i = 1; i <= 4; ++i) dictionary[page1 + i] = '\xFF';
    write("dictionary-4GiB", dictionary);
    // The size field starts at byte 5, so byte 8 holds bits 24 to 31 of the size; 0x40 there makes
    // it more than 1 GiB for a page of a few hundred bytes.
    write("size-larger-than-data", WithByte(bytes, page1 + 8, 0x40));
    write("corrupt-data", WithByte(WithByte(bytes, page1 + 20, 0x55), page1 + 21, 0xAA));
    return 0;
}
