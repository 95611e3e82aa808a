// TomeviaL's window driven against small databases: its layout, the buttons and the
// random sequence, the HTML panel's links and images, the error boxes, the keyword
// filter and the keyword page.

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>

#include "keyword_filter.h"
#include "keyword_list_model.h"
#include "page_text.h"
#include "whole_file.h"
#include "window_fixture.h"

namespace folivane::linux_reader::testing {

using writer::JoinEntries;

namespace {

// 2700 pages reach past both index pages, 2537 and 2670.
constexpr int kPages = 2700;

// The whole file as bytes, with no decoding.
QByteArray ReadFile(const QString& path) { return QByteArray::fromStdString(test_support::ReadAll(path.toStdString())); }

// Pages 0 to 2699: page 0 a style sheet, 12 a page with a link and an image, the two
// index pages, the rest empty. Keyword list entries from 2 on carry the items below.
DatabaseWriter Sample() {
    DatabaseWriter db;
    // Title entry 0 is empty, so page k's title is title entry k + 1, which is where PageTitle
    // reads it. "Title 2699" is the last title and, because the split runs on, it also becomes
    // keyword entry 0.
    std::vector<std::string> titles{""};
    // Pages other than 0, 12, 2537 and 2670 are stored as zero raw bytes.
    for (int k = 0; k < kPages; ++k) {
        if (k == 0) db.Page("body { color: black; }");
        else if (k == 12) db.Page("<html><body><p><a href=\"pages/2537.htm\">To the title index</a></p><img src=\"3.jpg\"></body></html>");
        else if (k == 2537) db.Page("<html><body><h1>Title index</h1><a href=\"12.htm\">Twelve</a></body></html>");
        else if (k == 2670) db.Page("<html><body><h1>Subject index</h1></body></html>");
        else db.RawPage("");
        titles.push_back("Title " + std::to_string(k));
    }
    // Image m gets red 60*m, so images 0 to 3 have red 0, 60, 120 and 180.
    for (int m = 0; m < 4; ++m) db.Image(JpegBytes(QColor(60 * m, 80, 200)));
    db.titleText = JoinEntries(titles);
    // Entry 0 is the last title, entry 1 empty; then the keywords of items 0 on.
    const std::vector<std::string> keywords{"", "", "alpha", "alphabet", "beta", "Alpha", "xalpha", "al", "broken", "alpha"};
    // Keyword entry i from 2 on selects keyword item i - 2: "alpha" at entry 2 is item 0, and the
    // second "alpha" at entry 9 is item 7.
    db.keywordText = JoinEntries(keywords);
    db.Keyword({12, 2537});    // alpha
    db.Keyword({7, 3, 7});     // alphabet
    db.Keyword({});            // beta
    db.Keyword({1});           // Alpha
    db.Keyword({2});           // xalpha
    db.Keyword({4});           // al
    db.Keyword({65000});       // broken: no title for that page
    db.Keyword({9});           // alpha again
    return db;
}

// The text of each row in column 0 of the list's model, in row order.
QStringList Items(TForm_Main& w) {
    QStringList items;
    auto* model = w.Form().ListBox->model();
    for (int r = 0; r < model->rowCount(); ++r) items << model->index(r, 0).data().toString();
    return items;
}

// Changes only the selection; no click or double-click is sent.
void SelectRow(TForm_Main& w, int row) {
    QListView* list = w.Form().ListBox;
    list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// The targets of the links of the page on show, in page order.
QStringList Links(QTextBrowser* panel) {
    // Each text fragment that carries an anchor target adds it, in document order.
    QStringList links;
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (const QString href = fragment.fragment().charFormat().anchorHref(); !href.isEmpty()) links << href;
    return links;
}

const QColor kPicture(40, 200, 60);   // the database's image 0
const QColor kOutside(230, 20, 20);   // pictures outside the working folder
// The size of every picture the tests draw; its middle lies 20, 15 from its top left.
constexpr QSize kPictureSize(40, 30);

// A tolerance of 16 per channel allows for JPEG's lossy colours.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16 && std::abs(a.blue() - b.blue()) <= 16;
}

// Page 1 shows body; image 0 is the picture.
DatabaseWriter PicturePage(const std::string& body) {
    DatabaseWriter db;
    db.Page("css").Page("<html><body>" + body + "</body></html>");
    db.Image(JpegBytes(kPicture, kPictureSize));
    return db;
}

// What the panel draws in the middle of where the n-th image of its page begins.
QColor ShownInImage(QTextBrowser* panel, int n) {
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // Skips fragments that are not images, and counts n down over image fragments until it
            // reaches the n-th, counting from 0.
            if (!fragment.fragment().charFormat().isImageFormat() || n-- > 0) continue;
            QTextCursor cursor(panel->document());
            cursor.setPosition(fragment.fragment().position());
            // The cursor rectangle at the image gives its top left; adding half of 40 x 30 lands
            // at 20, 15 inside it.
            const QPoint middle = panel->cursorRect(cursor).topLeft() + QPoint(kPictureSize.width() / 2, kPictureSize.height() / 2);
            // Samples one pixel of the viewport as it is drawn now.
            return panel->viewport()->grab().toImage().pixelColor(middle);
        }
    }
    // A default QColor when the page holds fewer than n + 1 images; it is near neither test
    // colour.
    return {};
}

}  // namespace

