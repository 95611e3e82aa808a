#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "file_size_limit.h"
#include "lzma_decode.h"
#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kStyle = "body {color: black;}";
const std::string kPage7 = "<html><body><p>Seven</p><img src=\"1.jpg\" alt=\"one\"> text <img src=\"2.jpg\"></body></html>";
const std::string kPage9 = "<html><body><p>Nine, closed by an end marker</p></body></html>";
const std::string kPage12 = "<html><body><p>Twelve</p></body></html>";
const std::string kImage1 = "\xFF\xD8 image one \x00\x01"s;
const std::string kImage2 = "\xFF\xD8 image two \xFF\xD9"s;

// Bytes of every value but the double quote and "<", so no tag hides in them.
std::string Noise(std::size_t length) {
    std::string text(length, '\0');
    std::uint32_t seed = 5;
    for (char& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 23);
        if (c == '"' || c == '<') c = '.';
    }
    return text;
}

// An image near the start and one at the very end, with noise between that keeps the
// stream long, so a stream cut in half decodes the first image's tag but not the second.
const std::string kLongPage = "<p><img src=\"1.jpg\"></p>" + Noise(40000) + "<img src=\"2.jpg\">";

std::string Truncated(const std::string& stream) { return stream.substr(0, stream.size() / 2); }

// Pages 0 to 13: the style sheet, empty filler items, and the pages the cases need.
// Page 13's end lies below its begin.
DatabaseWriter NavigationDatabase() {
    DatabaseWriter db;
    db.Page(kStyle);
    for (int n = 1; n <= 6; ++n) db.RawPage("");
    db.Page(kPage7);                                  // 7
    db.RawPage("");                                   // 8: equal head entries
    db.Page(kPage9, SizeField::EndMarker);            // 9
    db.RawPage(Truncated(LzmaAlone(kLongPage)));      // 10: cut in half
    db.RawPage("\xE1" + LzmaAlone(kPage12).substr(1));  // 11: properties byte 225
    db.Page(kPage12);                                 // 12
    db.RawPage("ten bytes.");                         // 13
    db.pages.head[14] = db.pages.head[13] - 4;
    db.Image("image zero").Image(kImage1).Image(kImage2);
    return db;
}

class PageExtraction : public BothProgramsTest {
protected:
    TomeviaStore& OpenStore() { return Open(db_, P()); }

    std::string Dir() const { return WorkingFolder().string() + "/"; }

    // What start-up leaves and every navigation keeps.
    std::set<std::string> Kept() const {
        if (P().writesStyleSheet) return {"help.html", "tomevia.css"};
        return {"help.html"};
    }
    std::set<std::string> KeptAnd(std::set<std::string> more) const {
        more.merge(Kept());
        return more;
    }

    std::string Stored(std::uint32_t n) const {
        return db_.pages.body.substr(db_.pages.head[n], db_.pages.head[n + 1] - db_.pages.head[n]);
    }

    std::vector<std::string> RoadMessages() const {
        if (P().statusTexts) return {kRetrievingMessage, kDisplayingMessage, ""};
        return {};
    }

    DatabaseWriter db_ = NavigationDatabase();
};

// A window that notes, at each call, whether the page file is there and what the store
// has recorded as the current page.
struct WatchingWindow : RecordingWindow {
    std::function<std::string()> look = [] { return std::string(); };
    std::vector<std::string> seen;
    void Tomevia_Message(const std::string& s) override {
        RecordingWindow::Tomevia_Message(s);
        seen.push_back("message \"" + s + "\" " + look());
    }
    void Tomevia_OpenHTMLFile(const std::string& s) override {
        RecordingWindow::Tomevia_OpenHTMLFile(s);
        seen.push_back("open " + look());
    }
};

