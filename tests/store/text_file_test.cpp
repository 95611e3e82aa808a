#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "store_fixture.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

class SaveLinesTest : public StoreTest {
protected:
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

TEST_F(SaveLinesTest, EmptiesAnExistingFileAndThrowsWhenItCannotBeCreated) {
    WriteAll(Path(), std::string(1000, 'x'));
    SaveLines(Path(), "short", "\n");
    EXPECT_EQ("short\n", ReadAll(Path()));

    fs::create_directories(Cwd() / "folder.html");
    EXPECT_THROW(SaveLines((Cwd() / "folder.html").string(), "text", "\n"), std::system_error);
    EXPECT_THROW(SaveLines((Cwd() / "missing" / "page.html").string(), "text", "\n"), std::system_error);
}

}  // namespace
}  // namespace folivane::store::testing