// Each private slot is one QtTest test, and a slot ending in _data feeds rows to the slot of the
// same name.
class TomeviaLWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstShowing();
    void layoutFollowsResizing();
    void indexButtonsNavigate();
    void randomSequenceIsTheSameEveryRun();
    void randomWithOnePageBesidesTheStyleSheet();
    void onlyALeftClickOnALinkNavigates_data();
    void onlyALeftClickOnALinkNavigates();
    void pageShowsNoHoverHints();
    void hotClickTakesTheFileNamePart_data();
    void hotClickTakesTheFileNamePart();
    void panelShowsPicturesOnlyFromTheWorkingFolder_data();
    void panelShowsPicturesOnlyFromTheWorkingFolder();
    void pageKeepsItsPicturesWhileOnShow_data();
    void pageKeepsItsPicturesWhileOnShow();
    void pageHasNoPopupMenu();
    void missingPageFileShowsTheOpenErrorBox();
    void missingDatabaseEndsTheProgram();
    void filterModes_data();
    void filterModes();
    void shortFilterTextKeepsTheList();
    void keywordPageBytes_data();
    void keywordPageBytes();
    void onlyALeftDoubleClickOpensTheKeywordPage_data();
    void onlyALeftDoubleClickOpensTheKeywordPage();
    void keywordPageThatCannotBeMadeShowsErrorOnSearching_data();
    void keywordPageThatCannotBeMadeShowsErrorOnSearching();
    void noSelectionLooksForTheEmptyKeyword();
    void textShowsByItsCharset_data();
    void textShowsByItsCharset();
    void shownPartOfAPageFile_data();
    void shownPartOfAPageFile();
    void oversizedPageShowsItsFirstPart();
    void overlongWordBreaksAnywhere();
};

void TomeviaLWindowTest::firstShowing() {
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    w.show();
    // Geometry and focus checks need the window shown and active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const Ui::TForm_Main& ui = w.Form();
    QCOMPARE(w.windowTitle(), QStringLiteral("Folivane for Linux"));
    QCOMPARE(w.size(), QSize(605, 421));
    // The filter choice holds exactly Start and Contain, with Start first, and cannot be typed
    // into.
    QCOMPARE(ui.Combo_Keywords->currentText(), QStringLiteral("Start"));
    QCOMPARE(ui.Combo_Keywords->count(), 2);
    QCOMPARE(ui.Combo_Keywords->itemText(1), QStringLiteral("Contain"));
    QVERIFY(!ui.Combo_Keywords->isEditable());
    // The keyword list starts empty until a filter text is typed.
    QCOMPARE(ui.ListBox->model()->rowCount(), 0);
    QVERIFY(ui.StatusBar->currentMessage().isEmpty());
    QVERIFY(ui.Edit_Keywords->text().isEmpty());
    // Focus starts on the Subject Index button, which heads the tab order checked below.
    QCOMPARE(QApplication::focusWidget(), ui.Button_Subject);
    QVERIFY(f.boxes.empty());

    // Captions and hints; the keyword list shows none.
    QCOMPARE(ui.Group_Actions->title(), QStringLiteral("Actions"));
    QCOMPARE(ui.Group_Keywords->title(), QStringLiteral("Keywords"));
    QCOMPARE(ui.Button_Title->text(), QStringLiteral("Title Index"));
    QCOMPARE(ui.Button_Subject->text(), QStringLiteral("Subject Index"));
    QCOMPARE(ui.Button_Keyword->text(), QStringLiteral("Random Keyword"));
    QCOMPARE(ui.Button_Title->toolTip(), QStringLiteral("Go to title index"));
    QCOMPARE(ui.Button_Subject->toolTip(), QStringLiteral("Go to Subject Index"));
    QCOMPARE(ui.Button_Keyword->toolTip(), QStringLiteral("Go to an random document"));
    QCOMPARE(ui.Edit_Keywords->toolTip(), QStringLiteral("Filter keywords"));
    QCOMPARE(ui.Combo_Keywords->toolTip(), QStringLiteral("Choose keywords filter option\r\n"
                                                          "Start: keywords starts with provided word\r\n"
                                                          "Contain: keywords which contain provided word"));
    QVERIFY(ui.ListBox->toolTip().isEmpty());

    // Places of the left column.
    QCOMPARE(ui.Panel_Left->geometry(), QRect(0, 0, 149, 397));
    // The left column is 149 wide, and the panel begins right after it at x 149.
    QCOMPARE(ui.Group_Actions->geometry(), QRect(0, 0, 149, 94));
    QCOMPARE(ui.Button_Title->geometry(), QRect(0, 0, 147, 25));
    QCOMPARE(ui.Button_Subject->geometry(), QRect(0, 25, 147, 25));
    // The third button starts at 49, one pixel before the second ends (25 + 25 = 50).
    QCOMPARE(ui.Button_Keyword->geometry(), QRect(0, 49, 147, 25));
    QCOMPARE(ui.Edit_Keywords->size(), QSize(68, 23));
    QCOMPARE(ui.Combo_Keywords->size(), QSize(75, 21));
    // The filter choice begins exactly where the 68-wide filter box ends.
    QCOMPARE(ui.Combo_Keywords->x() - ui.Edit_Keywords->x(), 68);
    QCOMPARE(ui.HtmlPanel->geometry().left(), 149);
    QCOMPARE(ui.StatusBar->height(), 24);

    // Tab order: the three buttons, the list, the filter box, the filter choice.
    QWidget* expected[] = {ui.Button_Subject, ui.Button_Title, ui.Button_Keyword, ui.ListBox, ui.Edit_Keywords, ui.Combo_Keywords};
    // i + 1 < 6 gives five Tab presses, each expected to move focus one step, from Subject Index
    // through to the filter choice.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i + 1]);
    }

    // The help page is on show and written as one line with one LF.
    QVERIFY(w.Form().HtmlPanel->toPlainText().contains("Folivane"));
    // help.html in the working folder is the file the panel shows.
    const QByteArray help = ReadFile(f.WorkingFolder() + "help.html");
    QVERIFY(help.startsWith("<body><center><h2>Folivane</h2></center><br><br>"));
    // One LF in all, and it is the last byte, so the help text is written as one line.
    QCOMPARE(help.count('\n'), 1);
    QVERIFY(help.endsWith('\n'));
}

