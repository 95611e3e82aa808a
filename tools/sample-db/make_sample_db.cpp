// Builds a sample Tomevia.tmv from the Free On-line Dictionary of Computing, so the
// readers have something to show: one page per entry, a title index, a subject index,
// keywords drawn from the titles and a few drawn images.
//
//   make_sample_db <foldoc.dict.dz> <Tomevia.tmv> [<foldoc.index>]

#include <QGuiApplication>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "entry_page.h"
#include "foldoc_dictionary.h"
#include "index_pages.h"
#include "sample_images.h"
#include "database_writer.h"

namespace folivane::sample_db {
namespace {

// The readers' index buttons open these pages by number.
constexpr std::uint32_t kTitleIndexPage = 2537;
constexpr std::uint32_t kSubjectIndexPage = 2670;
// Keyword items hold 16-bit page numbers.
constexpr std::uint32_t kPageLimit = 65536;
// Words such as "language" would otherwise list a thousand pages.
constexpr std::size_t kMaxKeywordPages = 400;

struct Page {
    std::string title;
    std::string html;
};

// Titles are grave-accent separated in the database, so none may hold one.
std::string TitleText(std::string title) {
    for (char& c : title)
        if (c == '`') c = '\'';
    return title;
}

std::string Introduction(std::size_t entries, std::uint32_t otherIndex, std::uint32_t about) {
    return "<p>" + std::to_string(entries) +
           " entries from the Free On-line Dictionary of Computing, editor Denis Howe. See also the " +
           PageLink(otherIndex, otherIndex == kTitleIndexPage ? "Title Index" : "Subject Index") + " and " +
           PageLink(about, "About FOLDOC") + ".</p>\n";
}

// dictfmt joins the names of its description with "%%%".
std::string AboutText(std::string about) {
    for (std::size_t at; (at = about.find("%%%")) != std::string::npos;) about.replace(at, 3, ", ");
    return about;
}

int Run(const std::string& dictPath, const std::string& outPath, const std::string& indexPath) {
    const auto started = std::chrono::steady_clock::now();
    const Dictionary dict = ReadDictionary(dictPath, indexPath);
    if (dict.entries.empty()) throw std::runtime_error("no entries in " + dictPath);

    // Entries take the numbers from 1 on, around the two index pages; page 0 is the
    // style sheet.
    std::uint32_t next = 1;
    auto takeNumber = [&next] {
        while (next == kTitleIndexPage || next == kSubjectIndexPage) ++next;
        return next++;
    };
    std::vector<std::uint32_t> pageOf;
    for (std::size_t i = 0; i < dict.entries.size(); ++i) pageOf.push_back(takeNumber());
    const std::uint32_t aboutPage = takeNumber();
    const std::uint32_t pageCount = std::max(next, kSubjectIndexPage + 1);
    if (pageCount > kPageLimit) throw std::runtime_error("too many entries for 16-bit page numbers");

    PageFinder finder;
    for (std::size_t i = 0; i < dict.entries.size(); ++i) finder.Add(dict.entries[i].headword, pageOf[i]);
    for (std::size_t i = 0; i < dict.entries.size(); ++i)
        for (const std::string& alias : dict.entries[i].aliases) finder.Add(alias, pageOf[i]);
    finder.Add("FOLDOC", aboutPage);
    finder.Add("Free On-line Dictionary of Computing", aboutPage);

    const std::vector<SampleImage> images = DrawSampleImages();
    std::map<std::string, std::uint32_t> imageOf;
    for (std::uint32_t m = 0; m < images.size(); ++m) imageOf.emplace(images[m].subject, m);
    auto takeImage = [&imageOf](const std::string& subject) -> std::optional<std::uint32_t> {
        const auto it = imageOf.find(subject);
        if (it == imageOf.end()) return std::nullopt;
        const std::uint32_t m = it->second;
        imageOf.erase(it);  // one page per image: the first entry of that exact headword
        return m;
    };

    // A short dictionary leaves numbers below the index pages unused; they get a
    // placeholder so every page number below the count decodes.
    std::vector<Page> pages(pageCount, Page{"Empty page", PageStart("Empty page") + std::string(kPageEnd)});
    pages[0] = {"tomevia.css", StyleSheet()};
    std::vector<IndexedPage> indexed;
    for (std::size_t i = 0; i < dict.entries.size(); ++i) {
        const DictEntry& entry = dict.entries[i];
        const std::string title = TitleText(entry.headword);
        pages[pageOf[i]] = {title, EntryPage({title, &entry, takeImage(entry.headword), kSubjectIndexPage}, finder)};
        indexed.push_back({pageOf[i], title, Subjects(entry.body)});
    }
    pages[aboutPage] = {"About FOLDOC", PageStart("About FOLDOC") + "<pre>" + RenderText(AboutText(dict.about), finder) + "</pre>\n" +
                                            std::string(kPageEnd)};
    indexed.push_back({aboutPage, "About FOLDOC", {}});
    pages[kTitleIndexPage] = {"Title Index", TitleIndexPage(indexed, {takeImage("Title Index"),
                                                                      Introduction(dict.entries.size(), kSubjectIndexPage, aboutPage)})};
    pages[kSubjectIndexPage] = {"Subject Index", SubjectIndexPage(indexed, {takeImage("Subject Index"),
                                                                            Introduction(dict.entries.size(), kTitleIndexPage, aboutPage)})};

    std::vector<std::string> titles{""};  // entry 0 of the title list is no page's title
    for (const Page& page : pages) titles.push_back(page.title);
    std::vector<std::string> pageTitles(titles.begin() + 1, titles.end());
    const std::vector<Keyword> keywords = TitleKeywords(pageTitles, {0}, kMaxKeywordPages);

    writer::DatabaseWriter db;
    db.titleText = writer::JoinEntries(titles);
    // Keyword entry 0 is the rest of the last title and entry 1 has no item; keyword
    // item i is entry i + 2.
    std::vector<std::string> keywordEntries{"", ""};
    for (const Keyword& k : keywords) {
        keywordEntries.push_back(k.word);
        db.Keyword(k.pages);
    }
    db.keywordText = writer::JoinEntries(keywordEntries);
    for (const Page& page : pages) db.Page(page.html);
    for (const SampleImage& image : images) db.Image(image.jpeg);

    // Written beside and then moved, so an interrupted run leaves no half database.
    const std::string partial = outPath + ".partial";
    db.WriteTo(partial);
    std::filesystem::rename(partial, outPath);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: %u pages, %zu keywords, %zu images, %ju bytes, %.1f s\n", outPath.c_str(), pageCount, keywords.size(),
                images.size(), static_cast<std::uintmax_t>(std::filesystem::file_size(outPath)), seconds);
    return 0;
}

}  // namespace
}  // namespace folivane::sample_db

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <foldoc.dict.dz> <Tomevia.tmv> [<foldoc.index>]\n", argv[0]);
        return 2;
    }
    const std::string dictPath = argv[1], outPath = argv[2];
    const std::string indexPath = argc == 4 ? argv[3] : folivane::sample_db::IndexPathFor(dictPath);

    // Text in the images needs a platform's fonts, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        return folivane::sample_db::Run(dictPath, outPath, indexPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_db: %s\n", e.what());
        return 1;
    }
}