TEST_P(PageExtraction, MainRoadDecodesThePageWritesItsImagesAndShowsIt) {
    Write(db_);
    WatchingWindow window;
    TomeviaStore s(P(), window, ProgramPath(P().name));
    s.Tomevia_Initializate();
    window.messages.clear();
    window.opened.clear();
    window.seen.clear();
    window.look = [&] {
        return std::string(fs::exists(WorkingFolder() / "7.htm") ? "page" : "no page") + ", current \"" + s.CurrentPage() + "\"";
    };
    // A longer scratch file of an earlier page is left holding this page's bytes alone.
    WriteAll(ScratchFile(), std::string(5000, 's'));

    s.Tomevia_Navigate("7.htm");

    EXPECT_EQ(kPage7, ReadAll(WorkingFolder() / "7.htm"));
    EXPECT_EQ(kImage1, ReadAll(WorkingFolder() / "1.jpg"));
    EXPECT_EQ(kImage2, ReadAll(WorkingFolder() / "2.jpg"));
    EXPECT_EQ(KeptAnd({"7.htm", "1.jpg", "2.jpg"}), WorkingFolderNames());
    EXPECT_EQ("7.htm", s.CurrentPage());
    EXPECT_EQ(std::vector<std::string>{Dir() + "7.htm"}, window.opened);
    EXPECT_EQ(RoadMessages(), window.messages);
    if (P().statusTexts) {
        EXPECT_EQ((std::vector<std::string>{
                      "message \"Retriving data...\" no page, current \"\"",
                      "message \"Displaying content...\" page, current \"\"",
                      "open page, current \"7.htm\"",
                      "message \"\" page, current \"7.htm\"",
                  }),
                  window.seen);
    } else {
        EXPECT_EQ(std::vector<std::string>{"open page, current \"7.htm\""}, window.seen);
    }
    if (P().deleteScratchFile) {
        EXPECT_FALSE(fs::exists(ScratchFile()));
    } else {
        EXPECT_EQ(Stored(7), ReadAll(ScratchFile()));
    }
}

TEST_P(PageExtraction, NumberComesFromTheNameButTheFileKeepsIt) {
    struct Case {
        const char* name;
        const std::string& content;
    };
    const Case cases[] = {
        {"007.htm", kPage7},
        {"12.HTM", kPage12},
        {"0.htm", kStyle},
        {"9.htm", kPage9},  // closed by an end marker
    };
    TomeviaStore& s = OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Tomevia_Navigate(c.name);
        EXPECT_EQ(c.content, ReadAll(WorkingFolder() / c.name));
        EXPECT_EQ(c.name, s.CurrentPage());
        EXPECT_EQ(Dir() + c.name, window_.opened.back());
    }
    EXPECT_FALSE(fs::exists(WorkingFolder() / "7.htm"));
}

TEST_P(PageExtraction, NamesWithoutAPageNumberReadAndWriteNothing) {
    const char* names[] = {
        "x.html", "12.htm#a", ".htm", "htm", "", "help.html",
        "14.htm",           // cHtm: one past the last page
        "15.htm", "99999.htm", "-1.htm",
        "4294967303.htm",  // 2^32 + 7: too large, not page 7
    };
    TomeviaStore& s = OpenStore();
    const std::string help = ReadAll(WorkingFolder() / "help.html");
    for (const char* name : names) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        WriteAll(ScratchFile(), "an older scratch file");
        window_ = RecordingWindow{};
        s.Tomevia_Navigate(name);
        EXPECT_EQ(Kept(), WorkingFolderNames());
        EXPECT_EQ("an older scratch file", ReadAll(ScratchFile()));
        EXPECT_EQ(name, s.CurrentPage());
        EXPECT_EQ(std::vector<std::string>{Dir() + name}, window_.opened);
        EXPECT_EQ(RoadMessages(), window_.messages);
    }
    EXPECT_EQ(help, ReadAll(WorkingFolder() / "help.html"));
}

// Items the decoder cannot get through still leave a page file, its images as far as it
// names them, and the page shown.
TEST_P(PageExtraction, PagesTheDecoderRejectsLeaveWhatWasDecoded) {
    struct Case {
        const char* what;
        const char* name;
        std::set<std::string> images;
    };
    const Case cases[] = {
        {"equal head entries", "8.htm", {}},
        {"end below begin", "13.htm", {}},
        {"properties byte 225", "11.htm", {}},
        {"stream cut in half", "10.htm", {"1.jpg"}},
    };
    TomeviaStore& s = OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_ = RecordingWindow{};
        s.Tomevia_Navigate(c.name);
        std::set<std::string> expected = c.images;
        expected.insert(c.name);
        EXPECT_EQ(KeptAnd(expected), WorkingFolderNames());
        const std::string page = ReadAll(WorkingFolder() / c.name);
        if (c.images.empty()) {
            EXPECT_EQ("", page);
        } else {
            EXPECT_GT(page.size(), 0u);
            EXPECT_LT(page.size(), kLongPage.size());
            EXPECT_TRUE(page == kLongPage.substr(0, page.size()));
            EXPECT_EQ(kImage1, ReadAll(WorkingFolder() / "1.jpg"));
        }
        EXPECT_EQ(std::vector<std::string>{Dir() + c.name}, window_.opened);
        EXPECT_EQ(RoadMessages(), window_.messages);
        if (P().deleteScratchFile) {
            EXPECT_FALSE(fs::exists(ScratchFile()));
        } else {
            std::uint32_t n = static_cast<std::uint32_t>(std::stoul(c.name));
            EXPECT_EQ(db_.pages.head[n + 1] > db_.pages.head[n] ? Stored(n) : "", ReadAll(ScratchFile()));
        }
    }
}