void TomeviaLWindowTest::layoutFollowsResizing() {
    WindowFixture f;
    QVERIFY(f.StartShown(Sample()));
    TForm_Main& w = *f.window;
    const Ui::TForm_Main& ui = w.Form();
    const int listHeight = ui.ListBox->height();
    const int panelWidth = ui.HtmlPanel->width();
    // Grows the window by 200 x 100. The panel takes all the extra width and the list all the
    // extra height, while the left column, the action group and the filter box keep their sizes.
    w.resize(805, 521);
    // QTRY_COMPARE waits for the layout to settle after the resize.
    QTRY_COMPARE(ui.HtmlPanel->width(), panelWidth + 200);
    QCOMPARE(ui.Panel_Left->width(), 149);
    QCOMPARE(ui.Group_Actions->height(), 94);
    QCOMPARE(ui.ListBox->height(), listHeight + 100);
    QCOMPARE(ui.Edit_Keywords->size(), QSize(68, 23));
    QCOMPARE(ui.StatusBar->width(), 805);
}

void TomeviaLWindowTest::indexButtonsNavigate() {
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    w.Form().Button_Title->click();
    QCOMPARE(w.Store().CurrentPage(), std::string("2537.htm"));
    QVERIFY(w.Form().HtmlPanel->toPlainText().contains("Title index"));
    QVERIFY(w.Form().StatusBar->currentMessage().isEmpty());
    w.Form().Button_Subject->click();
    QCOMPARE(w.Store().CurrentPage(), std::string("2670.htm"));
    QVERIFY(w.Form().HtmlPanel->toPlainText().contains("Subject index"));
    // After moving on to the subject index, no 2537.htm remains in the working folder.
    QVERIFY(!QFile::exists(f.WorkingFolder() + "2537.htm"));
    QVERIFY(f.boxes.empty());
}

void TomeviaLWindowTest::randomSequenceIsTheSameEveryRun() {
    // MT19937 from seed 0, two outputs a draw, modulo cHtm - 1, plus 1.
    const std::vector<std::string> expected{"390.htm", "1603.htm", "1460.htm", "1611.htm", "1065.htm"};
    // With cHtm 2700 the draw is taken modulo 2699 and then 1 is added, so pages 1 to 2699 can
    // come up but page 0, the style sheet, never does. Two fresh fixtures in turn must give the
    // same five pages.
    for (int run = 0; run < 2; ++run) {
        WindowFixture f;
        TForm_Main& w = f.Start(Sample());
        for (const std::string& page : expected) {
            w.Form().Button_Keyword->click();
            QCOMPARE(w.Store().CurrentPage(), page);
        }
    }
}

void TomeviaLWindowTest::randomWithOnePageBesidesTheStyleSheet() {
    WindowFixture f;
    DatabaseWriter db;
    // cHtm 2: modulo 1 is always 0, plus 1 gives page 1 on every draw.
    db.Page("css").Page("<html><body>only page</body></html>");
    TForm_Main& w = f.Start(db);
    for (int i = 0; i < 20; ++i) {
        w.Form().Button_Keyword->click();
        QCOMPARE(w.Store().CurrentPage(), std::string("1.htm"));
    }
}

void TomeviaLWindowTest::onlyALeftClickOnALinkNavigates_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<bool>("navigates");
    // Each row gives the button, how far the release lands from the press, and whether the page
    // changes.
    QTest::newRow("left") << Qt::LeftButton << QPoint() << true;
    QTest::newRow("right") << Qt::RightButton << QPoint() << false;
    QTest::newRow("middle") << Qt::MiddleButton << QPoint() << false;
    // Released fewer than 4 pixels from the press in each direction is still a click.
    QTest::newRow("3 px right") << Qt::LeftButton << QPoint(3, 0) << true;
    QTest::newRow("3 px up") << Qt::LeftButton << QPoint(0, -3) << true;
    QTest::newRow("3 px both ways") << Qt::LeftButton << QPoint(-3, 3) << true;
    // A move of 4 pixels along a single axis already stops it counting as a click.
    QTest::newRow("4 px right") << Qt::LeftButton << QPoint(4, 0) << false;
    QTest::newRow("4 px left") << Qt::LeftButton << QPoint(-4, 0) << false;
    QTest::newRow("4 px down") << Qt::LeftButton << QPoint(0, 4) << false;
    QTest::newRow("4 px up") << Qt::LeftButton << QPoint(0, -4) << false;
    QTest::newRow("4 px both ways") << Qt::LeftButton << QPoint(4, 4) << false;
}

void TomeviaLWindowTest::onlyALeftClickOnALinkNavigates() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, moved);
    QFETCH(bool, navigates);
    WindowFixture f;
    QVERIFY(f.StartShown(Sample()));
    TForm_Main& w = *f.window;
    // Puts page 12, with its link, on show.
    w.Store().Tomevia_Navigate("12.htm");
    QTextBrowser* panel = w.Form().HtmlPanel;
    // QTextDocument::find ignores case by default, so this finds "To the title index" on page 12.
    QTextCursor cursor = panel->document()->find("title index");
    QVERIFY(!cursor.isNull());
    // Two characters into the match lies inside the anchor rather than on its edge.
    cursor.setPosition(cursor.selectionStart() + 2);
    const QPoint at = panel->cursorRect(cursor).center();
    // The href keeps its folder part; navigation reduces it to 2537.htm.
    QCOMPARE(panel->anchorAt(at), QStringLiteral("pages/2537.htm"));
    QTest::mousePress(panel->viewport(), button, {}, at);
    QTest::mouseRelease(panel->viewport(), button, {}, at + moved);
    // A click is reported from a queued call: once the queue is empty, it was or never will be.
    QCoreApplication::sendPostedEvents();
    // The link's file name is the page navigated to.
    QCOMPARE(QString::fromStdString(w.Store().CurrentPage()), QString(navigates ? "2537.htm" : "12.htm"));
    // The title index text shows only when navigation happened.
    QCOMPARE(panel->toPlainText().contains("Title index"), navigates);
}

