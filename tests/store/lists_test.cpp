#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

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

TEST(ResultLine, AppendsOneLinkWithTheTitleUnchanged) {
    struct Case {
        std::string text;
        std::uint32_t page;
        std::string title;
        std::string expected;
    };
    const Case cases[] = {
        {"", 7, "T", " <a href=\"7.htm\">T</a><br>\r"},
        {"<ul>", 0, "", "<ul> <a href=\"0.htm\"></a><br>\r"},
        {"x", 65535, "<b>A & B</b> 100% %s %d \"q\"", "x <a href=\"65535.htm\"><b>A & B</b> 100% %s %d \"q\"</a><br>\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::string t = c.text;
        AppendResultLine(t, c.page, c.title);
        EXPECT_EQ(c.expected, t);
    }
}

TEST_F(PageTitles, AKeywordGivesOneResultLinePerListedPage) {
    DatabaseWriter db = KeywordDatabase();
    db.titleText = JoinEntries({"none", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"});
    TomeviaStore& s = Open(db);
    std::string t = "start";
    for (std::uint16_t k : s.Tomevia_KeywordPages(2)) AppendResultLine(t, k, s.PageTitle(k));
    EXPECT_EQ("start <a href=\"7.htm\">p7</a><br>\r <a href=\"3.htm\">p3</a><br>\r <a href=\"7.htm\">p7</a><br>\r", t);
}

}  // namespace
}  // namespace folivane::store::testing
