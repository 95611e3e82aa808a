// The search form page and the result page, against the reader database, with a window
// that records what it is asked to show.

#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "reader_fixture.h"
#include "search_pages.h"
#include "tomevia_store.h"
#include "window_fakes.h"

namespace folivane::windows_reader::testing {

namespace {

using test_support::RecordingWindow;

// The head that starts every page the search writes, the form page and each result page alike;
// every comparison here depends on these exact bytes.
const std::string kHead =
    "<html lang=en xml:lang=en xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
    "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\">"
    "<link rel=\"stylesheet\" href=\"tomevia.css\" type=\"text/css\"></head>"
    "<center><h2>Folivane</h2></center><br>";

// The form page that the search button writes when no search page exists yet. Its form posts to
// command_find, and the page ends in CRLF with no closing tags.
const std::string kFormPage =
    kHead +
    "<center><form action=command_find method=post><input type=text name=search_keyword>"
    "<input type=submit name=search_submit value=\"Go\"></form></center>"
    "<center>Enter a keyword without accents.</center>"
    "<br><br>The search is performed in document title and document keywords. "
    "Please enter a single keyword without spaces and without accents.\r\n";

// ResultFile builds the expected result page: the keyword goes into the field's value and lines
// fills the ordered list. Unlike the form page, this form names no method. For example,
// ResultFile("apple", apple) gives kHead, the form with value="apple", the hint, then <hr><ol>,
// the one link line and </ol>\r\n.
std::string ResultFile(const std::string& keyword, const std::string& lines) {
    return kHead + "<center><form action=command_find><input type=text name=search_keyword value=\"" + keyword +
           "\"><input type=submit name=search_submit value=\"Go\"></form></center>"
           "<center>Enter a keyword without accents.</center><hr><ol>" +
           lines + "</ol>\r\n";
}

}  // namespace

class SearchPagesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchButtonWritesTheFormPageOnce();
    void searchButtonLoadsTheListsOnce();
    void search_data();
    void search();
    void unknownKeywordChangesNothing_data();
    void unknownKeywordChangesNothing();
    void resultPageReplacesAnyEarlierOne();
    void missingTitleFails();
    void unwritableResultPageIsNotShown();

private:
    // The search page's path inside the working folder. Tests compare it both with the file read
    // back from disk and with the paths the window was asked to open.
    std::string SearchPage() const { return (folder_->WorkingFolder() / "search.html").string(); }

    std::unique_ptr<ProgramFolder> folder_;
    RecordingWindow window_;
    std::unique_ptr<store::TomeviaStore> store_;
};

void SearchPagesTest::init() {
    folder_ = std::make_unique<ProgramFolder>();
    // The reader database is built once, as a static, for all test functions, and written afresh
    // into each new folder.
    static const writer::DatabaseWriter db = ReaderDatabase();
    folder_->Write(db);
    // The window is reset before the store is built on it, so nothing recorded by an earlier test
    // carries over.
    window_ = RecordingWindow{};
    store_ = std::make_unique<store::TomeviaStore>(store::Program::TomeviaW(), window_,
                                                    folder_->ProgramPath().toStdString());
    // The store must initialize before any search. The recorded openings are cleared afterwards,
    // so each test sees only what its own calls open.
    QVERIFY(store_->Tomevia_Initializate());
    window_.opened.clear();
}

void SearchPagesTest::cleanup() {
    // The store is dropped before the folder whose path it was given.
    store_.reset();
    folder_.reset();
}

void SearchPagesTest::searchButtonWritesTheFormPageOnce() {
    Tomevia_SearchInit(*store_, window_);
    QCOMPARE(ReadAll(SearchPage()), kFormPage);
    QCOMPARE(window_.opened, std::vector<std::string>{SearchPage()});

    // A search page already there is shown as it is.
    {
        // The temporary stream closes at the end of this block, so the marked bytes are on disk
        // before the second press looks for the page.
        std::ofstream(SearchPage(), std::ios::binary | std::ios::trunc) << "earlier result";
    }
    Tomevia_SearchInit(*store_, window_);
    QCOMPARE(ReadAll(SearchPage()), std::string("earlier result"));
    QCOMPARE(window_.opened.size(), size_t(2));
}

void SearchPagesTest::searchButtonLoadsTheListsOnce() {
    // The keyword list stays empty until the first press of the search button, which fills it with
    // the reader database's entries. The second press leaves the count unchanged, so the lists are
    // not loaded twice.
    QVERIFY(store_->Keywords()->Empty());
    Tomevia_SearchInit(*store_, window_);
    const std::size_t keywords = store_->Keywords()->Count();
    QCOMPARE(keywords, std::size_t(11));
    Tomevia_SearchInit(*store_, window_);
    QCOMPARE(store_->Keywords()->Count(), keywords);
}