void TomeviaLWindowTest::pageShowsNoHoverHints() {
    WindowFixture f;
    DatabaseWriter db;
    // title attributes on a link, a span and an image, each a hint a browser could show on hover.
    db.Page("css").Page("<html><body><p><a href=\"6.htm\" title=\"A hint\">six</a> <span title=\"Another\">seven</span> "
                        "<img src=\"0.jpg\" title=\"An image\"></p></body></html>");
    db.Image(JpegBytes(Qt::green));
    QVERIFY(f.StartShown(db));
    TForm_Main& w = *f.window;
    w.Store().Tomevia_Navigate("1.htm");
    QTextBrowser* panel = w.Form().HtmlPanel;
    for (const char* word : {"six", "seven"}) {
        QTextCursor cursor = panel->document()->find(word);
        QVERIFY(!cursor.isNull());
        cursor.setPosition(cursor.selectionStart() + 1);
        const QPoint at = panel->cursorRect(cursor).center();
        // The tooltip request a hover over the word would send.
        QHelpEvent hover(QEvent::ToolTip, at, panel->viewport()->mapToGlobal(at));
        QApplication::sendEvent(panel->viewport(), &hover);
        // On failure, the message shows the tooltip text.
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    }
}

void TomeviaLWindowTest::hotClickTakesTheFileNamePart_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("navigated");
    QTest::addColumn<bool>("box");
    QTest::newRow("page link") << "2537.htm" << "2537.htm" << false;
    QTest::newRow("folder part") << "pages/12.htm" << "12.htm" << false;
    QTest::newRow("backslash folder") << "dir\\12.htm" << "12.htm" << false;
    QTest::newRow("outside address") << "http://example.org/wiki/12.htm" << "12.htm" << false;
    // A name without .htm is still taken as a page; no such file is written, so the open error box
    // shows.
    QTest::newRow("outside non-page") << "http://example.org/x.html" << "x.html" << true;
    // Without any slash, the name is taken from after the colon.
    QTest::newRow("mail") << "mailto:someone@example.org" << "someone@example.org" << true;
    // The fragment stays in the name, so no file of that name exists and the box shows.
    QTest::newRow("fragment") << "12.htm#part" << "12.htm#part" << true;
    QTest::newRow("help page again") << "help.html" << "help.html" << false;
    // Only the last path part counts, so the .. parts cannot lead out of the working folder.
    QTest::newRow("escape attempt") << "../../etc/12.htm" << "12.htm" << false;
}

void TomeviaLWindowTest::hotClickTakesTheFileNamePart() {
    QFETCH(QString, href);
    QFETCH(QString, navigated);
    QFETCH(bool, box);
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    // Calls the hot-click handler directly with the href, with no mouse events.
    w.HtmlPanelHotClick(href);
    QCOMPARE(QString::fromStdString(w.Store().CurrentPage()), navigated);
    QCOMPARE(!f.boxes.empty(), box);
    if (box) {
        QCOMPARE(f.boxes.front().caption, QStringLiteral("Unable to open HTML file"));
        // The box text is "HTML File: ", the full path, a CR, then "Error: " and the reason.
        QVERIFY(f.boxes.front().text.startsWith("HTML File: " + f.WorkingFolder() + navigated + "\rError: "));
        QCOMPARE(f.boxes.front().button, QMessageBox::Cancel);
    }
}

void TomeviaLWindowTest::panelShowsPicturesOnlyFromTheWorkingFolder_data() {
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("picture");
    // Only the exact name the page wrote is drawn. Zero padding, another case, folder parts,
    // absolute or outside paths, a non-image and an absent file all show neither colour.
    QTest::newRow("written image") << "0.jpg" << true;
    QTest::newRow("leading zeros") << "000.jpg" << false;
    QTest::newRow("other case") << "0.JPG" << false;
    QTest::newRow("folder part") << "images/0.jpg" << false;
    QTest::newRow("outside the folder") << "../outside.jpg" << false;
    QTest::newRow("absolute") << "{program}/outside.jpg" << false;
    QTest::newRow("the current folder's") << "outside.jpg" << false;
    QTest::newRow("no image") << "help.html" << false;
    QTest::newRow("missing") << "2.jpg" << false;
}