TEST_P(PageExtraction, EveryNavigationFirstCleansTheWorkingFolder) {
    struct Case {
        const char* name;
        std::set<std::string> extracted;
    };
    const Case cases[] = {{"12.htm", {"12.htm"}}, {"x.html", {}}};
    TomeviaStore& s = OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Tomevia_Navigate("7.htm");
        for (const char* name : {"search.html", "tomevia.css", "5.htm", "3.jpg", "notes.txt", "Help.html"})
            WriteAll(WorkingFolder() / name, "left over");
        s.Tomevia_Navigate(c.name);
        std::set<std::string> expected = c.extracted;
        expected.insert({"help.html", "search.html", "tomevia.css"});
        EXPECT_EQ(expected, WorkingFolderNames());
    }
}

TEST_P(PageExtraction, SamePageTwiceIsExtractedTwice) {
    TomeviaStore& s = OpenStore();
    s.Tomevia_Navigate("7.htm");
    WriteAll(WorkingFolder() / "7.htm", "stale page");
    WriteAll(WorkingFolder() / "1.jpg", "stale image");
    fs::remove(ScratchFile());
    s.Tomevia_Navigate("7.htm");
    EXPECT_EQ(kPage7, ReadAll(WorkingFolder() / "7.htm"));
    EXPECT_EQ(kImage1, ReadAll(WorkingFolder() / "1.jpg"));
    EXPECT_EQ(kImage2, ReadAll(WorkingFolder() / "2.jpg"));
    EXPECT_EQ(P().deleteScratchFile ? "" : Stored(7), ReadAll(ScratchFile()));
    EXPECT_EQ((std::vector<std::string>{Dir() + "7.htm", Dir() + "7.htm"}), window_.opened);
}

TEST_P(PageExtraction, FilesThatCannotBeMadeEndTheExtractionButNotTheRoad) {
    {
        SCOPED_TRACE("scratch file cannot be created");
        TomeviaStore& s = OpenStore();
        fs::create_directories(ScratchFile());
        s.Tomevia_Navigate("12.htm");
        EXPECT_EQ(Kept(), WorkingFolderNames());
        EXPECT_TRUE(fs::is_directory(ScratchFile()));
        EXPECT_EQ(std::vector<std::string>{Dir() + "12.htm"}, window_.opened);
        EXPECT_EQ(RoadMessages(), window_.messages);
        fs::remove(ScratchFile());
    }
    {
        SCOPED_TRACE("working folder gone: the scratch file stays, in both programs");
        window_ = RecordingWindow{};
        TomeviaStore& s = OpenStore();
        fs::remove_all(WorkingFolder());
        s.Tomevia_Navigate("12.htm");
        EXPECT_FALSE(fs::exists(WorkingFolder()));
        EXPECT_EQ(Stored(12), ReadAll(ScratchFile()));
        EXPECT_EQ("12.htm", s.CurrentPage());
        EXPECT_EQ(std::vector<std::string>{Dir() + "12.htm"}, window_.opened);
        EXPECT_EQ(RoadMessages(), window_.messages);
    }
}

TEST_P(PageExtraction, AScratchFileThatTakesFewerBytesStillDecodesWhatItHolds) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full, which takes no byte";
    TomeviaStore& s = OpenStore();
    fs::create_symlink("/dev/full", ScratchFile());
    s.Tomevia_Navigate("7.htm");
    // It reads back as zero bytes: a stream of size 0, so an empty page without images.
    EXPECT_EQ(KeptAnd({"7.htm"}), WorkingFolderNames());
    EXPECT_EQ("", ReadAll(WorkingFolder() / "7.htm"));
    EXPECT_EQ(std::vector<std::string>{Dir() + "7.htm"}, window_.opened);
    EXPECT_EQ(!P().deleteScratchFile, fs::is_symlink(fs::symlink_status(ScratchFile())));
}

// A page of one image's tag near its start and another's at its end, which compresses to
// a stream far shorter than the page.
const std::string kCutPage = "<p><img src=\"1.jpg\"></p>" + std::string(20000, 'a') + "<img src=\"2.jpg\">";

