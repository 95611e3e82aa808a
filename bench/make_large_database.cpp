// Writes the benchmarks' large "Tomevia.tmv": 65,535 pages of generated HTML from a few
// KiB to 200 KiB with links and img tags, 20,000 images, 65,536 titles and 1,000,000
// keywords with their items. A few hundred distinct pages are compressed and their
// streams reused, so the file is made in seconds rather than hours.

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "large_database.h"
#include "database_writer.h"

namespace folivane::bench {
namespace {

using namespace folivane::writer;

// The seed is fixed and every draw comes from this one generator, in a fixed order, so each run
// writes the same file. Adding or reordering a draw changes all content after it.
std::mt19937 rng(20261215);

// Builds one to four syllables drawn from the sixteen; two draws of "ka" and "ne" give "kane".
std::string Word() {
    static const char* syllables[] = {"ka", "lo", "mi", "ne", "ra", "ti", "so", "vu", "an", "el", "or", "is", "um", "be", "de", "fi"};
    std::string w;
    const int n = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < n; ++i) w += syllables[rng() % 16];
    return w;
}

std::string Sentence() {
    std::string s = Word();
    // Every syllable starts with a lowercase ASCII letter, so this shift capitalises the first
    // one.
    s[0] = static_cast<char>(s[0] - 'a' + 'A');
    // Between 6 and 19 more words follow the first one.
    const int n = 6 + static_cast<int>(rng() % 14);
    for (int i = 0; i < n; ++i) s += " " + Word();
    return s + ". ";
}

// About `bytes` of article HTML: headings, paragraphs, links to pages, img tags.
std::string Article(std::size_t bytes, int images, std::uint32_t firstImage) {
    std::string html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                       "<link rel=\"stylesheet\" href=\"tomevia.css\"></head><body><h1>" + Word() + " " + Word() + "</h1>\n";
    int placed = 0;
    while (html.size() + 16 < bytes) {
        // The image with index placed goes in once the text passes placed/(images+1) of the
        // target. For 6000 bytes and 2 images, the first lands right after the heading and the
        // second once the text passes 2000 bytes.
        if (placed < images && html.size() > bytes * static_cast<std::size_t>(placed) / static_cast<std::size_t>(images + 1)) {
            html += "<p><img src=\"" + std::to_string(firstImage + static_cast<std::uint32_t>(placed)) + ".jpg\" alt=\"" + Word() + "\"></p>\n";
            ++placed;
            continue;
        }
        std::string p = "<p>";
        const int sentences = 2 + static_cast<int>(rng() % 6);
        for (int i = 0; i < sentences; ++i) {
            p += Sentence();
            // Links point to pages 1 to kPages-1, never to the style sheet page 0.
            if (rng() % 3 == 0) p += "See <a href=\"" + std::to_string(1 + rng() % (kPages - 1)) + ".htm\">" + Word() + "</a>. ";
        }
        p += "</p>\n";
        if (rng() % 7 == 0) p = "<h2>" + Word() + "</h2>\n" + p;
        html += p;
    }
    // The text is cut to the target before the closing tags, so a page is at most bytes plus 14.
    html.resize(std::min(html.size(), bytes));
    html += "</body></html>";
    return html;
}

std::string ImageBytes(std::size_t size) {
    std::string b = "\xFF\xD8\xFF\xE0";
    b.resize(size);
    for (std::size_t i = 4; i < size; ++i) b[i] = static_cast<char>(rng());
    return b;
}

}  // namespace
}  // namespace folivane::bench

int main(int argc, char** argv) {
    using namespace folivane::bench;
    using namespace folivane::writer;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s Tomevia.tmv\n", argv[0]);
        return 2;
    }
    DatabaseWriter db;

    // Distinct page streams, sizes log-uniform from 3 KiB to 200 KiB.
    constexpr int kDistinct = 240;
    std::vector<std::string> streams;
    for (int i = 0; i < kDistinct; ++i) {
        const double t = static_cast<double>(i) / (kDistinct - 1);
        // The size grows log-uniformly: i=0 gives 3072 bytes and i=239 gives 3072*200/3 = 204800,
        // which is 200 KiB.
        const auto bytes = static_cast<std::size_t>(3 * 1024 * std::pow(200.0 / 3.0, t));
        // Each stream names 1 to 6 consecutive images; the first is drawn below kImages-8, so the
        // last stays below kImages.
        streams.push_back(LzmaAlone(Article(bytes, 1 + i % 6, static_cast<std::uint32_t>(rng() % (kImages - 8)))));
    }
    // Page 0 is the style sheet and page 1 the big page naming images 0 to 19. Every later page
    // reuses one of the compressed streams, drawn at random.
    db.Page("body { font-family: sans-serif; } h1 { font-size: 150%; }");
    db.Page(Article(kBigPageBytes, kBigPageImages, 0));
    for (std::uint32_t k = 2; k < kPages; ++k) db.RawPage(streams[rng() % kDistinct]);

    // Each image is 1 KiB to just under 16 KiB.
    for (std::uint32_t m = 0; m < kImages; ++m) db.Image(ImageBytes(1024 + rng() % (15 * 1024)));

    // An empty entry comes first, then one title per page, 65,536 in all. Every title whose k is
    // divisible by 3 has two words; the others have three.
    std::vector<std::string> titles{""};
    for (std::uint32_t k = 0; k < kPages; ++k) titles.push_back(Word() + " " + Word() + (k % 3 ? " " + Word() : ""));
    db.titleText = JoinEntries(titles);

    std::string keywordText = "`";  // entry 0 is the last title, entry 1 empty
    for (std::uint32_t j = 0; j < kKeywords; ++j) {
        keywordText += '`';
        keywordText += Word() + (j % 2 ? Word() : "");
        std::vector<std::uint16_t> pages;
        // Keyword j sits at list entry j+2, so this picks the wide entry. Its pages step by 13
        // modulo 65534 and are shifted past page 0.
        if (j + 2 == kWideKeywordEntry) {
            for (std::uint32_t i = 0; i < kWideKeywordPages; ++i) pages.push_back(static_cast<std::uint16_t>(1 + (i * 13) % (kPages - 1)));
        } else {
            // Every other keyword lists 1 to 6 random pages, which may repeat.
            for (int i = 1 + static_cast<int>(rng() % 6); i > 0; --i) pages.push_back(static_cast<std::uint16_t>(1 + rng() % (kPages - 1)));
        }
        db.Keyword(pages);
    }
    db.keywordText = keywordText;
    db.WriteTo(argv[1]);
    return 0;
}