void TomeviaLWindowTest::panelShowsPicturesOnlyFromTheWorkingFolder() {
    // The page's first image is written, so that 0.jpg is in the working folder; the second
    // is the source under test. Pictures of that name wait outside the working folder.
    QFETCH(QString, src);
    QFETCH(bool, picture);
    WindowFixture f;
    // {program} becomes the program folder, which makes the source an absolute path.
    src.replace("{program}", f.ProgramDir());
    QImage outside(kPictureSize, QImage::Format_RGB32);
    outside.fill(kOutside);
    // images/0.jpg under the current folder holds the outside colour, for the "folder part" row.
    QDir(f.Cwd()).mkpath("images");
    // The outside picture is placed in the program folder, in the current folder and in its
    // parent.
    for (const QString& path : {f.ProgramDir() + "/outside.jpg", f.Cwd() + "/outside.jpg", f.Cwd() + "/../outside.jpg",
                                f.Cwd() + "/images/0.jpg"})
        QVERIFY(outside.save(path));
    QVERIFY(f.StartShown(PicturePage("<p><img src=\"0.jpg\"></p><p><img src=\"" + src.toStdString() + "\"></p>")));
    TForm_Main& w = *f.window;
    w.Store().Tomevia_Navigate("1.htm");
    QTextBrowser* panel = w.Form().HtmlPanel;
    // The first image confirms that 0.jpg was written and is drawn.
    QVERIFY(Near(ShownInImage(panel, 0), kPicture));
    // The second image, the source under test, is drawn in kPicture or in neither colour.
    const QColor shown = ShownInImage(panel, 1);
    if (picture) QVERIFY(Near(shown, kPicture));
    else QVERIFY2(!Near(shown, kOutside) && !Near(shown, kPicture), qPrintable(shown.name()));
}

void TomeviaLWindowTest::pageKeepsItsPicturesWhileOnShow_data() {
    QTest::addColumn<QString>("href");
    // Each href names no .htm page.
    QTest::newRow("outside page") << "x.html";
    QTest::newRow("mail") << "mailto:someone@example.org";
    QTest::newRow("place in the page") << "#part";
}

void TomeviaLWindowTest::pageKeepsItsPicturesWhileOnShow() {
    // A link that names no page cleans the working folder and shows the error box; the page
    // stays on show with its picture, also when it is laid out and painted again.
    QFETCH(QString, href);
    WindowFixture f;
    QVERIFY(f.StartShown(PicturePage("<p><img src=\"0.jpg\"></p>")));
    TForm_Main& w = *f.window;
    w.Store().Tomevia_Navigate("1.htm");
    QTextBrowser* panel = w.Form().HtmlPanel;
    QVERIFY(Near(ShownInImage(panel, 0), kPicture));
    w.HtmlPanelHotClick(href);
    // Exactly one error box.
    QCOMPARE(f.boxes.size(), std::size_t{1});
    // 0.jpg is gone from the working folder, yet the panel must still draw it.
    QVERIFY(!QFile::exists(f.WorkingFolder() + "0.jpg"));
    // Growing by 40 each way forces a new layout and paint.
    w.resize(w.width() + 40, w.height() + 40);
    // The panel width is the window width less the 149-wide left column.
    QTRY_COMPARE(panel->width(), w.width() - 149);
    QVERIFY(Near(ShownInImage(panel, 0), kPicture));
}

void TomeviaLWindowTest::pageHasNoPopupMenu() {
    WindowFixture f;
    QVERIFY(f.StartShown(Sample()));
    TForm_Main& w = *f.window;
    w.Store().Tomevia_Navigate("12.htm");
    QTextBrowser* panel = w.Form().HtmlPanel;
    // Both a mouse and a keyboard request for the context menu.
    for (QContextMenuEvent::Reason reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        QContextMenuEvent request(reason, QPoint(10, 10), panel->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(panel->viewport(), &request);
        QVERIFY(!QApplication::activePopupWidget());
    }
    // The filter box keeps the system's own editing menu.
    QLineEdit* filter = w.Form().Edit_Keywords;
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), filter->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(filter, &request);
    // QTRY_VERIFY because the menu may appear only after the event returns.
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Closed so that no popup outlives the test.
    QApplication::activePopupWidget()->close();
}

void TomeviaLWindowTest::missingPageFileShowsTheOpenErrorBox() {
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    const QString shown = w.Form().HtmlPanel->toPlainText();
    w.Store().Tomevia_Navigate("9999.htm");  // beyond cHtm
    QCOMPARE(f.boxes.size(), std::size_t{1});
    const QString path = f.WorkingFolder() + "9999.htm";
    QCOMPARE(f.boxes[0].caption, QStringLiteral("Unable to open HTML file"));
    QCOMPARE(f.boxes[0].button, QMessageBox::Cancel);
    QVERIFY(f.boxes[0].text.startsWith("HTML File: " + path + "\rError: "));
    // The reason part of the text names the path as well.
    QVERIFY(f.boxes[0].text.mid(f.boxes[0].text.indexOf("Error: ")).contains(path));
    QCOMPARE(w.Form().HtmlPanel->toPlainText(), shown);  // the panel keeps its page
    QVERIFY(w.Form().StatusBar->currentMessage().isEmpty());
}

void TomeviaLWindowTest::missingDatabaseEndsTheProgram() {
    WindowFixture f;
    // Started with no database file.
    TForm_Main& w = f.StartWithoutDatabase();
    QCOMPARE(f.boxes.size(), std::size_t{1});
    QCOMPARE(f.boxes[0].text, QStringLiteral("Tomevia database file Tomevia.tmv does not exists!"));
    QCOMPARE(f.boxes[0].button, QMessageBox::Ok);
    // The caption is the program file's name without its last suffix.
    QCOMPARE(f.boxes[0].caption, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(f.endRequests, 1);
    // The working folder is made even though the database is missing.
    QVERIFY(QDir(f.WorkingFolder()).exists());
    QVERIFY(w.Form().HtmlPanel->toPlainText().isEmpty());
}

void TomeviaLWindowTest::filterModes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("items");
    // Start keeps entries that begin with "al": alpha, alphabet, al and the second alpha, in list
    // order, with duplicates kept.
    QTest::newRow("start") << "al" << int(kStart) << QStringList{"alpha", "alphabet", "al", "alpha"};
    // "Al" matches only "Alpha", so case counts.
    QTest::newRow("start is case-sensitive") << "Al" << int(kStart) << QStringList{"Alpha"};
    QTest::newRow("start longer than entries") << "alphabets" << int(kStart) << QStringList{};
    // Contain finds "lph" in alpha, alphabet, Alpha, xalpha and the second alpha.
    QTest::newRow("contain") << "lph" << int(kContain) << QStringList{"alpha", "alphabet", "Alpha", "xalpha", "alpha"};
    // With no choice, every entry from 1 on is listed, including the empty entry 1.
    QTest::newRow("other mode lists all from entry 1") << "zz" << 5
                                                       << QStringList{"", "alpha", "alphabet", "beta", "Alpha", "xalpha", "al", "broken", "alpha"};
    // Entry 0 (the last title) is never listed, even when it passes.
    QTest::newRow("entry 0 never listed") << "Title 2699" << int(kContain) << QStringList{};
}

