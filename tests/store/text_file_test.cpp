/*
 * Tests SaveLines and WriteFileBytes, the two writers of whole files. SaveLines cuts its text at
 * CR, LF or CRLF and ends each line with the line end it is handed, and the first tests compare
 * the file's bytes for both "\n" and "\r\n". FileWrite runs each writer over every state the path
 * can be in before, links included, and checks that only the new bytes remain and that a link is
 * written through, not replaced. The last test writes to devices and under a FileSizeLimit to see
 * which writer throws when the file takes fewer bytes and what the file keeps.
 */
#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "file_size_limit.h"
#include "store_fixture.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

class SaveLinesTest : public StoreTest {
protected:
    // Every case writes the same page.html, so each ReadAll sees only what the last SaveLines left
    // there.
    std::string Path() const { return (Cwd() / "page.html").string(); }
};

TEST_F(SaveLinesTest, CutsAtEveryLineEndAndEndsEachLineWithThePlatformsOwn) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n", {"a"}},  // a line end at the very end adds no empty line
        {"a\r", {"a"}},
        {"a\r\n", {"a"}},
        {"", {}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        // Line ends at every place in a run of eight bytes, and beyond it.
        {"01234567\r89abcdef\n0123456789abcde\r\n0\r0123456789abcdefghij", {"01234567", "89abcdef", "0123456789abcde", "0", "0123456789abcdefghij"}},
        {"0123456\r\n01234567890123\n\n", {"0123456", "01234567890123", ""}},
    };
    // Each case runs with both line ends, and the expected file is each line followed by that end:
    // "a\r\nb" with "\r\n" gives "a\r\nb\r\n", and "" gives an empty file.
    for (const char* lineEnd : {"\n", "\r\n"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " with " +
                         ::testing::PrintToString(std::string(lineEnd)));
            SaveLines(Path(), c.text, lineEnd);
            std::string expected;
            for (const std::string& line : c.lines) expected += line + lineEnd;
            EXPECT_EQ(expected, ReadAll(Path()));
        }
    }
}

TEST_F(SaveLinesTest, ThrowsWhenTheFileCannotBeCreated) {
    // A folder of the file's name, and a parent folder that does not exist, both keep the file
    // from being created, and SaveLines is expected to report that as std::system_error.
    fs::create_directories(Cwd() / "folder.html");
    EXPECT_THROW(SaveLines((Cwd() / "folder.html").string(), "text", "\n"), std::system_error);
    EXPECT_THROW(SaveLines((Cwd() / "missing" / "page.html").string(), "text", "\n"), std::system_error);
}

// The two writers of whole files, each writing the same bytes.
const std::string kWritten = "one\r\ntwo\r\n";
// A writer under test: its name for the trace, a call that writes kWritten's bytes to a path, and
// whether it is expected to throw on a short write.
struct Writer {
    const char* name;
    void (*write)(const std::string& path);
    bool throwsWhenShort;  // when the file takes fewer bytes than written
};
// SaveLines with "one\ntwo" and "\r\n" gives "one\r\n" + "two\r\n", the very bytes of kWritten, so
// both writers can be checked against one string.
const Writer kWriters[] = {
    {"SaveLines", [](const std::string& path) { SaveLines(path, "one\ntwo", "\r\n"); }, true},
    {"WriteFileBytes", [](const std::string& path) { WriteFileBytes(path, kWritten); }, false},
};

class FileWrite : public StoreTest {
protected:
    fs::path Path() const { return Cwd() / "page.html"; }
};

TEST_F(FileWrite, TheFileHoldsWhatWasWrittenAndNothingOfWhatItHeldBefore) {
    struct Case {
        const char* what;
        // Each case prepares the path and answers the file the written bytes must end up in: the
        // path itself, or the target of a link placed at the path.
        std::function<fs::path(const fs::path& path)> before;  // answers the file written to
    };
    const Case cases[] = {
        {"no file", [](const fs::path& path) { return path; }},
        {"a longer file",
         [](const fs::path& path) {
             WriteAll(path, std::string(1000, 'x'));
             return path;
         }},
        {"a shorter file",
         [](const fs::path& path) {
             WriteAll(path, "ab");
             return path;
         }},
        {"a file as long",
         [](const fs::path& path) {
             WriteAll(path, std::string(kWritten.size(), 'z'));
             return path;
         }},
        {"a link to a longer file",
         [](const fs::path& path) {
             const fs::path target = path.parent_path() / "elsewhere" / "target.html";
             fs::create_directories(target.parent_path());
             WriteAll(target, std::string(1000, 'x'));
             fs::create_symlink(target, path);
             return target;
         }},
        {"a link to no file",
         [](const fs::path& path) {
             fs::create_symlink(path.parent_path() / "made.html", path);
             return path.parent_path() / "made.html";
         }},
    };
    // Each pair of writer and case gets its own numbered folder, 1 to 12 for two writers and six
    // cases, so no link or file of one case is left in the way of the next.
    int n = 0;
    for (const Writer& w : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " over " + c.what);
            const fs::path folder = Cwd() / std::to_string(++n);
            fs::create_directories(folder);
            const fs::path path = folder / "page.html";
            const fs::path target = c.before(path);
            w.write(path.string());
            EXPECT_EQ(kWritten, ReadAll(target));
            // The path must still be a link exactly when the case made one, so a writer that
            // replaced the link with a regular file fails here.
            EXPECT_EQ(target != path, fs::is_symlink(fs::symlink_status(path)));
        }
    }
}

TEST_F(FileWrite, AFileThatTakesFewerBytesHoldsThoseItTook) {
    struct Case {
        const char* what;
        const char* device;     // the file is a link to it, or a regular file without
        std::size_t sizeLimit;  // bytes a file may grow to, or 0 for no limit
        bool takesAll;
        std::string holds;  // a regular file's bytes afterwards
    };
    // Under a limit of four bytes, the file that held 1000 'x' bytes must hold "one\r" and nothing
    // of the old bytes after it.
    const Case cases[] = {
        {"a device that takes no byte", "/dev/full", 0, false, ""},
        {"a device that takes every byte and has nothing to cut", "/dev/null", 0, true, ""},
        {"a disk that fills after four bytes, over a longer file", nullptr, 4, false, kWritten.substr(0, 4)},
    };
    for (const Writer& w : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ", " + c.what);
            if (c.device) {
                // GTEST_SKIP returns from the whole test, so a missing device skips the cases
                // after it too.
                if (!fs::exists(c.device)) GTEST_SKIP() << "needs " << c.device;
                fs::create_symlink(c.device, Path());
            } else {
                WriteAll(Path(), std::string(1000, 'x'));
            }
            {
                std::optional<FileSizeLimit> limit;
                if (c.sizeLimit) limit.emplace(c.sizeLimit);
                // Only SaveLines is expected to throw, and only where the device or disk takes
                // fewer bytes; WriteFileBytes is expected never to throw here.
                if (w.throwsWhenShort && !c.takesAll) {
                    EXPECT_THROW(w.write(Path().string()), std::system_error);
                } else {
                    EXPECT_NO_THROW(w.write(Path().string()));
                }
            }
            if (c.device) {
                EXPECT_EQ(c.device, fs::read_symlink(Path()));
            } else {
                EXPECT_EQ(c.holds, ReadAll(Path()));
            }
            // The path is removed after every case because create_symlink in the next case fails
            // on an existing name.
            fs::remove(Path());
        }
    }
}

}  // namespace
}  // namespace folivane::store::testing
