/*
 * Builds the fixture databases for TomeviaW's tests through the database writer. ReaderDatabase
 * gives a title text, an eleven-name keyword text with nine keyword lists, four real pages, filler
 * pages up to the title index at 2537 and the subject index at 2670, and two images. PagesDatabase
 * gives only numbered small pages with no titles before the closing mark and no keywords.
 * SmallJpeg and IndexPage make the bytes of the one real image and of both index pages.
 */
#include "reader_fixture.h"

#include <QBuffer>
#include <QImage>

namespace folivane::windows_reader::testing {

using writer::JoinEntries;
using writer::LzmaAlone;
using writer::DatabaseWriter;

namespace {

std::string SmallJpeg() {
    // A 24 by 16 image of one colour, saved as JPEG into memory by Qt's image writer rather than
    // to a file.
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(0x8E, 0xDF, 0x5E));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

std::string IndexPage(const char* heading) {
    return std::string("<html><head><link rel=\"stylesheet\" href=\"tomevia.css\"></head><body><h1>") + heading +
           "</h1><a href=\"1.htm\">Apple</a><br><a href=\"2.htm\">Banana</a></body></html>";
}

}  // namespace

DatabaseWriter ReaderDatabase() {
    DatabaseWriter db;
    // Title k + 1 is the title of page k; the empty last title leaves keyword entry 0 alone.
    db.titleText = JoinEntries({"", "Style sheet", "Apple", "Banana", "Plain page"}) + "`";
    db.keywordText = JoinEntries({"only0", "first", "apple", "fruit", "empty", "Capital", "fruit", "", "caf\xc3\xa9",
                                  "ghost", "has space"});
    db.Keyword({1}).Keyword({1, 2}).Keyword({}).Keyword({1}).Keyword({2}).Keyword({2}).Keyword({1}).Keyword({99}).Keyword({2});

    db.Page("body {font-family: sans-serif;} h1 {color: #0645ad;}");
    db.Page("<html><body><h1>Apple</h1><p><img src=\"1.jpg\"> A fruit. See <a href=\"2.htm\">Banana</a>.</p></body></html>");
    db.Page("<html><body><h1>Banana</h1><p><a href=\"1.htm\">Apple</a> <a href=\"2670.HTM\">Subjects</a> "
            "<a href=\"http://www.example.org/page.htm\">Outside</a></p></body></html>");
    db.Page("<html><body><p>No form here. <a href=\"command_find.html\">Find</a></p></body></html>");
    // The filler is packed with LzmaAlone once and added raw each time, so every filler page holds
    // the same bytes.
    const std::string filler = LzmaAlone("<html><body>Filler page</body></html>");
    while (db.pages.Count() < 2537) db.RawPage(filler);
    db.Page(IndexPage("Title Index"));
    while (db.pages.Count() < 2670) db.RawPage(filler);
    db.Page(IndexPage("Subject Index"));

    // Image 0 is text that no decoder takes as an image; image 1 is the real JPEG that page 1
    // shows as 1.jpg.
    db.Image("not an image");
    db.Image(SmallJpeg());
    return db;
}

DatabaseWriter PagesDatabase(std::uint32_t pageCount) {
    DatabaseWriter db;
    // The title text holds only the closing mark that ReaderDatabase also puts after its titles.
    db.titleText = "`";
    db.keywordText = "";
    for (std::uint32_t i = 0; i < pageCount; ++i) db.Page("<html><body>Page " + std::to_string(i) + "</body></html>");
    return db;
}

}  // namespace folivane::windows_reader::testing
