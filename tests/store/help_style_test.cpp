/*
 * Checks the start-up page each program writes and asks the window to open, and the style sheet
 * that TomeviaW writes from page 0. HelpPage writes a database, builds a store and runs
 * Tomevia_Initializate, then reads back help.html and the paths the recording window was given.
 * TomeviaL's page is one LF-terminated line without links, and TomeviaW's is five CRLF lines whose
 * style block holds seventeen rules in a fixed selector order. When a folder takes the name
 * help.html, page 2670 is shown instead. The StyleSheet cases check that tomevia.css is written
 * only when it is missing, and what happens to the scratch file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

// Page 0's content, which TomeviaW writes out as tomevia.css.
const std::string kStyle = "a {color: #0645ad;}";
const std::string kSubjectIndex = "<html><body><h1>Subject index</h1></body></html>";

// A trailing CRLF adds no empty last line: "a\r\nb\r\n" gives {"a", "b"}, because the loop stops
// once at reaches the size.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Removes spaces only, so "h1, h2" compares equal to "h1,h2".
std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Every address written with "http://" or "www.", with its host.
std::vector<std::string> Hosts(const std::string& text) {
    std::vector<std::string> hosts;
    for (const std::string prefix : {"http://", "www."}) {
        for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
            if (prefix == "www." && at >= 2 && text.compare(at - 2, 2, "//") == 0) continue;  // counted as http://
            const std::size_t begin = prefix == "www." ? at : at + prefix.size();
            // The host ends at the first slash, quote, angle bracket or space; with none, substr
            // takes the rest of the text.
            const std::size_t end = text.find_first_of("/\"'<> ", begin);
            std::string host = text.substr(begin, end - begin);
            while (!host.empty() && (host.back() == '.' || host.back() == ',')) host.pop_back();
            hosts.push_back(host);
        }
    }
    return hosts;
}

bool UnderExampleOrg(const std::string& host) {
    // The length check makes ".example.org" alone fail, so a subdomain needs at least one label
    // before it.
    return host == "example.org" || (host.size() > 12 && host.ends_with(".example.org"));
}

// Each fragment stands in the text, after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& fragments) {
    // Each search starts just past the previous match, so fragments may not overlap. An ASSERT
    // failure leaves this helper but not the calling test.
    std::size_t at = 0;
    for (const std::string& fragment : fragments) {
        const std::size_t found = text.find(fragment, at);
        ASSERT_NE(std::string::npos, found) << "missing or out of order: " << fragment;
        at = found + fragment.size();
    }
}

class HelpPage : public StoreTest {
protected:
    // Starts the program; the window record keeps what start-up asked of it.
    TomeviaStore& Start(const Program& program, const DatabaseWriter& db = DatabaseWriter{}) {
        Write(db);
        TomeviaStore& s = MakeStore(program);
        s.Tomevia_Initializate();
        return s;
    }
    // Ends with a slash so it matches the start of the paths the window was asked to open.
    std::string Dir() const { return WorkingFolder().string() + "/"; }
};

TEST_F(HelpPage, TomeviaLWritesOneLineWithoutLinks) {
    Start(Program::TomeviaL());
    EXPECT_EQ(std::vector<std::string>{Dir() + "help.html"}, window_.opened);
    const std::string page = ReadAll(WorkingFolder() / "help.html");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ('\n', page.back());
    // Exactly one newline, and it is the page's last character.
    EXPECT_EQ(1, std::count(page.begin(), page.end(), '\n'));
    EXPECT_EQ(0, std::count(page.begin(), page.end(), '\r'));
    EXPECT_TRUE(page.starts_with("<body><center><h2>Folivane</h2></center><br><br>"));
    ExpectInOrder(page, {"<body><center><h2>Folivane</h2></center><br><br>", "<br><br>",
                         "works on Linux (tested on Debian)", "<br><br>", "Thank you.<br><br>", "<br>"});
    for (const char* absent : {"<a ", "<a>", "href", "<html", "<head", "</body>", "</html>", ".htm", "tomevia.css"})
        EXPECT_EQ(std::string::npos, page.find(absent)) << absent;
    for (const std::string& host : Hosts(page)) EXPECT_TRUE(UnderExampleOrg(host)) << host;
}

TEST_F(HelpPage, TomeviaWWritesFiveLinesWithItsOwnStyleRules) {
    Start(Program::TomeviaW());
    EXPECT_EQ(std::vector<std::string>{Dir() + "help.html"}, window_.opened);
    const std::string page = ReadAll(WorkingFolder() / "help.html");
    // Because the page ends with CRLF, SplitCrLf produces exactly the lines and no empty tail.
    ASSERT_TRUE(page.ends_with("\r\n"));
    const std::vector<std::string> lines = SplitCrLf(page);
    ASSERT_EQ(5u, lines.size());
    for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << line;

    ExpectInOrder(lines[0], {"<html", "lang=en", "xml:lang=en", "xmlns=\"http://www.w3.org/1999/xhtml\"", "<head>",
                             "<meta", "http-equiv=\"Content-Type\"", "text/html", "charset=utf-8"});
    EXPECT_EQ("<style type=\"text/css\">", lines[1]);
    EXPECT_EQ("</head>", lines[3]);

    // Line 3: "selector {declaration; ...}" seventeen times, then the style end tag.
    ASSERT_TRUE(lines[2].ends_with("</style>"));
    // 8 is the length of "</style>".
    const std::string rules = lines[2].substr(0, lines[2].size() - 8);
    std::vector<std::string> selectors;
    // Rules are packed with no separator: each selector runs up to " {", its declarations run up
    // to "}", and the next selector starts right after that brace.
    for (std::size_t at = 0; at < rules.size();) {
        const std::size_t open = rules.find(" {", at);
        const std::size_t close = rules.find('}', at);
        ASSERT_NE(std::string::npos, open) << rules.substr(at);
        ASSERT_NE(std::string::npos, close);
        ASSERT_LT(open, close);
        selectors.push_back(rules.substr(at, open - at));
        const std::string declarations = rules.substr(open + 2, close - open - 2);
        EXPECT_TRUE(declarations.ends_with(";")) << selectors.back();
        EXPECT_NE(std::string::npos, declarations.find(':')) << selectors.back();
        at = close + 1;
    }
    ASSERT_EQ(17u, selectors.size());
    // Selector 10 is compared without spaces, so any spacing between the heading names passes.
    selectors[10] = WithoutBlanks(selectors[10]);
    EXPECT_EQ((std::vector<std::string>{"body", "a", "a:visited", "a:active", "a:hover", "a.stub", "img", "p", "p img",
                                        "hr", "h1,h2,h3,h4,h5,h6", "ul", "ol", "li", "dt", "dl", "dd"}),
              selectors);

    const std::string& body = lines[4];
    EXPECT_TRUE(body.starts_with("<body leftmargin=10><center><h2>Folivane</h2></center><br><br>"));
    ExpectInOrder(body, {"<br><br>", "works on Windows 95,98,ME,NT,2000,XP,Vista", "<br><br>",
                         "To start Folivane use buttons from the top left corner: (Subject Index, Title Index, Search "
                         "for keywords, Random Subject)<br><br>",
                         "Thank you.<br><br>", "<br>"});
    for (const char* absent : {"viewer", "</body>", "</html>", ".htm\"", "tomevia.css"})
        EXPECT_EQ(std::string::npos, body.find(absent)) << absent;

    int links = 0;
    // Every anchor must point to an http address and open in a new window, and there must be four
    // of them.
    for (std::size_t at = body.find("<a "); at != std::string::npos; at = body.find("<a ", at + 1)) {
        ++links;
        const std::string tag = body.substr(at, body.find('>', at) - at);
        EXPECT_TRUE(tag.find("href=\"http://") != std::string::npos || tag.find("href=http://") != std::string::npos)
            << tag;
        EXPECT_NE(std::string::npos, tag.find("target=_blank")) << tag;
    }
    EXPECT_EQ(4, links);
    // The namespace is the one address outside example.org.
    EXPECT_EQ(std::vector<std::string>{"www.w3.org"}, Hosts(lines[0]));
    for (std::size_t i = 1; i < lines.size(); ++i)
        for (const std::string& host : Hosts(lines[i])) EXPECT_TRUE(UnderExampleOrg(host)) << host;
}

// 2671 pages, so that page 2670 exists.
DatabaseWriter WithSubjectIndex() {
    DatabaseWriter db;
    db.Page(kStyle);
    // Raw empty pages fill positions 1 through 2669, so the subject index lands on page 2670.
    for (int n = 1; n < 2670; ++n) db.RawPage("");
    db.Page(kSubjectIndex);
    return db;
}

TEST_F(HelpPage, FolderInItsPlaceShowsTheSubjectIndex) {
    for (ProgramKind program : {ProgramKind::TomeviaL, ProgramKind::TomeviaW}) {
        const Program& p = Program::Of(program);
        SCOPED_TRACE(p.name);
        // Each program starts from a fresh window record and an emptied working folder.
        window_ = RecordingWindow{};
        fs::remove_all(WorkingFolder());
        // A directory named help.html stops the help file from being written, which forces the
        // subject index to be shown.
        fs::create_directories(WorkingFolder() / "help.html");
        TomeviaStore& s = Start(p, WithSubjectIndex());
        EXPECT_EQ(std::vector<std::string>{Dir() + "2670.htm"}, window_.opened);
        EXPECT_EQ(kSubjectIndex, ReadAll(WorkingFolder() / "2670.htm"));
        EXPECT_EQ("2670.htm", s.CurrentPage());
        EXPECT_TRUE(fs::is_directory(WorkingFolder() / "help.html"));
        EXPECT_TRUE(window_.errorBoxes.empty());
        // The status messages are checked only for a program that has status texts.
        if (p.statusTexts) {
            EXPECT_EQ((std::vector<std::string>{kRetrievingMessage, kDisplayingMessage, ""}), window_.messages);
        }
    }
}

class StyleSheet : public HelpPage {
protected:
    fs::path Css() const { return WorkingFolder() / "tomevia.css"; }
};

TEST_F(StyleSheet, TomeviaWWritesPageZeroWhenTheFileIsMissing) {
    DatabaseWriter db;
    db.Page(kStyle).Page("<p>one</p>");
    TomeviaStore& s = Start(Program::TomeviaW(), db);
    EXPECT_EQ(kStyle, ReadAll(Css()));
    // The scratch file used to decode page 0 is gone once the style sheet is written.
    EXPECT_FALSE(fs::exists(ScratchFile()));
    EXPECT_EQ(std::vector<std::string>{Dir() + "help.html"}, window_.opened);
    // Once there it is kept: navigations and later calls leave it as it is.
    WriteAll(Css(), "edited");
    s.Tomevia_Navigate("1.htm");
    EXPECT_TRUE(s.Tomevia_WriteCSS());
    EXPECT_EQ("edited", ReadAll(Css()));
}

TEST_F(StyleSheet, PresentFileOfAnyContentIsNotRewritten) {
    DatabaseWriter db;
    db.Page(kStyle);
    for (const std::string content : {"", "older rules"}) {
        SCOPED_TRACE("\"" + content + "\"");
        fs::create_directories(WorkingFolder());
        WriteAll(Css(), content);
        // A scratch file that already exists survives, because a present style sheet means page 0
        // is not decoded.
        WriteAll(ScratchFile(), "an older scratch file");
        TomeviaStore& s = Start(Program::TomeviaW(), db);
        EXPECT_EQ(content, ReadAll(Css()));
        EXPECT_EQ("an older scratch file", ReadAll(ScratchFile()));
        EXPECT_TRUE(s.Tomevia_WriteCSS());
        EXPECT_EQ(content, ReadAll(Css()));
    }
}

TEST_F(StyleSheet, FolderOfThatNameIsNotAStyleSheetAndTheWriteFailsQuietly) {
    DatabaseWriter db;
    db.Page(kStyle);
    // A directory sits where the style sheet would go.
    fs::create_directories(Css());
    TomeviaStore& s = Start(Program::TomeviaW(), db);
    EXPECT_TRUE(fs::is_directory(Css()));
    EXPECT_TRUE(window_.errorBoxes.empty());
    EXPECT_EQ(std::vector<std::string>{Dir() + "help.html"}, window_.opened);
    EXPECT_FALSE(s.Tomevia_WriteCSS());
    // The decoder never returned, so the scratch file was not deleted.
    EXPECT_EQ(db.pages.body, ReadAll(ScratchFile()));
}

TEST_F(StyleSheet, PageZeroTheDecoderRejectsLeavesAnEmptyStyleSheet) {
    DatabaseWriter db;
    // Raw bytes that are not a compressed stream, so decoding page 0 fails.
    db.RawPage("not a stream");
    Start(Program::TomeviaW(), db);
    EXPECT_TRUE(fs::is_regular_file(Css()));
    EXPECT_EQ("", ReadAll(Css()));
    EXPECT_FALSE(fs::exists(ScratchFile()));
}

TEST_F(StyleSheet, TomeviaLNeverWritesOne) {
    DatabaseWriter db;
    db.Page(kStyle);
    TomeviaStore& s = Start(Program::TomeviaL(), db);
    // For TomeviaL the call reports success without creating the file.
    EXPECT_TRUE(s.Tomevia_WriteCSS());
    EXPECT_FALSE(fs::exists(Css()));
    EXPECT_FALSE(fs::exists(ScratchFile()));
}

}  // namespace
}  // namespace folivane::store::testing
