// The address rules of the navigation hook and the resize ring: plain functions, no browser.

#include <QtTest>

#include "frame_edges.h"
#include "names.h"
#include "navigation_rules.h"

namespace folivane::windows_reader::testing {

// A QtTest data-driven test: each _data slot declares columns and rows, and QtTest runs the slot
// of the same name once per row, QFETCH reading that row's values.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void pageToExtract_data();
    void pageToExtract();
    void addressTextUndoesPercentEncoding_data();
    void addressTextUndoesPercentEncoding();
    void searchSubmission_data();
    void searchSubmission();
    void frameEdges_data();
    void frameEdges();
};

// The columns are the address, the name last navigated to, whether PageToExtract answers a name,
// and the name it must answer.
void RulesTest::pageToExtract_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("aNavigate");
    QTest::addColumn<bool>("extracted");
    QTest::addColumn<QString>("name");

    const QString folder = "file:///opt/reader/html/";
    QTest::newRow("page link") << folder + "2670.htm" << "" << true << "2670.htm";
    // The page last navigated to is not extracted again; any other page is.
    QTest::newRow("page last navigated to") << folder + "2670.htm" << "2670.htm" << false << "";
    QTest::newRow("another page than the last") << folder + "2537.htm" << "2670.htm" << true << "2537.htm";
    // The help and search pages, a fragment or query after the name, and a name without an
    // extension give no page.
    QTest::newRow("help page") << folder + "help.html" << "" << false << "";
    QTest::newRow("search page") << folder + "search.html" << "" << false << "";
    QTest::newRow("fragment behind") << folder + "2670.htm#top" << "" << false << "";
    QTest::newRow("query behind") << folder + "2670.htm?a=1" << "" << false << "";
    QTest::newRow("no extension") << folder + "2670" << "" << false << "";
    // An outside address, or any address with a colon that is not one of the kinds below, gives no
    // page even when it ends in a page name.
    QTest::newRow("outside page") << "http://www.example.org/2670.htm" << "" << false << "";
    QTest::newRow("outside address anywhere") << "javascript:go('http://x')+'.htm'" << "" << false << "";
    // The name of any other address runs from its last colon or backslash: the store reads
    // no page number from one that holds a folder.
    QTest::newRow("https") << "https://example.org/y/13.htm" << "" << true << "//example.org/y/13.htm";
    QTest::newRow("ftp") << "ftp://example.org/f/14.htm" << "" << true << "//example.org/f/14.htm";
    QTest::newRow("mailto") << "mailto:someone@example.org/15.htm" << "" << true << "someone@example.org/15.htm";
    QTest::newRow("name after a colon") << "mailto:someone.htm" << "" << true << "someone.htm";
    QTest::newRow("name after a backslash") << "c:\\reader\\html\\12.htm" << "" << true << "12.htm";
    QTest::newRow("bare name") << "7.htm" << "" << true << "7.htm";
    QTest::newRow("bare name with a folder") << "y/7.htm" << "" << true << "y/7.htm";
    // Once that name is the one last navigated to, the same address gives nothing.
    QTest::newRow("such an address last navigated to") << "https://example.org/y/13.htm" << "//example.org/y/13.htm"
                                                       << false << "";
    // The program's own load of the working folder's file of such a name goes on.
    QTest::newRow("own load of such a name") << folder + "//example.org/y/13.htm" << "//example.org/y/13.htm" << false << "";
    // A file address in another folder still gives a page, its name running from the last slash,
    // as the folder climb also shows: "../../etc/7.htm" gives "7.htm".
    QTest::newRow("file address in another folder") << "file:///opt/reader/other/13.htm" << "//example.org/y/13.htm"
                                                    << true << "13.htm";
    QTest::newRow("folder climb keeps the name") << folder + "../../etc/7.htm" << "" << true << "7.htm";
}

void RulesTest::pageToExtract() {
    QFETCH(QString, address);
    QFETCH(QString, aNavigate);
    QFETCH(bool, extracted);
    QFETCH(QString, name);

    // The current page file is the working folder's address of the name last navigated to, so an
    // empty name leaves only the folder.
    const std::string currentPageFile = "file:///opt/reader/html/" + aNavigate.toStdString();
    const std::optional<std::string> page = PageToExtract(address.toStdString(), aNavigate.toStdString(), currentPageFile);
    QCOMPARE(page.has_value(), extracted);
    if (page) QCOMPARE(QString::fromStdString(*page), name);
}