// A page of 'a's that holds the tag of each image m at its position.
std::string TagsAt(std::size_t length, const std::map<std::size_t, int>& tags) {
    std::string page(length, 'a');
    for (const auto& [at, m] : tags) page.replace(at, 0, "<img src=\"" + std::to_string(m) + ".jpg\">");
    page.resize(length);
    return page;
}

// Room for a part of the second of the four runs in which the decoder hands on kLongCutPage.
constexpr std::size_t kRoomInTheSecondRun = kDecodeChunk + 30000;
const std::string kLongCutPage = TagsAt(3 * kDecodeChunk + 5000, {
    {3, 1},                        // the first run
    {kDecodeChunk + 10000, 2},     // the second, in the room
    {kDecodeChunk + 40000, 3},     // the second, past it
    {3 * kDecodeChunk + 1000, 4},  // the last run
});

// The images come from the bytes that the page file took, as reading it back finds them;
// once a write has stored fewer bytes, nothing decoded after them is written or looked at.
TEST_P(PageExtraction, APageFileThatTakesPartOfThePageGetsTheImagesOfThatPart) {
    struct Case {
        const char* what;
        const std::string& page;
        std::size_t room;
        bool roomAgain;  // the disk has room again after the first write it refused
        std::vector<int> images;
    };
    const Case cases[] = {
        {"the decoder hands on the page in one run", kCutPage, 10000, false, {1}},  // room for the first tag only
        {"the disk fills in the second of four runs, then has room again", kLongCutPage, kRoomInTheSecondRun, true, {1, 2}},
    };
    const auto image = [](int m) { return "\xFF\xD8 image " + std::to_string(m); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseWriter db;
        db.Page(kStyle).Page(c.page);
        for (int m = 0; m <= 4; ++m) db.Image(image(m));
        ASSERT_LT(LzmaAlone(c.page).size(), c.room);  // the scratch file takes the whole stream
        window_ = RecordingWindow{};
        TomeviaStore& s = Open(db, P());
        {
            FileSizeLimit disk(c.room, c.roomAgain);
            s.Tomevia_Navigate("1.htm");
        }
        const std::string pageFile = ReadAll(WorkingFolder() / "1.htm");
        EXPECT_EQ(c.room, pageFile.size());
        EXPECT_TRUE(pageFile == c.page.substr(0, c.room));
        std::set<std::string> names = {"1.htm"};
        for (int m : c.images) names.insert(std::to_string(m) + ".jpg");
        EXPECT_EQ(KeptAnd(names), WorkingFolderNames());
        for (int m : c.images) EXPECT_EQ(image(m), ReadAll(WorkingFolder() / (std::to_string(m) + ".jpg")));
        EXPECT_EQ("1.htm", s.CurrentPage());
        EXPECT_EQ(std::vector<std::string>{Dir() + "1.htm"}, window_.opened);
        EXPECT_EQ(RoadMessages(), window_.messages);
    }
}

// A window that lays a link in the working folder when told that the page is being
// retrieved: after the clean-up, before the page file is written.
struct LinkLayingWindow : RecordingWindow {
    fs::path link, target;
    void Tomevia_Message(const std::string& s) override {
        RecordingWindow::Tomevia_Message(s);
        if (s == kRetrievingMessage && !fs::exists(fs::symlink_status(link))) fs::create_symlink(target, link);
    }
};

// Only TomeviaL tells its window anything between the clean-up and the decode.
using TomeviaLPageExtraction = StoreTest;

TEST_F(TomeviaLPageExtraction, APageFileThatTakesNoByteGetsNoImageAndIsStillShown) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full, which takes no byte";
    Write(NavigationDatabase());
    LinkLayingWindow window;
    window.link = WorkingFolder() / "7.htm";
    window.target = "/dev/full";
    TomeviaStore s(Program::TomeviaL(), window, (ProgramDir() / "TomeviaL").string());
    s.Tomevia_Initializate();
    window.messages.clear();
    window.opened.clear();
    s.Tomevia_Navigate("7.htm");
    EXPECT_EQ("/dev/full", fs::read_symlink(window.link));
    EXPECT_EQ((std::set<std::string>{"help.html", "7.htm"}), WorkingFolderNames());
    EXPECT_EQ("7.htm", s.CurrentPage());
    EXPECT_EQ(std::vector<std::string>{window.link.string()}, window.opened);
    EXPECT_EQ((std::vector<std::string>{kRetrievingMessage, kDisplayingMessage, ""}), window.messages);
}

