/*
 * Tests Tomevia_CleanUp, the store's emptying of its working folder, for both programs. Populate
 * fills the folder with the kept names in exact and other case, page and image files, other files,
 * two subfolders with files in them and a dangling link, and Entries lists what remains as paths
 * relative to the folder. The cases show which names survive a full clean-up and one before a
 * page, and that subfolders and their contents stay. A second test places a link after its target
 * in the listing to show entries are deleted while the listing runs, and a third that a missing or
 * empty folder raises nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

class WorkingFolderCleanUp : public StoreTest {
protected:
    // Every kind of entry the clean-up judges differently.
    void Populate() {
        // Each file holds its own name, so the content check of tomevia.css afterwards shows the
        // kept file was not rewritten.
        for (const char* name : {"help.html", "search.html", "tomevia.css", "Help.html", "SEARCH.HTML", "Tomevia.css",
                                 "12.htm", "3.jpg", "notes.txt", "nodot"})
            WriteAll(WorkingFolder() / name, name);
        fs::create_directories(WorkingFolder() / "sub");
        WriteAll(WorkingFolder() / "sub" / "5.htm", "inside");
        fs::create_directories(WorkingFolder() / "old.d");
        WriteAll(WorkingFolder() / "old.d" / "6.jpg", "inside");
        // The target is never created, so broken.lnk dangles from the start.
        fs::create_symlink(WorkingFolder() / "missing.target", WorkingFolder() / "broken.lnk");
    }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        // The recursive listing also yields the files inside subfolders, as "sub/5.htm".
        for (const auto& e : fs::recursive_directory_iterator(WorkingFolder()))
            names.insert(e.path().lexically_relative(WorkingFolder()).string());
        return names;
    }
};

TEST_F(WorkingFolderCleanUp, SparesTheKeptNamesFoldersAndWhatTheListingLeavesOut) {
    struct Case {
        bool full;
        ProgramKind program;
        std::set<std::string> left;
    };
    // No case removes a subfolder or what it holds, so these are added to every expected set.
    const std::set<std::string> folders = {"sub", "sub/5.htm", "old.d", "old.d/6.jpg"};
    // TomeviaL keeps nodot and broken.lnk, TomeviaW does not; help.html and search.html stay only
    // when the clean-up is not full. Names differing only in case, such as "Help.html" or
    // "SEARCH.HTML", go in every case.
    const Case cases[] = {
        {true, ProgramKind::TomeviaL, {"tomevia.css", "nodot", "broken.lnk"}},
        {false, ProgramKind::TomeviaL, {"tomevia.css", "nodot", "broken.lnk", "help.html", "search.html"}},
        {true, ProgramKind::TomeviaW, {"tomevia.css"}},
        {false, ProgramKind::TomeviaW, {"tomevia.css", "help.html", "search.html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Program::Of(c.program).name) + (c.full ? ", full" : ", before a page"));
        TomeviaStore& s = Open(DatabaseWriter{}, Program::Of(c.program));
        // The folder is emptied and made again after Open, so the entries are exactly those
        // Populate makes.
        fs::remove_all(WorkingFolder());
        fs::create_directories(WorkingFolder());
        Populate();
        s.Tomevia_CleanUp(c.full);
        std::set<std::string> expected = c.left;
        expected.insert(folders.begin(), folders.end());
        EXPECT_EQ(expected, Entries());
        EXPECT_EQ("tomevia.css", ReadAll(WorkingFolder() / "tomevia.css"));
        EXPECT_TRUE(fs::exists(WorkingFolder() / "sub" / "5.htm"));
    }
}

// The names in the order the folder lists them.
std::vector<std::string> ListingOrder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

// A link to b.txt that the folder lists after b.txt itself; the order is the file system's,
// so names and creation orders are tried until one gives it.
fs::path LinkListedAfterItsTarget(const fs::path& folder) {
    const fs::path target = folder / "b.txt";
    // Up to 64 names in two creation orders, 128 tries; a failed try removes both entries so the
    // folder only ever holds the pair being tried.
    for (int i = 0; i < 64; ++i) {
        const fs::path link = folder / ("a" + std::to_string(i) + ".lnk");
        for (bool targetFirst : {true, false}) {
            if (targetFirst) WriteAll(target, "target");
            fs::create_symlink(target.filename(), link);
            if (!targetFirst) WriteAll(target, "target");
            const std::vector<std::string> order = ListingOrder(folder);
            if (std::find(order.begin(), order.end(), "b.txt") < std::find(order.begin(), order.end(), link.filename()))
                return link;
            fs::remove(link);
            fs::remove(target);
        }
    }
    // An empty path means no try gave the wanted order; the test stops on it.
    return {};
}

TEST_F(WorkingFolderCleanUp, DeletesEachEntryAsTheListingYieldsIt) {
    // Once b.txt is gone, the link listed after it dangles: TomeviaL's listing leaves it out,
    // TomeviaW's deletes it as any other name.
    for (ProgramKind program : {ProgramKind::TomeviaL, ProgramKind::TomeviaW}) {
        SCOPED_TRACE(Program::Of(program).name);
        TomeviaStore& s = Open(DatabaseWriter{}, Program::Of(program));
        fs::remove_all(WorkingFolder());
        fs::create_directories(WorkingFolder());
        const fs::path link = LinkListedAfterItsTarget(WorkingFolder());
        ASSERT_FALSE(link.empty()) << "no name made the folder list the link after its target";
        s.Tomevia_CleanUp(false);
        EXPECT_FALSE(fs::exists(WorkingFolder() / "b.txt"));
        // After the clean-up the link is still there only for TomeviaL, and b.txt is gone for
        // both.
        EXPECT_EQ(program == ProgramKind::TomeviaL, fs::is_symlink(fs::symlink_status(link)));
    }
}

TEST_F(WorkingFolderCleanUp, MissingOrEmptyWorkingFolderIsNoError) {
    for (ProgramKind program : {ProgramKind::TomeviaL, ProgramKind::TomeviaW}) {
        SCOPED_TRACE(Program::Of(program).name);
        TomeviaStore& s = Open(DatabaseWriter{}, Program::Of(program));
        // First an empty folder, which must stay empty; then no folder at all, where both kinds of
        // clean-up must neither throw nor make the folder again.
        fs::remove_all(WorkingFolder());
        fs::create_directories(WorkingFolder());
        s.Tomevia_CleanUp(true);
        EXPECT_TRUE(Entries().empty());
        fs::remove_all(WorkingFolder());
        s.Tomevia_CleanUp(true);
        s.Tomevia_CleanUp(false);
        EXPECT_FALSE(fs::exists(WorkingFolder()));
    }
}

}  // namespace
}  // namespace folivane::store::testing