// Names with a blank, a percent sign and an accented letter, in addresses built from a local path
// and in one written encoded; each must come back as the plain name.
void RulesTest::addressTextUndoesPercentEncoding_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain page") << QUrl::fromLocalFile("/opt/reader/HTML/2670.htm") << "2670.htm";
    QTest::newRow("blank in the folder") << QUrl::fromLocalFile("/opt/my reader/HTML/2670.htm") << "2670.htm";
    QTest::newRow("blank in the name") << QUrl::fromLocalFile("/opt/reader/HTML/a b.htm") << "a b.htm";
    QTest::newRow("percent in the name") << QUrl::fromLocalFile("/opt/reader/HTML/50%.htm") << "50%.htm";
    QTest::newRow("link written encoded") << QUrl("file:///opt/reader/HTML/a%20b.htm") << "a b.htm";
    QTest::newRow("accented name") << QUrl::fromLocalFile(QString::fromUtf8("/opt/reader/HTML/caf\xc3\xa9.htm"))
                                   << QString::fromUtf8("caf\xc3\xa9.htm");
}

void RulesTest::addressTextUndoesPercentEncoding() {
    // The program loads the working folder's file by its path; the hook must find that
    // same file name again in the address, or it would hand the load back to the store.
    QFETCH(QUrl, url);
    QFETCH(QString, name);
    QCOMPARE(QString::fromUtf8(store::ExtractFileName(AddressText(url)).data()), name);
}

// An address is a search submission when "command_find" appears anywhere in it, with or without a
// query.
void RulesTest::searchSubmission_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("submission");

    QTest::newRow("post form") << "file:///opt/reader/html/command_find" << true;
    QTest::newRow("get form") << "file:///opt/reader/html/command_find?search_keyword=apple&search_submit=go" << true;
    QTest::newRow("anywhere") << "http://x/y?command_find.htm" << true;
    QTest::newRow("page") << "file:///opt/reader/html/2670.htm" << false;
    // The function itself does not fold case: given "command_FIND" it must answer false.
    QTest::newRow("capitals are lowered first") << "command_FIND" << false;
}

void RulesTest::searchSubmission() {
    QFETCH(QString, address);
    QFETCH(bool, submission);
    QCOMPARE(IsSearchSubmission(address.toStdString()), submission);
}

// A 600 by 400 window: x 3 is the ring's last pixel and x 4 the first inside, so the left ring is
// four pixels wide, and a corner point gives both edges' flags at once.
void RulesTest::frameEdges_data() {
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("edges");

    QTest::newRow("inside") << QPoint(300, 200) << 0;
    QTest::newRow("left") << QPoint(0, 200) << int(Qt::LeftEdge);
    QTest::newRow("last pixel of the ring") << QPoint(3, 200) << int(Qt::LeftEdge);
    QTest::newRow("first pixel inside") << QPoint(4, 200) << 0;
    QTest::newRow("right") << QPoint(599, 200) << int(Qt::RightEdge);
    QTest::newRow("top") << QPoint(300, 1) << int(Qt::TopEdge);
    QTest::newRow("bottom") << QPoint(300, 397) << int(Qt::BottomEdge);
    QTest::newRow("top left") << QPoint(1, 1) << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("bottom right") << QPoint(598, 398) << int(Qt::BottomEdge | Qt::RightEdge);
}

void RulesTest::frameEdges() {
    QFETCH(QPoint, pos);
    QFETCH(int, edges);
    // FrameEdgesAt answers Qt::Edges flags, compared as an int against the combined flags of the
    // row.
    QCOMPARE(int(FrameEdgesAt(pos, QSize(600, 400))), edges);
}

}  // namespace folivane::windows_reader::testing

// QTEST_APPLESS_MAIN makes a main without an application object, as these rules need none; the moc
// include supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_APPLESS_MAIN(folivane::windows_reader::testing::RulesTest)
#include "tomeviaw_rules_test.moc"
