// The sample database built from FOLDOC, read back through the store as the readers
// read it. The expectations name FOLDOC entries, so they hold for dict-foldoc's text.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "names.h"
#include "program_folder.h"
#include "tomevia_store.h"
#include "whole_file.h"
#include "window_fakes.h"

namespace folivane::sample_db {
namespace {

namespace fs = std::filesystem;
using store::Program;
using store::TomeviaStore;
using test_support::ReadAll;

// Each character is replaced once, so an existing entity is not left intact: "R&amp;D" becomes
// "R&amp;amp;D". Titles are compared in this form because the pages print them escaped.
std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

bool IsJpeg(const std::string& bytes) {
    // Requires the JPEG start bytes FF D8 FF and the end bytes FF D9; the size check keeps both
    // compares inside the string.
    return bytes.size() > 4 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0 && bytes.compare(bytes.size() - 2, 2, "\xFF\xD9") == 0;
}

// The database copied into a program folder of its own, the current directory (where
// "temp.dat" goes) moved to another.
class SampleDatabaseTest : public ::testing::Test, protected test_support::ProgramFolder {
protected:
    void SetUp() override { fs::copy_file(SAMPLE_DATABASE, DatabasePath()); }

    // The steps run in a fixed order: Tomevia_Initializate, then a check that it raised no error
    // box, then Tomevia_SearchInit.
    TomeviaStore& Open(const Program& program = Program::TomeviaL()) {
        store_ = std::make_unique<TomeviaStore>(program, window_, ProgramPath(program.name));
        store_->Tomevia_Initializate();
        EXPECT_TRUE(window_.errorBoxes.empty());
        store_->Tomevia_SearchInit();
        return *store_;
    }

    // Decodes page n as a link to it would.
    std::string Navigate(std::uint32_t n) {
        // For example, 2537 becomes "2537.htm", which is navigated to and then read back from the
        // working folder.
        const std::string name = std::to_string(n) + ".htm";
        store_->Tomevia_Navigate(name);
        return ReadAll(WorkingFolder() / name);
    }

    std::uint32_t PageTitled(std::string_view title) const {
        // Starts at 1 and skips page 0. The first page with that title wins, and 0 comes back
        // after a recorded failure.
        for (std::uint32_t k = 1; k < store_->PageCount(); ++k)
            if (store_->PageTitle(k) == title) return k;
        ADD_FAILURE() << "no page titled " << title;
        return 0;
    }

    // The pages of the keyword list entry that reads word; none when there is none.
    std::vector<std::uint16_t> KeywordPages(std::string_view word) const {
        // The scan starts at entry 2; entries 0 and 1 are never compared.
        for (std::size_t i = 2; i < store_->Keywords()->Count(); ++i)
            if ((*store_->Keywords())[i] == word) return store_->Tomevia_KeywordPages(i);
        ADD_FAILURE() << "no keyword " << word;
        return {};
    }

    // The directory order is unspecified, so the callers look only at whether any JPEG was written
    // and at the first one found.
    std::vector<std::string> JpegsWritten() const {
        std::vector<std::string> images;
        for (const auto& e : fs::directory_iterator(WorkingFolder()))
            if (e.path().extension() == ".jpg") images.push_back(ReadAll(e.path()));
        return images;
    }