void TomeviaLWindowTest::filterModes() {
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QStringList, items);
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    // Modes 0 and 1 are the combo's two rows; 5 stands for no choice and is set as index -1.
    w.Form().Combo_Keywords->setCurrentIndex(mode < 2 ? mode : -1);
    if (mode >= 2) QCOMPARE(w.Form().Combo_Keywords->currentIndex(), -1);
    // Setting the text runs the filter at once.
    w.Form().Edit_Keywords->setText(text);
    QCOMPARE(Items(w), items);
}

void TomeviaLWindowTest::shortFilterTextKeepsTheList() {
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    // A single byte neither filters nor clears: here the list stays empty, and later it keeps
    // "alphabet".
    w.Form().Edit_Keywords->setText("a");
    QVERIFY(Items(w).isEmpty());
    w.Form().Edit_Keywords->setText("alphab");
    QCOMPARE(Items(w), QStringList{"alphabet"});
    w.Form().Edit_Keywords->setText("a");
    QCOMPARE(Items(w), QStringList{"alphabet"});
    // Changing the mode refilters at once when the text has two bytes or more.
    w.Form().Edit_Keywords->setText("ph");
    // No keyword starts with "ph", so Start lists nothing.
    QVERIFY(Items(w).isEmpty());
    w.Form().Combo_Keywords->setCurrentIndex(kContain);
    // Contain finds "ph" in five entries: alpha, alphabet, Alpha, xalpha and alpha.
    QCOMPARE(Items(w).size(), 5);
}

void TomeviaLWindowTest::keywordPageBytes_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("links");
    // Every keyword page starts with this opening. Each result line is a blank, the link, the
    // title and <br>, and in the file each line ends in LF.
    const QByteArray opening = "<html><body><center><h1>Folivane</h1></center>";
    // "alpha" is item 0, pages 12 and 2537, whose titles come from title entries 13 and 2538.
    QTest::newRow("two pages") << "alpha" << 0
                               << opening + " <a href=\"12.htm\">Title 12</a><br>\n <a href=\"2537.htm\">Title 2537</a><br>\n"
                               << "Folivane\nTitle 12\nTitle 2537\n" << QStringList{"12.htm", "2537.htm"};
    // Repeats stay: the items 7, 3, 7 give three lines in that order.
    QTest::newRow("repeated page") << "alphabet" << 0
                                   << opening + " <a href=\"7.htm\">Title 7</a><br>\n <a href=\"3.htm\">Title 3</a><br>\n"
                                                " <a href=\"7.htm\">Title 7</a><br>\n"
                                   << "Folivane\nTitle 7\nTitle 3\nTitle 7\n" << QStringList{"7.htm", "3.htm", "7.htm"};
    // With no pages the file is the opening and one LF, and the panel shows "Folivane " with a
    // trailing blank.
    QTest::newRow("no pages") << "beta" << 0 << opening + "\n" << "Folivane " << QStringList{};
    // The second "alpha" entry shows in the list, but the first one decides.
    QTest::newRow("duplicate entry") << "alpha" << 2
                                     << opening + " <a href=\"12.htm\">Title 12</a><br>\n <a href=\"2537.htm\">Title 2537</a><br>\n"
                                     << "Folivane\nTitle 12\nTitle 2537\n" << QStringList{"12.htm", "2537.htm"};
}

void TomeviaLWindowTest::keywordPageBytes() {
    QFETCH(QString, filter);
    QFETCH(int, row);
    QFETCH(QByteArray, page);
    QFETCH(QString, shown);
    QFETCH(QStringList, links);
    WindowFixture f;
    QVERIFY(f.StartShown(Sample()));
    TForm_Main& w = *f.window;
    w.Form().Edit_Keywords->setText(filter);
    // The filter must leave enough rows for the row under test.
    QVERIFY(w.Form().ListBox->model()->rowCount() > row);
    SelectRow(w, row);
    QListView* list = w.Form().ListBox;
    // Double-clicks the middle of that row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    // QTRY_COMPARE waits for the page to be written after the queued choice.
    QTRY_COMPARE(ReadFile(f.WorkingFolder() + "search.html"), page);
    QVERIFY(f.boxes.empty());
    // The panel shows the keyword page: its text and its result links.
    QCOMPARE(w.Form().HtmlPanel->toPlainText(), shown);
    QCOMPARE(Links(w.Form().HtmlPanel), links);
    // Navigating keeps the search page.
    w.Form().Button_Subject->click();
    QVERIFY(QFile::exists(f.WorkingFolder() + "search.html"));
}

void TomeviaLWindowTest::onlyALeftDoubleClickOpensTheKeywordPage_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left") << Qt::LeftButton << true;
    QTest::newRow("right") << Qt::RightButton << false;
    QTest::newRow("middle") << Qt::MiddleButton << false;
}

