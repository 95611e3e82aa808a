/*
 * Tests for Tomevia_DownloadImages, which scans page text for img tags and writes each named image
 * from the database into the working folder as a .jpg file. ImageDatabase builds a store of ten
 * images, one of them empty and one reversed, and the fixture opens it before each test. Each case
 * runs the scan on a page and compares the .jpg files left in the working folder with ImageBytes
 * of the image numbers it expects. RemoveImages clears those files between cases, so each
 * comparison sees only one scan's output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "store_fixture.h"
#include "database_writer.h"

namespace folivane::store::testing {
namespace {

namespace fs = std::filesystem;

// The bytes differ for each image number, so a file's content shows which database image was
// written to it; the test checks this, not just the file name.
std::string ImageBytes(int m) { return "\xFF\xD8 jpeg " + std::to_string(m) + " \xFF\xD9"; }

// Images 0 to 9; image 8 is empty and image 9 ends below its begin. Image 10, one past
// the last, has a head entry of its own (the last offset) followed by the page head.
DatabaseWriter ImageDatabase() {
    DatabaseWriter db;
    db.Page("body {}");
    // Image 8 is stored with no bytes at all; its begin and end offsets are equal.
    for (int m = 0; m <= 9; ++m) db.Image(m == 8 ? "" : ImageBytes(m));
    db.images.head[10] = db.images.head[9] - 2;
    return db;
}

// Each test starts with ImageDatabase already opened, so store_ holds ten readable images plus the
// two odd ones.
class ImageExtraction : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Open(ImageDatabase());
    }

    // The image files of the working folder with their bytes.
    std::map<std::string, std::string> Images() const {
        std::map<std::string, std::string> images;
        // Only top-level .jpg files are listed. A file written into a subfolder or outside the
        // working folder is not seen here, which is why the folder-part test also takes a snapshot
        // of the whole tree under Root().
        for (const auto& e : fs::directory_iterator(WorkingFolder()))
            if (e.path().extension() == ".jpg") images[e.path().filename().string()] = ReadAll(e.path());
        return images;
    }

    void RemoveImages() {
        for (const auto& [name, bytes] : Images()) fs::remove(WorkingFolder() / name);
    }
};

TEST_F(ImageExtraction, ScanWritesTheImagesThatTheTagsName) {
    struct Case {
        const char* what;
        std::string page;
        std::vector<int> written;
    };
    // Image numbers 8 and 9 are the empty and reversed items, and 10 is one past the last image.
    // Image 2147483647 is the largest value that fits in 32 signed bits, and 4294967298 does not
    // fit in 32 bits at all.
    const Case cases[] = {
        {"no img tag", "<p>a page that names src=\"1.jpg\" in its text</p>", {}},
        {"upper case is not recognised", "<IMG SRC=\"1.jpg\"><IMG src=\"2.jpg\"><img SRC=\"3.jpg\">", {}},
        {"single quotes take the next double-quoted source", "<img src='1.jpg'><p><img src=\"2.jpg\">", {2}},
        {"single quotes and no source after", "<img src='1.jpg' alt=\"one\">", {}},
        {"other extensions write nothing, the scan goes on",
         "<img src=\"1.JPG\"><img src=\"2.jpeg\"><img src=\"3.jpg?x=1\"><img src=\"4.jpg\">",
         {4}},
        {"a path ends the scan", "<img src=\"1.jpg\"><img src=\"images/2.jpg\"><img src=\"3.jpg\">", {1}},
        {"no number ends the scan", "<img src=\".jpg\"><img src=\"3.jpg\">", {}},
        {"a number too large for 32 bits ends the scan", "<img src=\"4294967298.jpg\"><img src=\"3.jpg\">", {}},
        {"leading zeros", "<img src=\"007.jpg\">", {7}},
        {"the number ends at the first .jpg", "<img src=\"1.jpg2.jpg\">", {1}},
        {"a tag without source takes the next tag's", "<img alt=\"x\"> text <img src=\"5.jpg\"><img src=\"6.jpg\">",
         {5, 6}},
        {"a tag without source and no other", "<img alt=\"x\">", {}},
        {"empty and reversed items write nothing, the scan goes on",
         "<img src=\"8.jpg\"><img src=\"9.jpg\"><img src=\"3.jpg\">",
         {3}},
        {"the same image twice", "<img src=\"3.jpg\"><p><img src=\"3.jpg\">", {3}},
        {"no double quote after the tag", "<p>\"</p><img src=3.jpg>", {}},
        {"images past the head write nothing, the scan goes on",
         "<img src=\"10.jpg\"><img src=\"11.jpg\"><img src=\"-1.jpg\"><img src=\"2147483647.jpg\"><img src=\"2.jpg\">",
         {2}},
        {"a tag in a comment counts", "<!-- <img src=\"1.jpg\"> -->", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files from the previous case are removed first; otherwise a case that expects nothing
        // would still see them.
        RemoveImages();
        store_->Tomevia_DownloadImages(c.page);
        std::map<std::string, std::string> expected;
        // The expected content comes from the same ImageBytes(m) that ImageDatabase stored, so a
        // file holding another image's bytes fails the comparison.
        for (int m : c.written) expected[std::to_string(m) + ".jpg"] = ImageBytes(m);
        EXPECT_EQ(expected, Images());
    }
}

TEST_F(ImageExtraction, SourcesWithAFolderPartWriteNothingOutside) {
    // Every path under Root() is recorded before the scans. A file created anywhere, such as one a
    // ../ source would reach, then shows up as a difference.
    const std::set<std::string> outsideBefore = [&] {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(Root())) names.insert(e.path().string());
        return names;
    }();
    for (const char* page : {"<img src=\"../../x.jpg\">", "<img src=\"../5.jpg\">", "<img src=\"/tmp/5.jpg\">",
                             "<img src=\"..\\5.jpg\">"}) {
        SCOPED_TRACE(page);
        store_->Tomevia_DownloadImages(page);
        EXPECT_TRUE(Images().empty());
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(Root())) names.insert(e.path().string());
        EXPECT_EQ(outsideBefore, names);
    }
}

// Bytes that start past the end are an image of no bytes, written as an empty file; an
// image whose head entry cannot be read is no image and writes no file.
TEST_F(ImageExtraction, ImageBytesBeyondTheEndOfTheFileGiveWhatIsThere) {
    DatabaseWriter base;
    base.Page("body {}").Image(ImageBytes(0)).Image(ImageBytes(1));
    struct Case {
        const char* what;
        DatabaseWriter db;
        std::string page;
        std::map<std::string, std::string> written;  // every image file afterwards
    };
    DatabaseWriter endBeyond = base;
    // Image 1's end offset is set far past the end of the file, while its begin offset is still
    // inside the file.
    endBeyond.images.head[2] = 0x7FFFFFF0;
    DatabaseWriter bothBeyond = base;
    // Image 1 now begins past the end of the file as well, so no byte of it can be read.
    bothBeyond.images.head[1] = 0x7FFF0000;
    bothBeyond.images.head[2] = 0x7FFFFFF0;
    DatabaseWriter headBeyond = base;
    // With cJpg set to 100000, the test expects image 50000 to write no file.
    headBeyond.Set(cJpg, 100000);
    const Case cases[] = {
        {"bytes run past the end", endBeyond, "<img src=\"1.jpg\">", {{"1.jpg", ImageBytes(1)}}},
        {"bytes start past the end", bothBeyond, "<img src=\"1.jpg\">", {{"1.jpg", ""}}},
        {"head entry past the end", headBeyond, "<img src=\"50000.jpg\">", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TomeviaStore& s = Open(c.db);
        {
            // The probe measures only the scan. The bound shows that a length of about 2 GiB taken
            // from the head was not allocated in full.
            LargestAllocation probe;
            s.Tomevia_DownloadImages(c.page);
            EXPECT_LT(probe.Bytes(), kAllocationBound);
        }
        EXPECT_EQ(c.written, Images());
        RemoveImages();
    }
}

TEST_F(ImageExtraction, AnImageFileThatCannotBeMadeEndsTheScan) {
    // A folder named 2.jpg blocks the creation of that file. The test expects image 1 to be
    // written, the folder to be left in place, and image 3 never to be tried.
    fs::create_directories(WorkingFolder() / "2.jpg");
    store_->Tomevia_DownloadImages("<img src=\"1.jpg\"><img src=\"2.jpg\"><img src=\"3.jpg\">");
    EXPECT_EQ(ImageBytes(1), ReadAll(WorkingFolder() / "1.jpg"));
    EXPECT_TRUE(fs::is_directory(WorkingFolder() / "2.jpg"));
    EXPECT_FALSE(fs::exists(WorkingFolder() / "3.jpg"));
}

TEST_F(ImageExtraction, AnImageFileThatTakesFewerBytesIsNoError) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full, which takes no byte";
    // Writes to /dev/full fail, so writing through this link to 1.jpg stores fewer bytes than the
    // image holds; the scan is still expected to go on to image 2.
    fs::create_symlink("/dev/full", WorkingFolder() / "1.jpg");
    store_->Tomevia_DownloadImages("<img src=\"1.jpg\"><img src=\"2.jpg\">");
    EXPECT_EQ(ImageBytes(2), ReadAll(WorkingFolder() / "2.jpg"));
}

}  // namespace
}  // namespace folivane::store::testing
