#include <sys/stat.h>

#include "database.h"
#include "store_fixture.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

// A database of the header words 3, 5, 2, 10, 300, 200, 40, 30: sections that begin at
// 252, 292, 322, 332, 348, 372, 384 and 684.
DatabaseWriter HeaderOf3_5_2_10_300_200_40_30() {
    DatabaseWriter db;
    db.titleText = std::string(40, 't');
    db.keywordText = std::string(30, 'k');
    db.keywords.body = std::string(10, '\0');
    db.keywords.head = {0, 2, 4, 10};
    db.pages.body = std::string(300, '\0');
    db.pages.head = {0, 60, 120, 180, 240, 300};
    db.images.body = std::string(200, '\0');
    db.images.head = {0, 100, 200};
    return db;
}

// The same eight words as the file holds them at byte 220, little-endian, in file order:
// keyword, page and image counts, keyword, page and image body sizes, title and keyword
// text lengths.
const std::string kHeader3_5_2_10_300_200_40_30(
    "\x03\0\0\0" "\x05\0\0\0" "\x02\0\0\0" "\x0A\0\0\0" "\x2C\x01\0\0" "\xC8\0\0\0" "\x28\0\0\0" "\x1E\0\0\0", 32);

TEST(HeaderWordOrder, TheWriterPutsTheWordsInFileOrder) {
    EXPECT_EQ(kHeader3_5_2_10_300_200_40_30, HeaderOf3_5_2_10_300_200_40_30().Bytes().substr(220, 32));
}

TEST_P(BothProgramsTest, HeaderWords3_5_2_10_300_200_40_30GiveOffsets322To684) {
    DatabaseWriter db = HeaderOf3_5_2_10_300_200_40_30();
    // The header as spelled out above, whatever the writer made of it.
    std::string file = db.Bytes();
    file.replace(220, 32, kHeader3_5_2_10_300_200_40_30);
    WriteAll(DatabasePath(), file);
    const Database d(DatabasePath().string());
    EXPECT_EQ(3u, d.header.cKey);
    EXPECT_EQ(5u, d.header.cHtm);
    EXPECT_EQ(2u, d.header.cJpg);
    EXPECT_EQ(10u, d.header.cKeyW);
    EXPECT_EQ(300u, d.header.cHtmW);
    EXPECT_EQ(200u, d.header.cJpgW);
    EXPECT_EQ(40u, d.header.cTitleL);
    EXPECT_EQ(30u, d.header.cKeyL);
    EXPECT_EQ(322u, d.offsets.uBeforeKeyBody);
    EXPECT_EQ(332u, d.offsets.uBeforeKeyHead);
    EXPECT_EQ(348u, d.offsets.uBeforePageHead);
    EXPECT_EQ(372u, d.offsets.uBeforeJpgHead);
    EXPECT_EQ(384u, d.offsets.uBeforePageBody);
    EXPECT_EQ(684u, d.offsets.uBeforeJpgBody);
    EXPECT_EQ(884u, file.size());  // the image body ends the file
    // Keyword item 1 (list entry 3) lies through the words at 336 and 340: bytes 2 to 4.
    file.replace(322 + 2, 2, std::string("\x07\0", 2));
    WriteAll(DatabasePath(), file);
    TomeviaStore& reopened = MakeStore(P());
    reopened.Tomevia_Initializate();
    EXPECT_EQ(5u, reopened.PageCount());
    EXPECT_EQ(std::vector<std::uint16_t>{7}, reopened.Tomevia_KeywordPages(3));
}

TEST_P(BothProgramsTest, PathsLieBesideTheProgramWhateverTheCurrentDirectory) {
    DatabaseWriter db;
    db.Page("css").Page("one");
    TomeviaStore& s = Open(db, P());
    EXPECT_EQ(2u, s.PageCount());  // the database beside the program, not one in the current directory
    EXPECT_EQ((ProgramDir() / "HTML").string() + "/", s.WorkingFolder());
    EXPECT_TRUE(fs::is_directory(WorkingFolder()));
    EXPECT_TRUE(s.CurrentPage().empty());
    ASSERT_TRUE(s.Titles() && s.Keywords());
}

TEST_P(BothProgramsTest, MissingDatabaseShowsOneBoxAndTouchesNothing) {
    fs::create_directories(WorkingFolder());
    WriteAll(WorkingFolder() / "12.htm", "left");
    TomeviaStore& s = MakeStore(P());
    s.Tomevia_Initializate();
    EXPECT_EQ(std::vector<std::string>{kMissingDatabaseMessage}, window_.errorBoxes);
    EXPECT_EQ(1, window_.endRequests);
    EXPECT_TRUE(fs::exists(WorkingFolder() / "12.htm"));
    EXPECT_TRUE(window_.opened.empty());
    EXPECT_EQ(0u, s.PageCount());
    EXPECT_FALSE(s.Titles());
}