void TomeviaLWindowTest::onlyALeftDoubleClickOpensTheKeywordPage() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    WindowFixture f;
    QVERIFY(f.StartShown(Sample()));
    TForm_Main& w = *f.window;
    // "alphabet" leaves one row, item 1 (pages 7, 3, 7), so "Title 3" on the panel tells whether
    // the page opened.
    w.Form().Edit_Keywords->setText("alphabet");
    SelectRow(w, 0);
    QListView* list = w.Form().ListBox;
    QTest::mouseDClick(list->viewport(), button, {}, list->visualRect(list->model()->index(0, 0)).center());
    // The choice is reported from a queued call: once the queue is empty, it was or never will be.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QFile::exists(f.WorkingFolder() + "search.html"), opens);
    QCOMPARE(w.Form().HtmlPanel->toPlainText().contains("Title 3"), opens);
}

void TomeviaLWindowTest::keywordPageThatCannotBeMadeShowsErrorOnSearching_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("unwritable");
    // "broken" is item 6, page 65000, whose title would be title entry 65001, beyond the 2701
    // title entries.
    QTest::newRow("a listed page without a title") << "broken" << false;
    // The search page is a link to a device that takes no byte.
    QTest::newRow("the search page cannot be written") << "alpha" << true;
}

void TomeviaLWindowTest::keywordPageThatCannotBeMadeShowsErrorOnSearching() {
    QFETCH(QString, keyword);
    QFETCH(bool, unwritable);
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    const QString searchPage = f.WorkingFolder() + "search.html";
    if (unwritable) {
        // Skipped where the device does not exist.
        if (!QFile::exists("/dev/full")) QSKIP("needs /dev/full, which takes no byte");
        // search.html becomes a link to the device; the write follows the link and stores no byte,
        // so the page cannot be written whole.
        QVERIFY(QFile::link("/dev/full", searchPage));
    }
    w.Form().Edit_Keywords->setText(keyword);
    SelectRow(w, 0);
    const QString shown = w.Form().HtmlPanel->toPlainText();
    // The failure must be caught inside the handler, which shows the box instead.
    QVERIFY_THROWS_NO_EXCEPTION(w.ListBoxDblClick());
    QCOMPARE(f.boxes.size(), std::size_t{1});
    QCOMPARE(f.boxes[0].text, QStringLiteral("Error on searching"));
    QCOMPARE(f.boxes[0].button, QMessageBox::Ok);
    // The panel keeps what it showed before.
    QCOMPARE(w.Form().HtmlPanel->toPlainText(), shown);
    // A page without a title stops the keyword page before anything is written.
    if (!unwritable) QVERIFY(!QFile::exists(searchPage));
}

void TomeviaLWindowTest::noSelectionLooksForTheEmptyKeyword() {
    // Entry 1 is empty and has no item: the keyword page lists nothing.
    WindowFixture f;
    TForm_Main& w = f.Start(Sample());
    w.Form().Edit_Keywords->setText("broken");
    SelectRow(w, 0);
    // Selecting and then clearing leaves no row selected.
    w.Form().ListBox->clearSelection();
    w.ListBoxDblClick();
    QVERIFY(f.boxes.empty());
    // The file holds only the opening and one LF.
    QCOMPARE(ReadFile(f.WorkingFolder() + "search.html"), QByteArray("<html><body><center><h1>Folivane</h1></center>\n"));
}

void TomeviaLWindowTest::textShowsByItsCharset_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset");  // declared in the page's head; none when empty
    QTest::addColumn<QString>("page");        // what the panel shows of the page
    QTest::addColumn<QString>("keyword");     // what the list shows of a keyword of the same bytes
    const QString utf8Accents = QString::fromUtf8("caf\xc3\xa9 na\xc3\xafve");
    QTest::newRow("ASCII") << QByteArray("plain words") << QByteArray() << "plain words" << "plain words";
    QTest::newRow("UTF-8 accents") << QByteArray("caf\xc3\xa9 na\xc3\xafve") << QByteArray() << utf8Accents << utf8Accents;
    // Windows-1252, not Latin-1: its quotation marks stand where Latin-1 has control codes.
    const QString cp1252 = QString::fromUtf8("caf\xc3\xa9 na\xc3\xafve \xe2\x80\x9cquoted\xe2\x80\x9d");
    // Each row gives the bytes, the declared charset, the page as shown and the keyword as listed.
    QTest::newRow("Windows-1252 accents") << QByteArray("caf\xe9 na\xefve \x93quoted\x94") << QByteArray() << cp1252 << cp1252;
    // One byte that is no UTF-8 makes the whole text Windows-1252.
    const QString mixed = QString::fromUtf8("caf\xc3\x83\xc2\xa9 na\xc3\xafve");
    QTest::newRow("UTF-8 but for one byte") << QByteArray("caf\xc3\xa9 na\xefve") << QByteArray() << mixed << mixed;
    // A declared charset rules the page but not the keyword: the same bytes show as Latin-1 on the
    // page and as UTF-8 in the list.
    QTest::newRow("declared over UTF-8") << QByteArray("caf\xc3\xa9") << QByteArray("iso-8859-1")
                                         << QString::fromUtf8("caf\xc3\x83\xc2\xa9") << QString::fromUtf8("caf\xc3\xa9");
    // Declared KOI8-R: the page reads the bytes in that charset, while the list, finding no valid
    // UTF-8, reads them as Windows-1252.
    QTest::newRow("declared over Windows-1252") << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4") << QByteArray("koi8-r")
                                                << QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82")
                                                << QString::fromUtf8("\xc3\xb0\xc3\x92\xc3\x89\xc3\x97\xc3\x85\xc3\x94");
}

