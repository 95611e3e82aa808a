#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::vector<std::string> Entries(const StringList& list) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < list.Count(); ++i) entries.emplace_back(list[i]);
    return entries;
}

class Lists : public BothProgramsTest {
protected:
    // Opened as the program does, then loaded as TomeviaW's search button would.
    TomeviaStore& OpenAndLoad(const DatabaseWriter& db) {
        TomeviaStore& s = Open(db, P());
        s.Tomevia_SearchInit();
        return s;
    }
};

TEST_P(Lists, SplitRunsOnFromTitlesIntoKeywords) {
    struct Case {
        const char* what;
        std::string titleText, keywordText;
        std::vector<std::string> titles, keywords;
    };
    const Case cases[] = {
        {"the example", "A`B`C", "x`y", {"A", "B", "C"}, {"Cx", "y"}},
        {"titles end with an accent", "A`B`", "x`y", {"A", "B", ""}, {"x", "y"}},
        {"two accents in a row", "A``B", "x``y", {"A", "", "B"}, {"Bx", "", "y"}},
        {"both begin with an accent", "`A", "`x", {"", "A"}, {"A", "x"}},
        {"both empty", "", "", {""}, {""}},
        {"titles empty", "", "x`y", {""}, {"x", "y"}},
        {"keywords empty", "A`B", "", {"A", "B"}, {"B"}},
        {"line breaks and other bytes stay in their entry", "A\r\nB`\0C"s, "x\n`y", {"A\r\nB", "\0C"s}, {"\0Cx\n"s, "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseWriter db;
        db.titleText = c.titleText;
        db.keywordText = c.keywordText;
        TomeviaStore& s = OpenAndLoad(db);
        EXPECT_EQ(c.titles, Entries(*s.Titles()));
        EXPECT_EQ(c.keywords, Entries(*s.Keywords()));
    }
}

TEST_P(Lists, TomeviaLLoadsAtStartUpTomeviaWWhenAsked) {
    DatabaseWriter db;
    db.titleText = "A`B";
    db.keywordText = "x`y";
    TomeviaStore& s = Open(db, P());
    if (P().loadListsAtStart) {
        EXPECT_EQ((std::vector<std::string>{"A", "B"}), Entries(*s.Titles()));
        EXPECT_EQ((std::vector<std::string>{"Bx", "y"}), Entries(*s.Keywords()));
    } else {
        EXPECT_TRUE(s.Titles()->Empty());
        EXPECT_TRUE(s.Keywords()->Empty());
    }
    s.Tomevia_SearchInit();
    s.Tomevia_SearchInit();
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), Entries(*s.Titles()));
    EXPECT_EQ((std::vector<std::string>{"Bx", "y"}), Entries(*s.Keywords()));
}