TEST_P(BothProgramsTest, MissingDatabaseStillCreatesTheWorkingFolder) {
    MakeStore(P()).Tomevia_Initializate();
    EXPECT_TRUE(fs::is_directory(WorkingFolder()));
    EXPECT_FALSE(fs::exists(WorkingFolder() / "help.html"));
}

TEST_P(BothProgramsTest, UnreadableDatabaseCleansFirstThenFails) {
    if (geteuid() == 0) {
        // Root reads any file: a folder of that name stands in for TomeviaL, which counts
        // folders as present; TomeviaW counts it as missing, so it is tested only as L.
        if (GetParam() == ProgramKind::TomeviaW) GTEST_SKIP() << "needs a file that root cannot read";
        fs::create_directories(DatabasePath());
    } else {
        Write(DatabaseWriter{});
        fs::permissions(DatabasePath(), fs::perms::none);
    }
    fs::create_directories(WorkingFolder());
    WriteAll(WorkingFolder() / "3.jpg", "x");
    WriteAll(WorkingFolder() / "tomevia.css", "kept");
    TomeviaStore& s = MakeStore(P());
    s.Tomevia_Initializate();
    EXPECT_EQ(std::vector<std::string>{kOpenFailedMessage}, window_.errorBoxes);
    EXPECT_EQ(1, window_.endRequests);
    EXPECT_FALSE(fs::exists(WorkingFolder() / "3.jpg"));
    EXPECT_TRUE(fs::exists(WorkingFolder() / "tomevia.css"));
    EXPECT_FALSE(s.Titles());
    EXPECT_TRUE(window_.opened.empty());
}

TEST_F(StoreTest, AFolderNamedLikeTheDatabaseIsMissingForTomeviaW) {
    fs::create_directories(DatabasePath());
    MakeStore(Program::TomeviaW()).Tomevia_Initializate();
    EXPECT_EQ(std::vector<std::string>{kMissingDatabaseMessage}, window_.errorBoxes);
}

// Short files: each header word takes the bytes there are, zero for the rest.
TEST_P(BothProgramsTest, ShortFilesOpenWithZeroFilledHeaderWords) {
    struct Case {
        std::size_t length;
        std::uint32_t cKey, cHtm;
    };
    DatabaseWriter db;
    db.Set(cKey, 0x04030201).Set(cHtm, 0x08070605);
    const std::string full = db.Bytes();
    for (Case c : {Case{0, 0, 0}, Case{100, 0, 0}, Case{222, 0x0201, 0}, Case{226, 0x04030201, 0x0605}}) {
        SCOPED_TRACE(c.length);
        WriteAll(DatabasePath(), full.substr(0, c.length));
        TomeviaStore& s = MakeStore(P());
        s.Tomevia_Initializate();
        EXPECT_TRUE(window_.errorBoxes.empty());
        EXPECT_EQ(c.cHtm, s.PageCount());
        const Database d(DatabasePath().string());
        EXPECT_EQ(c.cKey, d.header.cKey);
        EXPECT_EQ(c.cHtm, d.header.cHtm);
        if (c.length < 222) {
            EXPECT_EQ(252u, d.offsets.uBeforeKeyBody);
            EXPECT_EQ(252u, d.offsets.uBeforeKeyHead);
            EXPECT_EQ(256u, d.offsets.uBeforePageHead);
            EXPECT_EQ(260u, d.offsets.uBeforeJpgHead);
            EXPECT_EQ(264u, d.offsets.uBeforePageBody);
            EXPECT_EQ(264u, d.offsets.uBeforeJpgBody);
        }
    }
}

TEST_P(BothProgramsTest, OffsetsWrapModulo2To32) {
    DatabaseWriter db;
    db.Set(cTitleL, 0xFFFFFFFF).Set(cKeyL, 10).Set(cKey, 0xFFFFFFFF);
    Open(db, P());
    const Database d(DatabasePath().string());
    EXPECT_EQ(261u, d.offsets.uBeforeKeyBody);  // 252 + 2^32 - 1 + 10
    EXPECT_EQ(261u, d.offsets.uBeforePageHead);  // 4 * (2^32 - 1 + 1) wraps to 0
}

INSTANTIATE_TEST_SUITE_P(Programs, BothProgramsTest, ::testing::Values(ProgramKind::TomeviaL, ProgramKind::TomeviaW),
                         ProgramName);

}  // namespace
}  // namespace folivane::store::testing