// Head entries and page bytes that the file does not hold. Bytes that start past the end
// are a page of no bytes: its page file (and TomeviaL's scratch file) is made and stays
// empty. A head entry that cannot be read makes no file at all.
TEST_P(PageExtraction, ItemsBeyondTheEndOfTheFileReadOnlyWhatIsThere) {
    const std::string page1 = "<html><body><p>One</p></body></html>";
    DatabaseWriter base;
    base.Page(kStyle).Page(page1);
    struct Case {
        const char* what;
        DatabaseWriter db;
        const char* name;
        std::optional<std::string> page;     // the page file's bytes; nothing: no page file
        std::optional<std::string> scratch;  // TomeviaL's scratch file's bytes; nothing: none
    };
    DatabaseWriter endBeyond = base;
    endBeyond.pages.head[2] = 0x7FFFFFF0;
    DatabaseWriter bothBeyond = base;
    bothBeyond.pages.head[1] = 0x7FFF0000;
    bothBeyond.pages.head[2] = 0x7FFFFFF0;
    DatabaseWriter headBeyond = base;
    headBeyond.Set(cHtm, 100000);
    DatabaseWriter headAtTwoGiB = base;
    headAtTwoGiB.Set(cHtm, 0x30000000);
    const Case cases[] = {
        // The part that was there: the stream up to the end of the file.
        {"page bytes run past the end", endBeyond, "1.htm", page1, LzmaAlone(page1)},
        {"page bytes start past the end", bothBeyond, "1.htm", "", ""},
        {"head entry past the end", headBeyond, "50000.htm", std::nullopt, std::nullopt},
        {"head entry at 2 GiB and above", headAtTwoGiB, "536870912.htm", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_ = RecordingWindow{};
        TomeviaStore& s = Open(c.db, P());
        fs::remove(ScratchFile());
        {
            LargestAllocation probe;
            s.Tomevia_Navigate(c.name);
            EXPECT_LT(probe.Bytes(), kAllocationBound);
        }
        EXPECT_EQ(c.page ? KeptAnd({c.name}) : Kept(), WorkingFolderNames());
        if (c.page) {
            EXPECT_EQ(*c.page, ReadAll(WorkingFolder() / c.name));
        }
        EXPECT_EQ(std::vector<std::string>{Dir() + c.name}, window_.opened);
        const std::optional<std::string> scratch = P().deleteScratchFile ? std::nullopt : c.scratch;
        EXPECT_EQ(scratch.has_value(), fs::exists(ScratchFile()));
        if (scratch) {
            EXPECT_EQ(*scratch, ReadAll(ScratchFile()));
        }
    }
}

// Every file under the test's root but the working folder and the scratch file, with
// its content.
std::map<std::string, std::string> OutsideFiles(const fs::path& root, const fs::path& working, const fs::path& scratch) {
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path() == working) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path() == scratch) continue;
        files[it->path().string()] = it->is_regular_file() ? ReadAll(it->path()) : "(folder)";
    }
    return files;
}

bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

TEST_P(PageExtraction, NamesWithAFolderPartStayInTheWorkingFolder) {
    const char* names[] = {"../12.htm", "../../12.htm", "sub/12.htm", "/etc/12.htm", "..", "../..", "..\\12.htm",
                           "sub/../../12.htm", "../HTML/../12.htm"};
    TomeviaStore& s = OpenStore();
    fs::create_directories(WorkingFolder() / "sub");
    WriteAll(ProgramDir() / "12.htm", "a file beside the program");
    WriteAll(Root() / "12.htm", "a file above the program");
    const bool etcHadOne = fs::exists("/etc/12.htm");
    const auto before = OutsideFiles(Root(), WorkingFolder(), ScratchFile());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        window_ = RecordingWindow{};
        s.Tomevia_Navigate(name);
        EXPECT_EQ(before, OutsideFiles(Root(), WorkingFolder(), ScratchFile()));
        ASSERT_EQ(1u, window_.opened.size());
        EXPECT_TRUE(Inside(window_.opened[0], WorkingFolder())) << window_.opened[0];
        // Such a name names no page: page 12 is extracted nowhere, and the name is recorded as asked.
        for (const auto& e : fs::recursive_directory_iterator(WorkingFolder()))
            EXPECT_NE("12.htm", e.path().filename()) << e.path();
        EXPECT_EQ(std::string(name) == ".." ? "" : name, s.CurrentPage());
    }
    EXPECT_EQ(etcHadOne, fs::exists("/etc/12.htm"));
}

INSTANTIATE_TEST_SUITE_P(Programs, PageExtraction, ::testing::Values(ProgramKind::TomeviaL, ProgramKind::TomeviaW),
                         ProgramName);

}  // namespace
}  // namespace folivane::store::testing