// Lengths that run past the end of the file take the bytes there are.
TEST_P(Lists, TextsBeyondTheEndOfTheFileGiveWhatIsThere) {
    DatabaseWriter db;
    db.titleText = "A`B";
    db.keywordText = "x`y";
    // What follows the two texts: the three heads of one zero offset each.
    const std::string rest = "y"s + std::string(12, '\0');
    struct Case {
        const char* what;
        HeaderWord word;
        std::vector<std::string> titles, keywords;
    };
    const Case cases[] = {
        {"title text runs past the end", cTitleL, {"A", "Bx", rest}, {rest}},
        {"keyword text runs past the end", cKeyL, {"A", "B"}, {"Bx", rest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseWriter crafted = db;
        crafted.Set(c.word, 0x7FFFFF00);
        Write(crafted);
        TomeviaStore& s = MakeStore(P());
        LargestAllocation probe;
        s.Tomevia_Initializate();
        s.Tomevia_SearchInit();
        EXPECT_LT(probe.Bytes(), kAllocationBound);
        EXPECT_LT(ListBytes(s), kMappingBound);
        EXPECT_EQ(c.titles, Entries(*s.Titles()));
        EXPECT_EQ(c.keywords, Entries(*s.Keywords()));
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Lists, ::testing::Values(ProgramKind::TomeviaL, ProgramKind::TomeviaW), ProgramName);

// Keyword items 0 to 5 for keyword list entries 2 to 7.
DatabaseWriter KeywordDatabase() {
    DatabaseWriter db;
    db.keywordText = JoinEntries({"k0", "k1", "seven three seven", "five bytes", "empty", "one byte", "highest", "reversed"});
    db.Keyword({7, 3, 7});                   // entry 2
    db.RawKeyword("\x01\x00\x02\x00\x09"s);  // entry 3: five bytes
    db.RawKeyword("");                       // entry 4
    db.RawKeyword("\x05");                   // entry 5: one byte
    db.Keyword({65535, 0});                  // entry 6
    db.RawKeyword("\x08\x00\x09\x00"s);      // entry 7: end set below begin
    db.keywords.head[6] = db.keywords.head[5] - 3;
    // The page head's first word follows the keyword head: made large, so that an entry
    // one past the head would span the keyword body and more.
    db.pages.head[0] = 0xFFFF;
    return db;
}

class KeywordPages : public StoreTest {};

TEST_F(KeywordPages, PageNumbersOfAKeywordInStoredOrder) {
    struct Case {
        std::size_t entry;
        std::vector<std::uint16_t> pages;
    };
    const Case cases[] = {
        {0, {}}, {1, {}},  // no keyword item
        {2, {7, 3, 7}},    // duplicates and order kept
        {3, {1, 2}},       // an odd last byte is no page number
        {4, {}},           // end equals begin
        {5, {}},           // one byte
        {6, {65535, 0}},
        {7, {}},           // end below begin
        {8, {}},           // above cKey + 1
        {9, {}},
        {SIZE_MAX, {}},
    };
    TomeviaStore& s = Open(KeywordDatabase());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(c.pages, s.Tomevia_KeywordPages(c.entry));
    }
}

TEST_F(KeywordPages, ItemsBeyondTheEndOfTheFileGiveWhatIsThere) {
    DatabaseWriter base;
    base.keywordText = "k0`k1`only";
    base.Keyword({4, 5});
    DatabaseWriter endBeyond = base;
    endBeyond.keywords.head[1] = 0x7FFFFFF0;
    // From the item to the end of the file: the item, then the keyword head's two words
    // and the page and image heads' one zero word each.
    const std::vector<std::uint16_t> rest = {4, 5, 0, 0, 0xFFF0, 0x7FFF, 0, 0, 0, 0};
    DatabaseWriter bothBeyond = base;
    bothBeyond.keywords.head[0] = 0x7FFF0000;
    bothBeyond.keywords.head[1] = 0x7FFFFFF0;
    struct Case {
        const char* what;
        DatabaseWriter db;
        std::vector<std::uint16_t> pages;
    };
    const Case cases[] = {
        {"item runs past the end", endBeyond, rest},
        {"item starts past the end", bothBeyond, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TomeviaStore& s = Open(c.db);
        LargestAllocation probe;
        EXPECT_EQ(c.pages, s.Tomevia_KeywordPages(2));
        EXPECT_LT(probe.Bytes(), kAllocationBound);
    }
}

class PageTitles : public StoreTest {};

TEST_F(PageTitles, TitleOfPageKIsTitleEntryKPlusOne) {
    std::vector<std::string> titles;
    for (int i = 0; i <= 65536; ++i) titles.push_back("t" + std::to_string(i));
    DatabaseWriter db;
    db.titleText = JoinEntries(titles);
    TomeviaStore& s = Open(db);
    EXPECT_EQ("t1", s.PageTitle(0));
    EXPECT_EQ("t65536", s.PageTitle(65535));
    EXPECT_THROW(s.PageTitle(65536), std::out_of_range);
    EXPECT_THROW(s.PageTitle(0xFFFFFFFF), std::out_of_range);  // not entry 0
}

TEST_F(PageTitles, NoTitleBeforeTheListsAreLoaded) {
    DatabaseWriter db;
    db.titleText = "t0`t1";
    TomeviaStore& s = Open(db, Program::TomeviaW());
    EXPECT_THROW(s.PageTitle(0), std::out_of_range);
}

// A database whose keyword list holds keywords[0], keywords[1] and so on, entry 2 on each
// listing pages[entry - 2]; page k is titled titles[k].
DatabaseWriter KeywordsOf(const std::vector<std::string>& titles, const std::vector<std::string>& keywords,
                          const std::vector<std::vector<std::uint16_t>>& pages) {
    DatabaseWriter db;
    std::vector<std::string> titleEntries{""};
    titleEntries.insert(titleEntries.end(), titles.begin(), titles.end());
    // The trailing accent leaves keyword entry 0 to the keyword text alone.
    db.titleText = JoinEntries(titleEntries) + "`";
    db.keywordText = JoinEntries(keywords);
    for (const auto& listed : pages) db.Keyword(listed);
    return db;
}

// What the store hands the page text, and what it answers.
struct KeywordPageCall {
    std::optional<std::string> path;
    std::string keyword, lines;
    int calls = 0;
};

KeywordPageCall SaveKeywordPage(TomeviaStore& s, std::string_view keyword) {
    KeywordPageCall call;
    call.path = s.SaveKeywordPage(keyword, [&call](std::string_view k, std::string_view lines) {
        ++call.calls;
        call.keyword = k;
        call.lines = lines;
        return "<p>" + std::string(k) + "</p>" + std::string(lines);
    });
    return call;
}

class KeywordPage : public BothProgramsTest {};

TEST_P(KeywordPage, OneResultLineAListedPageInStoredOrderTheTitleUnchanged) {
    std::vector<std::string> manyTitles;
    for (int k = 0; k <= 65535; ++k) manyTitles.push_back("t" + std::to_string(k));
    struct Case {
        const char* what;
        std::vector<std::string> titles;
        std::vector<std::uint16_t> pages;
        std::string lines;
    };
    const Case cases[] = {
        {"duplicates and order kept", {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"}, {7, 3, 7, 5},
         " <a href=\"7.htm\">p7</a><br>\r <a href=\"3.htm\">p3</a><br>\r <a href=\"7.htm\">p7</a><br>\r"
         " <a href=\"5.htm\">p5</a><br>\r"},
        {"a title as it stands, markup and all", {"", "<b>A & B</b> 100% %s %d \"q\""}, {1},
         " <a href=\"1.htm\"><b>A & B</b> 100% %s %d \"q\"</a><br>\r"},
        {"page 0 with an empty title", {""}, {0}, " <a href=\"0.htm\"></a><br>\r"},
        {"the highest page number", manyTitles, {65535}, " <a href=\"65535.htm\">t65535</a><br>\r"},
        {"no page listed", {"p0"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TomeviaStore& s = Open(KeywordsOf(c.titles, {"k0", "k1", "word"}, {c.pages}), P());
        s.Tomevia_SearchInit();
        const KeywordPageCall call = SaveKeywordPage(s, "word");
        EXPECT_EQ(1, call.calls);
        EXPECT_EQ("word", call.keyword);
        EXPECT_EQ(c.lines, call.lines);
        EXPECT_EQ((WorkingFolder() / "search.html").string(), call.path.value_or("none"));
    }
}

// The search page holds the page text in the program's lines.
TEST_P(KeywordPage, SavedAsTheSearchPage) {
    TomeviaStore& s = Open(KeywordsOf({"p0", "p1", "p2", "p3"}, {"k0", "k1", "word"}, {{3, 1}}), P());
    s.Tomevia_SearchInit();
    WriteAll(WorkingFolder() / "search.html", std::string(500, 'o'));
    SaveKeywordPage(s, "word");
    const std::string expected = GetParam() == ProgramKind::TomeviaL
                                     ? "<p>word</p> <a href=\"3.htm\">p3</a><br>\n <a href=\"1.htm\">p1</a><br>\n"
                                     : "<p>word</p> <a href=\"3.htm\">p3</a><br>\r\n <a href=\"1.htm\">p1</a><br>\r\n";
    EXPECT_EQ(expected, ReadAll(WorkingFolder() / "search.html"));
}

// TomeviaL compares from entry 0 as typed, TomeviaW from entry 1 lower-cased (A to Z
// only); the first equal entry decides, also one that lists no page.
TEST_P(KeywordPage, TheFirstEqualEntryFromTheProgramsFirstComparedOn) {
    const bool l = GetParam() == ProgramKind::TomeviaL;
    // Entry 0 "first" and entry 1 "second" list nothing; entries 2 to 7 list pages 1 to 6.
    // The bytes next to A and Z and those above 127 are no capitals.
    const DatabaseWriter db = KeywordsOf({"p0", "p1", "p2", "p3", "p4", "p5", "p6"},
                                         {"first", "second", "apple", "first", "Apple", "second", "ANSI-Z@[\xC3\x89t\xC3\xA9]",
                                          "ansi-z@[\xC3\x89t\xC3\xA9]"},
                                         {{1}, {2}, {3}, {4}, {5}, {6}});
    struct Case {
        const char* typed;
        std::string keyword, lines;
    };
    const Case cases[] = {
        {"first", "first", l ? "" : " <a href=\"2.htm\">p2</a><br>\r"},
        {"second", "second", ""},
        {"Apple", l ? "Apple" : "apple", l ? " <a href=\"3.htm\">p3</a><br>\r" : " <a href=\"1.htm\">p1</a><br>\r"},
        {"apple", "apple", " <a href=\"1.htm\">p1</a><br>\r"},
        {"ANSI-Z@[\xC3\x89t\xC3\xA9]", l ? "ANSI-Z@[\xC3\x89t\xC3\xA9]" : "ansi-z@[\xC3\x89t\xC3\xA9]",
         l ? " <a href=\"5.htm\">p5</a><br>\r" : " <a href=\"6.htm\">p6</a><br>\r"},
    };
    TomeviaStore& s = Open(db, P());
    s.Tomevia_SearchInit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const KeywordPageCall call = SaveKeywordPage(s, c.typed);
        EXPECT_TRUE(call.path);
        EXPECT_EQ(c.keyword, call.keyword);
        EXPECT_EQ(c.lines, call.lines);
    }
}

TEST_P(KeywordPage, NoEqualEntryWritesNothing) {
    TomeviaStore& s = Open(KeywordsOf({"p0", "p1"}, {"k0", "k1", "word"}, {{1}}), P());
    s.Tomevia_SearchInit();
    fs::remove(WorkingFolder() / "search.html");
    for (const char* typed : {"wor", "words", "WORD ", ""}) {
        SCOPED_TRACE(typed);
        const KeywordPageCall call = SaveKeywordPage(s, typed);
        EXPECT_FALSE(call.path);
        EXPECT_EQ(0, call.calls);
        EXPECT_FALSE(fs::exists(WorkingFolder() / "search.html"));
    }
}

TEST_P(KeywordPage, AListedPageWithoutATitleThrows) {
    TomeviaStore& s = Open(KeywordsOf({"p0", "p1"}, {"k0", "k1", "word"}, {{1, 9}}), P());
    s.Tomevia_SearchInit();
    fs::remove(WorkingFolder() / "search.html");
    EXPECT_THROW(SaveKeywordPage(s, "word"), std::out_of_range);
    EXPECT_FALSE(fs::exists(WorkingFolder() / "search.html"));
}

INSTANTIATE_TEST_SUITE_P(Programs, KeywordPage, ::testing::Values(ProgramKind::TomeviaL, ProgramKind::TomeviaW), ProgramName);

}  // namespace
}  // namespace folivane::store::testing
