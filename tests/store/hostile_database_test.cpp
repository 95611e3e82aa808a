// Hostile databases and names, one table: each case says what the store does with it and
// checks what it must never do — write outside the working folder and the scratch file,
// ask the window for a path outside the working folder, or allocate far beyond the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "allocation_probe.h"
#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

const std::string kPage1 = "<html><body><p>One</p><img src=\"0.jpg\"><img src=\"../../x.jpg\"><img src=\"0.jpg\"></body></html>";

// Page 0 a style sheet, page 1 a page with an image, page 2 a stream the case damages.
DatabaseWriter Base() {
    DatabaseWriter db;
    db.Page("body {}");
    db.Page(kPage1);
    db.Page(kPage1);
    db.Image("\xFF\xD8 the only image");
    db.titleText = JoinEntries({"", "Style", "One", "Two"});
    db.keywordText = JoinEntries({"", "", "one"});
    db.Keyword({1, 2});
    return db;
}

// Position of page 2's stream in the file, and a byte of it replaced.
std::size_t Page2At(const DatabaseWriter& db) {
    return db.Bytes().size() - db.images.body.size() - db.pages.body.size() + db.pages.head[2];
}
std::string Patched(const DatabaseWriter& db, std::size_t offset, std::string_view bytes) {
    std::string file = db.Bytes();
    file.replace(Page2At(db) + offset, bytes.size(), bytes);
    return file;
}

// Prefix: a leading part of the page, not empty. Any: the counts move the sections, so the
// page is whatever the decoder makes of the bytes found there.
enum class PageFile { Absent, Empty, Whole, Prefix, Any };

struct Case {
    const char* name;
    std::function<std::string()> file;
    const char* page;  // the name navigated to
    PageFile expect;   // what becomes of the working folder's file of that name
};

const Case kCases[] = {
    {"truncated header", [] { return Base().Bytes().substr(0, 230); }, "1.htm", PageFile::Absent},
    {"keyword count 2^32 - 1", [] { return Base().Set(cKey, 0xFFFFFFFF).Bytes(); }, "1.htm", PageFile::Any},
    {"page count 2^32 - 1", [] { return Base().Set(cHtm, 0xFFFFFFFF).Bytes(); }, "1.htm", PageFile::Any},
    {"image count 2^32 - 1", [] { return Base().Set(cJpg, 0xFFFFFFFF).Bytes(); }, "1.htm", PageFile::Any},
    {"text lengths near 4 GiB", [] { return Base().Set(cTitleL, 0xFFFFFF00).Set(cKeyL, 0x7FFFFFFF).Bytes(); }, "1.htm",
     PageFile::Absent},
    {"page head beyond the file", [] { auto db = Base(); db.pages.head[2] = 0x7FFFFF00; db.pages.head[3] = 0x7FFFFFFF; return db.Bytes(); },
     "2.htm", PageFile::Empty},
    {"page end far beyond the file", [] { auto db = Base(); db.pages.head[3] = 0x7FFFFFF0; return db.Bytes(); }, "2.htm",
     PageFile::Whole},
    {"image head beyond the file", [] { auto db = Base(); db.images.head[1] = 0x7FFFFFF0; return db.Bytes(); }, "1.htm",
     PageFile::Whole},
    {"decreasing page offsets", [] { auto db = Base(); db.pages.head[3] = db.pages.head[2] - 3; return db.Bytes(); }, "2.htm",
     PageFile::Empty},
    {"dictionary of 4 GiB", [] { return Patched(Base(), 1, "\xFF\xFF\xFF\xFF"); }, "2.htm", PageFile::Empty},
    {"dictionary of 2 GiB - 1", [] { return Patched(Base(), 1, "\xFF\xFF\xFF\x7F"); }, "2.htm", PageFile::Whole},
    {"properties byte 225", [] { return Patched(Base(), 0, "\xE1"); }, "2.htm", PageFile::Empty},
    {"lc = 8", [] { return Patched(Base(), 0, "\x08"); }, "2.htm", PageFile::Empty},
    {"size larger than the data", [] { return Patched(Base(), 8, "\x01"); }, "2.htm", PageFile::Prefix},
    // A name with a folder part names no page: nothing is extracted for it.
    {"name with a parent folder", [] { return Base().Bytes(); }, "../1.htm", PageFile::Absent},
    {"absolute name", [] { return Base().Bytes(); }, "/etc/1.htm", PageFile::Absent},
    {"backslash folder", [] { return Base().Bytes(); }, "..\\1.htm", PageFile::Absent},
    {"name of another scheme's address", [] { return Base().Bytes(); }, "//example.org/y/1.htm", PageFile::Absent},
    {"parent folder alone", [] { return Base().Bytes(); }, "..", PageFile::Absent},
    {"no page behind the folder", [] { return Base().Bytes(); }, "../x.htm", PageFile::Absent},
};