    test_support::RecordingWindow window_;
    std::unique_ptr<TomeviaStore> store_;
};

TEST_F(SampleDatabaseTest, IndexPagesDecodeWithTheirTitleAndImage) {
    TomeviaStore& store = Open();
    for (const auto& [page, title] : {std::pair{2537u, "Title Index"}, {2670u, "Subject Index"}}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(store.PageTitle(page), title);
        const std::string html = Navigate(page);
        EXPECT_TRUE(html.starts_with("<html>"));
        EXPECT_NE(html.find("<h1>" + std::string(title) + "</h1>"), std::string::npos);
        EXPECT_TRUE(html.ends_with("</body></html>\n"));
        const std::vector<std::string> images = JpegsWritten();
        ASSERT_FALSE(images.empty());
        EXPECT_TRUE(IsJpeg(images.front()));
    }
}

TEST_F(SampleDatabaseTest, EveryPageCarriesTheTitleTheTitleListGivesIt) {
    TomeviaStore& store = Open();
    // Either side of both index pages, the first and the last.
    for (std::uint32_t page : {1u, 2536u, 2538u, 2669u, 2671u, store.PageCount() - 1}) {
        SCOPED_TRACE(page);
        const std::string html = Navigate(page);
        // On failure the first 300 characters of the page are printed to show which heading it
        // carried.
        EXPECT_NE(html.find("<h1>" + Escaped(store.PageTitle(page)) + "</h1>"), std::string::npos) << html.substr(0, 300);
    }
}

TEST_F(SampleDatabaseTest, CrossReferencesLinkTheEntryTheyName) {
    Open();
    struct Case {
        const char* entry;
        const char* linkText;
        const char* targetTitle;
    };
    const Case cases[] = {
        {"compiler", "assembler", "assembler"},              // the headword itself
        {"compiler", "source language", "source code"},      // an alias of another entry
        {"Atlas Autocode", "loops", "loop"},                 // {loops (loop)}
        {"computer", "digital computers", "digital computer"},  // a plural
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " -> " + c.linkText);
        const std::string html = Navigate(PageTitled(c.entry));
        std::smatch link;
        // The link text goes into the pattern as it stands, so each case's text must hold no regex
        // special characters; group 1 captures the target page number.
        const std::regex pattern("<a href=\"([0-9]+)\\.htm\">" + std::string(c.linkText) + "</a>");
        ASSERT_TRUE(std::regex_search(html, link, pattern));
        // The captured digits are turned into a page number, and that page's title must be the
        // entry the link names.
        EXPECT_EQ(store_->PageTitle(static_cast<std::uint32_t>(std::stoul(link[1]))), c.targetTitle);
    }
}

TEST_F(SampleDatabaseTest, KeywordsListPagesWhoseTitlesHoldThem) {
    TomeviaStore& store = Open();
    for (const std::string word : {"compiler", "network", "index"}) {
        SCOPED_TRACE(word);
        const std::vector<std::uint16_t> pages = KeywordPages(word);
        ASSERT_FALSE(pages.empty());
        // The word must stand on its own in the lowercased title: "index" matches "title index"
        // but not "indexing", because a letter follows it there.
        const std::regex whole("(^|[^a-z0-9])" + word + "([^a-z0-9]|$)");
        for (std::uint16_t k : pages)
            EXPECT_TRUE(std::regex_search(store::LowerAscii(store.PageTitle(k)), whole)) << store.PageTitle(k);
    }
    const std::vector<std::uint16_t> index = KeywordPages("index");
    // Both index pages, 2537 and 2670, must appear among the pages listed for "index".
    EXPECT_NE(std::find(index.begin(), index.end(), 2537), index.end());
    EXPECT_NE(std::find(index.begin(), index.end(), 2670), index.end());
}

TEST_F(SampleDatabaseTest, WellKnownEntriesShowADrawnImage) {
    Open();
    for (const char* entry : {"computer", "network", "compiler", "database", "keyboard", "algorithm"}) {
        SCOPED_TRACE(entry);
        const std::string html = Navigate(PageTitled(entry));
        EXPECT_NE(html.find("<img src=\""), std::string::npos);
        const std::vector<std::string> images = JpegsWritten();
        ASSERT_FALSE(images.empty());
        EXPECT_TRUE(IsJpeg(images.front()));
    }
}

TEST_F(SampleDatabaseTest, PageZeroIsTheStyleSheet) {
    // Opened as TomeviaW because TomeviaL writes no style sheet.
    Open(Program::TomeviaW());
    const std::string css = ReadAll(WorkingFolder() / store::kStyleSheet);
    EXPECT_TRUE(css.starts_with("body {"));
    // The style sheet must hold CSS, not a decoded HTML page.
    EXPECT_EQ(css.find("<html"), std::string::npos);
}

}  // namespace
}  // namespace folivane::sample_db