void SearchPagesTest::search_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<QByteArray>("lines");

    // Each found page becomes one line: a space, a link to its file, its title, then <br> and
    // CRLF.
    const QByteArray apple = " <a href=\"1.htm\">Apple</a><br>\r\n";
    const QByteArray banana = " <a href=\"2.htm\">Banana</a><br>\r\n";
    QTest::newRow("one page") << QByteArray("apple") << QByteArray("apple") << apple;
    QTest::newRow("capitals typed") << QByteArray("APPle") << QByteArray("apple") << apple;
    // "fruit" lists page 1 before page 2, so lines are compared in order.
    QTest::newRow("first of two equal entries") << QByteArray("fruit") << QByteArray("fruit") << apple + banana;
    QTest::newRow("entry 1 has no item") << QByteArray("first") << QByteArray("first") << QByteArray("No results for first");
    QTest::newRow("item without pages") << QByteArray("Empty") << QByteArray("empty") << QByteArray("No results for empty");
    // Typing nothing matches the empty keyword entry, which lists Banana alone.
    QTest::newRow("empty keyword") << QByteArray("") << QByteArray("") << banana;
    QTest::newRow("blank compared as typed") << QByteArray("has space") << QByteArray("has space") << banana;
    QTest::newRow("accent compared byte for byte") << QByteArray("CAF\xc3\xa9") << QByteArray("caf\xc3\xa9") << apple;
}

void SearchPagesTest::search() {
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, keyword);
    QFETCH(QByteArray, lines);

    Tomevia_SearchInit(*store_, window_);
    // Cleared after the form page is shown, so only the opening of the result page is compared.
    window_.opened.clear();
    Tomevia_Search(*store_, window_, typed.toStdString());

    QCOMPARE(ReadAll(SearchPage()), ResultFile(keyword.toStdString(), lines.toStdString()));
    QCOMPARE(window_.opened, std::vector<std::string>{SearchPage()});
}

void SearchPagesTest::unknownKeywordChangesNothing_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("no such entry") << QByteArray("cherry");
    QTest::newRow("entry 0 alone holds it") << QByteArray("only0");
    QTest::newRow("entry holding capitals") << QByteArray("Capital");
    QTest::newRow("accent of another byte") << QByteArray("caf\xe9");
    // The leading blank is kept, so " apple" matches no entry.
    QTest::newRow("blank not trimmed") << QByteArray(" apple");
}

void SearchPagesTest::unknownKeywordChangesNothing() {
    QFETCH(QByteArray, typed);
    Tomevia_SearchInit(*store_, window_);
    window_.opened.clear();
    Tomevia_Search(*store_, window_, typed.toStdString());
    // The form page stays on disk unchanged and nothing is opened.
    QCOMPARE(ReadAll(SearchPage()), kFormPage);
    QVERIFY(window_.opened.empty());
}

void SearchPagesTest::resultPageReplacesAnyEarlierOne() {
    Tomevia_SearchInit(*store_, window_);
    Tomevia_Search(*store_, window_, "fruit");
    Tomevia_Search(*store_, window_, "apple");
    QCOMPARE(ReadAll(SearchPage()), ResultFile("apple", " <a href=\"1.htm\">Apple</a><br>\r\n"));
    // The next press of the search button shows the last result, not a fresh form.
    Tomevia_SearchInit(*store_, window_);
    QCOMPARE(ReadAll(SearchPage()), ResultFile("apple", " <a href=\"1.htm\">Apple</a><br>\r\n"));
}

void SearchPagesTest::missingTitleFails() {
    // Page 99 has no title: the search leaves with the failure and writes nothing.
    Tomevia_SearchInit(*store_, window_);
    window_.opened.clear();
    // The exception type is checked, and after it the page on disk is still the form page.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Tomevia_Search(*store_, window_, "ghost"));
    QCOMPARE(ReadAll(SearchPage()), kFormPage);
    QVERIFY(window_.opened.empty());
}

void SearchPagesTest::unwritableResultPageIsNotShown() {
    // The search page leads to a device that takes no byte: the result page is found but not
    // written, and the search leaves with the failure before anything is shown.
    Tomevia_SearchInit(*store_, window_);
    window_.opened.clear();
    std::filesystem::remove(SearchPage());
    // The link keeps the path openable, so the failure comes only when bytes are written.
    // /dev/full rejects every write, which reaches the caller as std::system_error.
    std::filesystem::create_symlink("/dev/full", SearchPage());
    QVERIFY_THROWS_EXCEPTION(std::system_error, Tomevia_Search(*store_, window_, "apple"));
    QVERIFY(window_.opened.empty());
}

}  // namespace folivane::windows_reader::testing

// Only a core application is started; the window here is the recording fake, so no window system
// is needed.
QTEST_GUILESS_MAIN(folivane::windows_reader::testing::SearchPagesTest)
#include "tomeviaw_search_pages_test.moc"