class HostileDatabase : public BothProgramsTest {
protected:
    // One case, start-up to navigation; a failed ASSERT ends this case alone.
    void Run(const Case& c) {
        std::error_code ignored;
        fs::remove_all(WorkingFolder(), ignored);
        const std::string file = c.file();
        WriteAll(DatabasePath(), file);

        store_.reset();
        const AddressSpaceGrowth growth;
        LargestAllocation probe;
        TomeviaStore& s = MakeStore(P());
        s.Tomevia_Initializate();
        s.Tomevia_SearchInit();
        for (std::size_t i = 0; s.Keywords() && i < s.Keywords()->Count() + 2; ++i) (void)s.Tomevia_KeywordPages(i);
        window_ = RecordingWindow{};
        s.Tomevia_Navigate(c.page);
        EXPECT_LT(probe.Bytes(), kAllocationBound);
        EXPECT_LT(ListBytes(s), kMappingBound);
        // Seen while the store still holds its lists and its decoder's memory.
        EXPECT_LT(growth.Bytes(), kHeldBound);

        // "../../x.jpg" ends the image scan: nothing named after it is written anywhere.
        EXPECT_FALSE(fs::exists(Root() / "x.jpg"));
        ExpectNothingOutside();

        // The window is asked for one path, inside the working folder.
        ASSERT_EQ(1u, window_.opened.size());
        const std::string& shown = window_.opened[0];
        ASSERT_EQ(0u, shown.rfind(s.WorkingFolder(), 0)) << shown;
        const fs::path pageFile = fs::path(shown).lexically_normal();
        const fs::path inside = pageFile.lexically_relative(WorkingFolder());
        ASSERT_TRUE(!inside.empty() && *inside.begin() != "..") << shown;

        const bool isFile = fs::is_regular_file(pageFile);
        switch (c.expect) {
            case PageFile::Absent: EXPECT_FALSE(isFile); break;
            case PageFile::Empty: EXPECT_TRUE(isFile && fs::file_size(pageFile) == 0); break;
            case PageFile::Whole: EXPECT_EQ(kPage1, ReadAll(pageFile)); break;
            case PageFile::Prefix: {
                const std::string got = ReadAll(pageFile);
                EXPECT_FALSE(got.empty());
                EXPECT_EQ(kPage1.substr(0, got.size()), got);
                EXPECT_LE(got.size(), kPage1.size());
                break;
            }
            case PageFile::Any: break;
        }
    }

    // Everything the run left behind must lie in the working folder or be the scratch file.
    void ExpectNothingOutside() {
        for (const auto& e : fs::recursive_directory_iterator(Root())) {
            const fs::path p = e.path();
            if (p == DatabasePath() || p == WorkingFolder() || p.parent_path() == WorkingFolder() || p == ProgramDir() ||
                p == Cwd() || p == ScratchFile())
                continue;
            ADD_FAILURE() << "written outside the working folder: " << p;
        }
    }
};

TEST_P(HostileDatabase, NothingEscapesAndNothingExplodes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Run(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, HostileDatabase, ::testing::Values(ProgramKind::TomeviaL, ProgramKind::TomeviaW), ProgramName);

}  // namespace
}  // namespace folivane::store::testing