void TomeviaLWindowTest::textShowsByItsCharset() {
    // Pages and keywords are 8-bit text: a page shows by the charset it declares, and
    // without one, as keywords do, as UTF-8 when it is that and as Windows-1252 otherwise.
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    QFETCH(QString, page);
    QFETCH(QString, keyword);
    // A head with a meta charset only when the row names one.
    const std::string head = charset.isEmpty() ? std::string()
                                               : "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
                                                     charset.toStdString() + "\"></head>";
    DatabaseWriter db;
    db.Page("css").Page("<html>" + head + "<body>" + bytes.toStdString() + "</body></html>");
    // Title entries 1 and 2 are the titles of pages 0 and 1; keyword entry 2, item 0, lists page
    // 1.
    db.titleText = JoinEntries({"", "Style sheet", "Page"});
    db.keywordText = JoinEntries({"", "", "kw " + bytes.toStdString()});
    db.Keyword({1});
    WindowFixture f;
    TForm_Main& w = f.Start(db);
    w.Store().Tomevia_Navigate("1.htm");
    QCOMPARE(w.Form().HtmlPanel->toPlainText(), page);
    // "kw" has two bytes, enough for the list to filter.
    w.Form().Edit_Keywords->setText("kw");
    QCOMPARE(Items(w), QStringList{"kw " + keyword});
}

void TomeviaLWindowTest::shownPartOfAPageFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<bool>("cut");
    // kShownBytes letters, the most that show uncut.
    const QByteArray limit(kShownBytes, 'a');
    QTest::newRow("small page") << QByteArray("<p>page</p>") << QByteArray("<p>page</p>") << false;
    QTest::newRow("just the limit") << limit << limit << false;
    // One byte over the limit is cut back to exactly the limit, and cut is set.
    QTest::newRow("one byte more, no tag") << limit + "b" << limit << true;
    // Shown is the first kShownBytes bytes: the 3-byte "<p>" and kShownBytes - 3 letters. The
    // closing tag is left out.
    QTest::newRow("cut before the last tag") << "<p>" + limit + "</p>" << "<p>" + limit.left(kShownBytes - 3) << true;
}

void TomeviaLWindowTest::shownPartOfAPageFile() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    QFETCH(bool, cut);
    // ReadShownPart reads from any QIODevice, here a read-only buffer over the row's bytes.
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const ShownPart part = ReadShownPart(buffer);
    QCOMPARE(part.bytes, shown);
    QCOMPARE(part.cut, cut);
}

void TomeviaLWindowTest::oversizedPageShowsItsFirstPart() {
    // A crafted page far beyond any real one, mostly NUL bytes: its first part is shown
    // with a line that says the rest was left out; the page file stays as written.
    WindowFixture f;
    DatabaseWriter db;
    // 5 << 20 NUL bytes, 5 MiB, lie between the two paragraphs.
    const std::string page = "<p>First part</p>" + std::string(5 << 20, '\0') + "<p>Never shown</p>";
    // Preset 0 with an end marker, stored raw, so page 1's stream is exactly this one.
    db.Page("css").RawPage(writer::LzmaAlone(page, writer::SizeField::EndMarker, 0));
    TForm_Main& w = f.Start(db);
    w.Store().Tomevia_Navigate("1.htm");
    QVERIFY(f.boxes.empty());
    // Only the first paragraph shows, followed by kLeftOutNote.
    QCOMPARE(w.Form().HtmlPanel->toPlainText(), QString("First part\n") + kLeftOutNote);
    // The file on disk keeps the whole page: 17 + 5242880 + 18 bytes.
    QCOMPARE(QFileInfo(f.WorkingFolder() + "1.htm").size(), qint64(page.size()));
}

void TomeviaLWindowTest::overlongWordBreaksAnywhere() {
    // A word no real page holds would take the line breaker a time that grows with its
    // square; its page breaks lines anywhere, and the next page as usual again.
    WindowFixture f;
    DatabaseWriter db;
    // Page 1 has 3000 letters with no break point, page 2 is ordinary, and page 3 has 300000
    // letters.
    db.Page("css").Page("<p>" + std::string(3000, 'x') + "</p>").Page("<p>An ordinary page</p>");
    db.Page("<p>" + std::string(300000, 'x') + "</p>");
    TForm_Main& w = f.Start(db);
    QTextBrowser* panel = w.Form().HtmlPanel;
    w.Store().Tomevia_Navigate("1.htm");
    QCOMPARE(panel->toPlainText(), QString(3000, 'x'));
    // A word this long switches the panel to breaking anywhere.
    QCOMPARE(panel->wordWrapMode(), QTextOption::WrapAnywhere);
    w.Store().Tomevia_Navigate("2.htm");
    QCOMPARE(panel->toPlainText(), QString("An ordinary page"));
    // The next ordinary page brings the usual wrap mode back.
    QCOMPARE(panel->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Text without words costs many times what words cost: such a page shows its first part.
    w.Store().Tomevia_Navigate("3.htm");
    // Of the 300000 letters only 256 * 1024 = 262144 show, then a line break and the note.
    QCOMPARE(panel->toPlainText(), QString(256 * 1024, 'x') + "\n" + kLeftOutNote);
    QCOMPARE(panel->wordWrapMode(), QTextOption::WrapAnywhere);
}

}  // namespace folivane::linux_reader::testing

// QTEST_MAIN makes the QApplication and runs every private slot of the class.
QTEST_MAIN(folivane::linux_reader::testing::TomeviaLWindowTest)
#include "tomeviaL_window_test.moc"
