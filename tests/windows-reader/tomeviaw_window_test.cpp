// TomeviaW's window with the browser running headless: the frame and title bar, the
// maximize flag, the page buttons, the navigation hook, the browser's own menu and the
// search through the form.
// One window on the reader database serves the test functions, in order.

#include <QtTest>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "names.h"
#include "reader_fixture.h"
#include "tform_main.h"

namespace folivane::windows_reader::testing {

namespace fs = std::filesystem;

// The window, keeping a record of the pages that it was asked to show.
class ShowingWindow : public TForm_Main {
public:
    using TForm_Main::TForm_Main;

    void Tomevia_OpenHTMLFile(const std::string& sFileName) override {
        shown.push_back(sFileName);
        TForm_Main::Tomevia_OpenHTMLFile(sFileName);
    }

    std::vector<std::string> shown;
};

// Counts the window's changes of state, which it reports as it makes them.
class StateChanges : public QObject {
public:
    explicit StateChanges(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~StateChanges() override { window_.removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) ++count;
        return false;
    }

private:
    QWidget& window_;
};

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void frameAndBars();
    void titleBarButtons_data();
    void titleBarButtons();
    void neverSmallerThan600By400();
    void maximizeFlagFollowsItsOwnClicks();
    void onlyTheLeftDoubleClickOnTheBarMaximizes_data();
    void onlyTheLeftDoubleClickOnTheBarMaximizes();
    void anyMouseButtonDragsTheTitleBar_data();
    void anyMouseButtonDragsTheTitleBar();
    void dragOfTheMaximizedWindowRestoresItsSize_data();
    void dragOfTheMaximizedWindowRestoresItsSize();
    void buttonPressesNeverReachTheTitleBar_data();
    void buttonPressesNeverReachTheTitleBar();
    void browserCarriesTheUserAgentToken();

    void pageButtons_data();
    void pageButtons();
    void randomButtonDrawsAPage();
    void hook_data();
    void hook();
    void ownNavigationToAnEncodedNamePasses();
    void linkClickExtractsThePage();
    void lastPageLoadsWithoutExtraction();
    void outsideAddressGoesToTheBrowser();

    void browserMenu_data();
    void browserMenu();
    void backAndForwardStepThroughTheHistory();
    void reloadShowsThePageFileAsItIs();
    void viewPageSourceShowsThePageFile();
    void copyItems_data();
    void copyItems();
    void searchFieldEditingItems();
    void downloadsWriteNothing_data();
    void downloadsWriteNothing();

    void searchFormFindsKeyword();
    void resultFormSearchesAgainAndLinksLead();
    void unknownKeywordKeepsThePage();
    void failedSearchGoesOnToTheFormsAddress();
    void commandFindWithoutFormGoesOn();
    void searchButtonFailureShowsAnErrorBox();

    void randomButton_data();
    void randomButton();
    void missingDatabaseEndsTheProgram();
    void scriptsStillRunningWhenTheWindowGoesAnswerNothing();

private:
    // The working folder's file of that name, as the store joins them: a name that begins
    // with "/" stays inside the folder.
    QUrl FileUrl(const std::string& name) const {
        return QUrl::fromLocalFile(QString::fromStdString(folder_->WorkingFolder().string() + "/" + name));
    }
    // The browser has loaded the working folder's file and counted its forms.
    bool IsShown(const std::string& name) const {
        const QUrl url = FileUrl(name);
        return counted_ == url && window_->webPage()->url() == url;
    }
    // Waits until it is so.
    bool WaitShown(const std::string& name);
    // Puts the window back to the normal state at 600 x 400, its flag with it; false when it
    // does not get there.
    bool ShowNormalWindow();
    // The script's value; the test fails when the engine gives no answer.
    QVariant Js(const QString& script);
    void Submit(const QString& keyword, int form = 0);
    // Sends the store to the page and waits for this load of it, also when it is shown already.
    bool NavigateAfresh(const std::string& name);
    // The same, unless the browser shows the page's file already.
    bool Showing(const std::string& name) { return IsShown(name) || NavigateAfresh(name); }
    bool ShowSearchPage();
    // The browser's own menu, opened by a right click near the left of the element that the
    // selector names, or in the page's empty corner; null when none comes.
    QMenu* MenuAt(const QString& selector = QString());
    // Clicks the menu's enabled item; false when the menu does not offer it so.
    static bool Choose(QMenu* menu, const QString& item);
    void SelectContentsOf(const QString& selector);

    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<ShowingWindow> window_;
    QStringList errorBoxes_;
    int endRequests_ = 0;
    QUrl counted_;
};

bool WindowTest::WaitShown(const std::string& name) {
    return QTest::qWaitFor([&] { return IsShown(name); }, 15000);
}

bool WindowTest::ShowNormalWindow() {
    TForm_Main& w = *window_;
    w.showNormal();
    w.bMaximized = false;
    w.resize(600, 400);
    return QTest::qWaitFor([&] { return w.windowState() == Qt::WindowNoState && w.size() == QSize(600, 400); }, 5000);
}

QVariant WindowTest::Js(const QString& script) {
    // The callback shares the answer: an engine that answers after the wait has given up, as
    // late as the window's end, still writes into memory that is there.
    struct Answer {
        bool done = false;
        QVariant value;
    };
    const auto answer = std::make_shared<Answer>();
    // The script runs inside a catch, in the global scope as before: one that throws answers
    // with its error, which an answer of nothing would hide.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{script}).toJson(QJsonDocument::Compact));
    const QString caught = QString("(function () { try { return {value: (0, eval)(%1)}; }"
                                   " catch (e) { return {error: String(e)}; } })()")
                               .arg(quoted.mid(1, quoted.size() - 2));
    window_->webPage()->runJavaScript(caught, [answer](const QVariant& v) {
        answer->value = v;
        answer->done = true;
    });
    if (!QTest::qWaitFor([&] { return answer->done; }, 10000)) {
        QTest::qFail(qPrintable("The browser engine gave no answer to: " + script), __FILE__, __LINE__);
        return {};
    }
    // An answer of nothing, when the document went before the script ran, holds no error.
    const QVariantMap outcome = answer->value.toMap();
    if (outcome.contains("error"))
        QTest::qFail(qPrintable("The script " + script + " threw " + outcome["error"].toString()), __FILE__, __LINE__);
    return outcome.value("value");
}

void WindowTest::Submit(const QString& keyword, int form) {
    Js(QString("var f = document.forms[%1]; f.search_keyword.value = %2; f.search_submit.click(); 0;")
           .arg(form)
           .arg(QString("'%1'").arg(keyword)));
}

bool WindowTest::NavigateAfresh(const std::string& name) {
    counted_ = QUrl();
    window_->store().Tomevia_Navigate(name);
    return WaitShown(name);
}

bool WindowTest::ShowSearchPage() {
    counted_ = QUrl();
    QTest::mouseClick(window_->Button_Search, Qt::LeftButton);
    return WaitShown("search.html");
}

QMenu* WindowTest::MenuAt(const QString& selector) {
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000)) return nullptr;
    QWidget* surface = window_->Web->focusProxy();
    QPoint at(surface->width() - 10, surface->height() - 10);
    if (!selector.isEmpty()) {
        const QVariantList place = Js(QString("var r = document.querySelector('%1').getBoundingClientRect();"
                                              "[r.left + Math.min(8, r.width / 2), r.top + r.height / 2]")
                                          .arg(selector))
                                       .toList();
        if (place.size() != 2) return nullptr;
        at = QPoint(place[0].toInt(), place[1].toInt());
    }
    QTest::mouseClick(surface, Qt::RightButton, {}, at);
    const auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    return QTest::qWaitFor([&] { return menu() != nullptr; }, 5000) ? menu() : nullptr;
}

bool WindowTest::Choose(QMenu* menu, const QString& item) {
    if (!menu) return false;
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == item; });
    if (found == actions.end() || !(*found)->isEnabled()) {
        menu->close();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*found).center());
    return QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, 5000);
}

void WindowTest::SelectContentsOf(const QString& selector) {
    Js(QString("var r = document.createRange(); r.selectNodeContents(document.querySelector('%1'));"
               "getSelection().removeAllRanges(); getSelection().addRange(r); 0;")
           .arg(selector));
}

void WindowTest::initTestCase() {
    folder_ = std::make_unique<ProgramFolder>();
    folder_->Write(ReaderDatabase());
    // A home of the test's own, before the browser engine starts: the engine takes the
    // folder it saves pages in from the home once, and makes it when it saves.
    const fs::path home = folder_->Root() / "home";
    fs::create_directory(home);
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    qunsetenv("XDG_CONFIG_HOME");
    TForm_Main::Environment environment;
    environment.programPath = folder_->ProgramPath();
    environment.errorBox = [this](const QString& message) { errorBoxes_ << message; };
    environment.endRequest = [this] { ++endRequests_; };
    window_ = std::make_unique<ShowingWindow>(environment);
    connect(window_->webPage(), &WebPage::formsCounted, this, [this] { counted_ = window_->webPage()->url(); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(WaitShown("help.html"));
    QVERIFY(errorBoxes_.isEmpty());
    QCOMPARE(endRequests_, 0);
}

void WindowTest::cleanupTestCase() {
    window_.reset();
    folder_.reset();
}

void WindowTest::frameAndBars() {
    TForm_Main& w = *window_;
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.windowTitle(), QString("Folivane for Windows"));
    QCOMPARE(w.Panel_Top->caption(), QString("Folivane for Windows"));
    QCOMPARE(w.size(), QSize(600, 400));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 1);

    // The frame ring of 4 leaves the client area the 592 pixels of width the bars were laid
    // out for; the browser takes the height between the bars.
    QCOMPARE(w.Panel_Top->geometry(), QRect(4, 4, 592, 26));
    QCOMPARE(w.Web->geometry(), QRect(4, 30, 592, 400 - 8 - 26 - 12));
    QCOMPARE(w.Panel_Bottom->geometry(), QRect(4, 400 - 4 - 12, 592, 12));
}

void WindowTest::titleBarButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("left");  // in the title bar of 592 pixels
    QTest::addColumn<bool>("anchoredRight");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("glyph");

    QTest::newRow("subjects") << "Button_Subjects" << 2 << false << "Subjects Index" << "" << QSize(16, 16);
    QTest::newRow("titles") << "Button_Titles" << 26 << false << "Title Index" << "" << QSize(16, 16);
    QTest::newRow("search") << "Button_Search" << 50 << false << "Search for keywords" << "" << QSize(16, 16);
    QTest::newRow("random") << "Button_Help" << 74 << false << "Random subject" << "" << QSize(24, 24);
    QTest::newRow("minimize") << "Button_Minimize" << 526 << true << "Minimize" << "_" << QSize();
    QTest::newRow("maximize") << "Button_Maximize" << 549 << true << "Maximize / Restore" << "O" << QSize();
    QTest::newRow("close") << "Button_Close" << 572 << true << "Close Folivane" << "x" << QSize();
}

void WindowTest::titleBarButtons() {
    QFETCH(QString, button);
    QFETCH(int, left);
    QFETCH(bool, anchoredRight);
    QFETCH(QString, hint);
    QFETCH(QString, caption);
    QFETCH(QSize, glyph);

    TForm_Main& w = *window_;
    auto* b = w.Panel_Top->findChild<TXiButton*>(button);
    QVERIFY(b);
    const auto restore = qScopeGuard([&] { w.resize(600, 400); });
    QTRY_COMPARE(w.Panel_Top->width(), 592);
    QCOMPARE(b->geometry(), QRect(left, 2, 22, 22));
    QCOMPARE(b->toolTip(), hint);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    if (glyph.isValid()) {
        // The glyph is drawn at its own size, not scaled from another.
        QCOMPARE(b->iconSize(), glyph);
        QCOMPARE(b->icon().availableSizes(), QList<QSize>{glyph});
        // And so it is painted: centred on the face (the 24 x 24 glyph one pixel over each
        // edge), every opaque pixel of the glyph as it is.
        const QImage painted = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage own = b->icon().pixmap(glyph).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(own.size(), glyph);
        const QPoint at((b->width() - glyph.width()) / 2, (b->height() - glyph.height()) / 2);
        int opaque = 0, differing = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QPoint p = at + QPoint(x, y);
                if (qAlpha(own.pixel(x, y)) != 255 || !painted.rect().contains(p)) continue;
                ++opaque;
                if (painted.pixel(p) != own.pixel(x, y)) ++differing;
            }
        }
        QVERIFY(opaque > 0);
        QCOMPARE(differing, 0);
    } else {
        QVERIFY(b->icon().isNull());
    }

    // Anchored buttons keep their distance from the bar's right edge at every width, the
    // others their place at the left.
    for (const QSize size : {QSize(900, 500), QSize(601, 400)}) {
        w.resize(size);
        QTRY_COMPARE(w.Panel_Top->width(), size.width() - 8);
        QCOMPARE(b->geometry(), QRect(anchoredRight ? left + w.Panel_Top->width() - 592 : left, 2, 22, 22));
    }
}

void WindowTest::neverSmallerThan600By400() {
    window_->resize(300, 200);
    QCOMPARE(window_->size(), QSize(600, 400));
    QCOMPARE(window_->minimumSize(), QSize(600, 400));
}

void WindowTest::maximizeFlagFollowsItsOwnClicks() {
    TForm_Main& w = *window_;
    QVERIFY(!w.bMaximized);
    QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(w.isMaximized());
    QVERIFY(w.bMaximized);
    QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.bMaximized);

    // The double click on the title bar shares the flag with the button.
    QTest::mouseDClick(w.Panel_Top, Qt::LeftButton, {}, QPoint(300, 13));
    QVERIFY(w.isMaximized());
    QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.bMaximized);

    // Maximized by other means: the next click asks for maximized again, the one after restores.
    w.showMaximized();
    QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(w.isMaximized());
    QVERIFY(w.bMaximized);
    QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.bMaximized);
    QTRY_COMPARE(w.size(), QSize(600, 400));
}

void WindowTest::onlyTheLeftDoubleClickOnTheBarMaximizes_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("maximizes");
    QTest::newRow("left") << Qt::LeftButton << true;
    QTest::newRow("right") << Qt::RightButton << false;
    QTest::newRow("middle") << Qt::MiddleButton << false;
}

void WindowTest::onlyTheLeftDoubleClickOnTheBarMaximizes() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, maximizes);
    TForm_Main& w = *window_;
    // Each row from the normal window, whatever the row before left.
    QVERIFY(ShowNormalWindow());
    const auto restore = qScopeGuard([this] { ShowNormalWindow(); });
    QTest::mouseDClick(w.Panel_Top, button, {}, QPoint(300, 13));
    QCOMPARE(w.bMaximized, maximizes);
    QCOMPARE(w.isMaximized(), maximizes);
    if (maximizes) QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(!w.bMaximized);
    QTRY_COMPARE(w.size(), QSize(600, 400));
}

void WindowTest::anyMouseButtonDragsTheTitleBar_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void WindowTest::anyMouseButtonDragsTheTitleBar() {
    // The offscreen platform cannot move windows itself, so the title bar moves it.
    QFETCH(Qt::MouseButton, button);
    TForm_Main& w = *window_;
    const QPoint before = w.pos();
    QTest::mousePress(w.Panel_Top, button, {}, QPoint(300, 13));
    QTest::mouseMove(w.Panel_Top, QPoint(340, 43));
    QTest::mouseRelease(w.Panel_Top, button, {}, QPoint(340, 43));
    QTRY_COMPARE(w.pos(), before + QPoint(40, 30));
    w.move(before);
    QTRY_COMPARE(w.pos(), before);
}

void WindowTest::dragOfTheMaximizedWindowRestoresItsSize_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void WindowTest::dragOfTheMaximizedWindowRestoresItsSize() {
    // Where nothing moves windows but the bar: the window takes its size before it was
    // maximized, the pointer in the middle of its bar, and follows the pointer.
    QFETCH(Qt::MouseButton, button);
    TForm_Main& w = *window_;
    QVERIFY(ShowNormalWindow());
    const QPoint before = w.pos();
    const auto putBack = qScopeGuard([&] {
        ShowNormalWindow();
        w.move(before);
    });
    // The window's last changes of state are handled before it is maximized: its size before
    // is the one they left.
    QCoreApplication::processEvents();
    QTest::mouseClick(w.Button_Maximize, Qt::LeftButton);
    QVERIFY(w.isMaximized());
    QTRY_COMPARE(w.Panel_Top->width(), w.screen()->availableGeometry().width() - 8);
    QTest::mousePress(w.Panel_Top, button, {}, QPoint(400, 13));
    const QPoint pointer = w.Panel_Top->mapToGlobal(QPoint(440, 43));
    QTest::mouseMove(w.Panel_Top, QPoint(440, 43));
    QTest::mouseRelease(w.Panel_Top, button, {}, QPoint(440, 43));
    QVERIFY(!w.isMaximized());
    QTRY_COMPARE(w.geometry(), QRect(pointer - QPoint(300, 4 + 13), QSize(600, 400)));
    QVERIFY(w.bMaximized);
}

void WindowTest::buttonPressesNeverReachTheTitleBar_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    for (const char* name : {"Button_Subjects", "Button_Titles", "Button_Search", "Button_Help", "Button_Minimize",
                             "Button_Maximize", "Button_Close"}) {
        QTest::addRow("%s, right", name) << QString(name) << Qt::RightButton;
        QTest::addRow("%s, middle", name) << QString(name) << Qt::MiddleButton;
    }
}

void WindowTest::buttonPressesNeverReachTheTitleBar() {
    // A press of another button than the left neither drags the window nor, doubled,
    // maximizes it, and the button itself does nothing.
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    TForm_Main& w = *window_;
    auto* b = w.Panel_Top->findChild<TXiButton*>(name);
    QVERIFY(b);
    QVERIFY(ShowNormalWindow());
    const auto restore = qScopeGuard([this] { ShowNormalWindow(); });
    const QPoint before = w.pos();
    const std::string navigated = w.store().CurrentPage();
    window_->shown.clear();
    // Counted, not only seen in the end: a button that clicked at every press would toggle the
    // window twice, back where it began, and a press handed on to the bar moves nothing here.
    QSignalSpy clicks(b, &QAbstractButton::clicked);
    int barPresses = 0;
    const QMetaObject::Connection watch = connect(w.Panel_Top, &TXiPanel::mouseDown, this, [&] { ++barPresses; });
    const auto unwatch = qScopeGuard([&] { disconnect(watch); });
    const StateChanges stateChanges(w);
    // Every handler of these events runs before the test's calls return, and the window's
    // requests of its own place and state are on record at once.
    const QPoint centre = b->rect().center();
    QTest::mousePress(b, button, {}, centre);
    QTest::mouseMove(b, centre + QPoint(40, 30));
    QTest::mouseRelease(b, button, {}, centre + QPoint(40, 30));
    QTest::mouseDClick(b, button, {}, centre);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(barPresses, 0);
    QCOMPARE(stateChanges.count, 0);
    QCOMPARE(w.pos(), before);
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.bMaximized);
    QVERIFY(!w.isMinimized());
    QVERIFY(w.isVisible());
    QCOMPARE(w.store().CurrentPage(), navigated);
    QVERIFY(window_->shown.empty());
}

void WindowTest::browserCarriesTheUserAgentToken() {
    QVERIFY(window_->webProfile()->isOffTheRecord());
    QVERIFY(window_->webProfile()->httpUserAgent().endsWith(" Folivane"));
    QVERIFY(Js("navigator.userAgent").toString().contains("Folivane"));
}

void WindowTest::pageButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("subjects") << "Button_Subjects" << "2670.htm";
    QTest::newRow("titles") << "Button_Titles" << "2537.htm";
}

void WindowTest::pageButtons() {
    QFETCH(QString, button);
    QFETCH(QString, page);
    QTest::mouseClick(window_->Panel_Top->findChild<TXiButton*>(button), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(window_->store().CurrentPage()), page);
    QVERIFY(fs::exists(folder_->WorkingFolder() / page.toStdString()));
    // The program's own navigation to the extracted file passes the hook.
    QVERIFY(WaitShown(page.toStdString()));
    QCOMPARE(QString::fromStdString(window_->store().CurrentPage()), page);
}

void WindowTest::randomButtonDrawsAPage() {
    TForm_Main& w = *window_;
    std::set<std::string> drawn;
    for (int click = 0; click < 10; ++click) {
        // The navigation's clean-up takes a file that no page writes.
        std::ofstream(folder_->WorkingFolder() / "left.txt") << "left";
        QTest::mouseClick(w.Button_Help, Qt::LeftButton);
        QVERIFY(!fs::exists(folder_->WorkingFolder() / "left.txt"));
        const std::string name = w.store().CurrentPage();
        QVERIFY(name.ends_with(".htm"));
        const int n = std::stoi(name.substr(0, name.size() - 4));
        QVERIFY(n >= 1 && n <= int(kPageCount) - 1);
        drawn.insert(name);
    }
    // Seeded from the clock at every click, ten clicks do not all draw one page of 2,670.
    QVERIFY2(drawn.size() > 1, qPrintable("Every click drew " + QString::fromStdString(*drawn.begin())));
    QVERIFY(WaitShown(w.store().CurrentPage()));
}

void WindowTest::hook_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("before");  // the current page before the navigation
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("after");   // the current page after it

    const auto file = [this](const char* name) { return FileUrl(name); };
    QTest::newRow("empty") << QUrl() << "1.htm" << true << "1.htm";
    QTest::newRow("page link") << file("1.htm") << "2670.htm" << false << "1.htm";
    QTest::newRow("page last navigated to") << file("1.htm") << "1.htm" << true << "1.htm";
    QTest::newRow("capital name") << file("2.HTM") << "1.htm" << false << "2.htm";
    QTest::newRow("help page") << file("help.html") << "1.htm" << true << "1.htm";
    QTest::newRow("fragment") << QUrl(file("1.htm").toString() + "#top") << "2.htm" << true << "2.htm";
    QTest::newRow("query") << QUrl(file("1.htm").toString() + "?a=b") << "2.htm" << true << "2.htm";
    QTest::newRow("outside page") << QUrl("http://www.example.org/1.htm") << "2.htm" << true << "2.htm";
    // Any other address that ends in ".htm" names the text after its last colon, which the
    // store reads no page from: the browser is sent to that name in the working folder.
    QTest::newRow("https page") << QUrl("https://www.example.org/wiki/1.htm") << "2.htm" << false << "//www.example.org/wiki/1.htm";
    QTest::newRow("ftp page") << QUrl("ftp://example.org/f/1.htm") << "2.htm" << false << "//example.org/f/1.htm";
    QTest::newRow("blank page") << QUrl("about:blank") << "2.htm" << true << "2.htm";
}

void WindowTest::hook() {
    QFETCH(QUrl, url);
    QFETCH(QString, before);
    QFETCH(bool, goesOn);
    QFETCH(QString, after);

    TForm_Main& w = *window_;
    w.store().Tomevia_Navigate(before.toStdString());
    QVERIFY(WaitShown(before.toStdString()));
    QCOMPARE(w.webPage()->acceptNavigationRequest(url, QWebEnginePage::NavigationTypeLinkClicked, true), goesOn);
    QCOMPARE(QString::fromStdString(w.store().CurrentPage()), after);
    if (goesOn) return;
    // The store extracted the page, if the name is one, and the browser is sent to the
    // working folder's file of that name: that load is let through.
    const std::string name = after.toStdString();
    QCOMPARE(fs::exists(folder_->WorkingFolder() / std::string(store::ExtractFileName(name))), !after.contains('/'));
    QVERIFY(WaitShown(name));
    QCOMPARE(QString::fromStdString(w.store().CurrentPage()), after);
}

void WindowTest::ownNavigationToAnEncodedNamePasses() {
    // A link written percent-encoded names the file by its decoded name, and the program's
    // own load of that file is let through rather than handed back to the store.
    TForm_Main& w = *window_;
    QVERIFY(!w.webPage()->acceptNavigationRequest(QUrl(FileUrl("x").toString(QUrl::FullyEncoded).chopped(1) + "a%20b.htm"),
                                                 QWebEnginePage::NavigationTypeLinkClicked, true));
    QCOMPARE(w.store().CurrentPage(), std::string("a b.htm"));
    QTRY_COMPARE_WITH_TIMEOUT(w.webPage()->url(), FileUrl("a b.htm"), 15000);
    QCOMPARE(w.store().CurrentPage(), std::string("a b.htm"));
}

void WindowTest::linkClickExtractsThePage() {
    TForm_Main& w = *window_;
    w.store().Tomevia_Navigate("1.htm");
    QVERIFY(WaitShown("1.htm"));
    QVERIFY(fs::exists(folder_->WorkingFolder() / "1.jpg"));
    QVERIFY(Js("document.images[0].naturalWidth").toInt() == 24);  // the image came from the working folder

    Js("document.querySelector('a[href=\"2.htm\"]').click(); 0;");
    QVERIFY(WaitShown("2.htm"));
    QCOMPARE(w.store().CurrentPage(), std::string("2.htm"));
    QVERIFY(!fs::exists(folder_->WorkingFolder() / "1.htm"));  // cleaned before the new page

    // A link written in capitals is extracted under the lower-case name.
    Js("document.querySelector('a[href=\"2670.HTM\"]').click(); 0;");
    QVERIFY(WaitShown("2670.htm"));
    QCOMPARE(w.store().CurrentPage(), std::string("2670.htm"));
}

void WindowTest::lastPageLoadsWithoutExtraction() {
    TForm_Main& w = *window_;
    w.store().Tomevia_Navigate("1.htm");
    QVERIFY(WaitShown("1.htm"));
    // Mark the file: a new extraction would rewrite it.
    {
        std::ofstream(folder_->WorkingFolder() / "1.htm", std::ios::binary | std::ios::trunc)
            << "<html><body><a id=again href=\"1.htm\">kept</a></body></html>";
    }
    Js("location.reload(); 0;");
    QVERIFY(QTest::qWaitFor([&] { return Js("document.body ? document.body.innerText : ''").toString() == "kept"; }, 15000));
    QSignalSpy loaded(w.webPage(), &QWebEnginePage::loadFinished);
    Js("document.getElementById('again').click(); 0;");
    QVERIFY(loaded.wait(15000));
    QCOMPARE(w.store().CurrentPage(), std::string("1.htm"));
    QVERIFY(QString::fromStdString(ReadAll(folder_->WorkingFolder() / "1.htm")).contains("kept"));
}

void WindowTest::outsideAddressGoesToTheBrowser() {
    TForm_Main& w = *window_;
    w.store().Tomevia_Navigate("2.htm");
    QVERIFY(WaitShown("2.htm"));
    QVERIFY(w.webPage()->acceptNavigationRequest(QUrl("http://www.example.org/page.htm"),
                                                QWebEnginePage::NavigationTypeLinkClicked, true));
    QCOMPARE(w.store().CurrentPage(), std::string("2.htm"));
}

void WindowTest::browserMenu_data() {
    QTest::addColumn<QString>("shown");     // a page of the store, or the search page
    QTest::addColumn<QString>("target");    // what is clicked; the empty corner when empty
    QTest::addColumn<bool>("selected");     // the target's text selected before the click
    QTest::addColumn<QStringList>("items");

    const QStringList history{"Back", "Forward", "Reload"};
    // Saving, opening in a new tab or window and inspecting are never offered.
    QTest::newRow("page") << "1.htm" << "" << false << history + QStringList{"View page source"};
    QTest::newRow("link") << "1.htm" << "a[href=\"2.htm\"]" << false << history + QStringList{"Copy link address"};
    QTest::newRow("image") << "1.htm" << "img" << false << history + QStringList{"Copy image", "Copy image address"};
    QTest::newRow("selected text") << "1.htm" << "h1" << true << QStringList{"Copy"};
    QTest::newRow("search field") << "search.html" << "input[name=search_keyword]" << false
                                  << QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Paste and match style", "Select all"};
}

void WindowTest::browserMenu() {
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(bool, selected);
    QFETCH(QStringList, items);

    QVERIFY(shown == "search.html" ? ShowSearchPage() : Showing(shown.toStdString()));
    if (selected) SelectContentsOf(target);
    QMenu* menu = MenuAt(target);
    QVERIFY(menu);
    const auto close = qScopeGuard([&] { menu->close(); });
    QStringList offered;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) offered << a->text();
    QCOMPARE(offered, items);
}

void WindowTest::backAndForwardStepThroughTheHistory() {
    TForm_Main& w = *window_;
    QWebEngineHistory& history = *w.webPage()->history();
    for (const char* name : {"2.htm", "1.htm", "2.htm"}) QVERIFY(NavigateAfresh(name));
    const int count = history.count();
    const int last = history.currentItemIndex();

    // Every step extracts its page anew, since the working folder holds the current page
    // alone, and moves along the history without adding to it. The middle entry has the
    // same page on both sides.
    struct Step {
        const char* item;
        const char* page;
        int entry;  // from the last
    };
    for (const Step& step : {Step{"Back", "1.htm", -1}, Step{"Back", "2.htm", -2}, Step{"Forward", "1.htm", -1},
                             Step{"Forward", "2.htm", 0}}) {
        QVERIFY2(Choose(MenuAt(), step.item), step.item);
        QVERIFY(WaitShown(step.page));
        QCOMPARE(w.store().CurrentPage(), std::string(step.page));
        QVERIFY(fs::exists(folder_->WorkingFolder() / step.page));
        QCOMPARE(history.currentItemIndex(), last + step.entry);
        QCOMPARE(history.count(), count);
    }
}

void WindowTest::reloadShowsThePageFileAsItIs() {
    TForm_Main& w = *window_;
    QVERIFY(Showing("1.htm"));
    const int count = w.webPage()->history()->count();
    // Mark the file: the reload shows it as it is, with no new extraction.
    {
        std::ofstream(folder_->WorkingFolder() / "1.htm", std::ios::binary | std::ios::trunc)
            << "<html><body>reloaded</body></html>";
    }
    QVERIFY(Choose(MenuAt(), "Reload"));
    QVERIFY(QTest::qWaitFor([&] { return Js("document.body ? document.body.innerText : ''").toString() == "reloaded"; }, 15000));
    QCOMPARE(w.store().CurrentPage(), std::string("1.htm"));
    QCOMPARE(w.webPage()->history()->count(), count);
}

void WindowTest::viewPageSourceShowsThePageFile() {
    TForm_Main& w = *window_;
    QVERIFY(NavigateAfresh("1.htm"));
    const int count = w.webPage()->history()->count();
    window_->shown.clear();
    QVERIFY(Choose(MenuAt(), "View page source"));
    // The engine loads "view-source:" before the page's address; the hook is handed the
    // page's own file, the current page, and lets it through.
    QTRY_COMPARE_WITH_TIMEOUT(w.webPage()->url().toString(), "view-source:" + FileUrl("1.htm").toString(), 15000);
    QVERIFY(QTest::qWaitFor([&] { return Js("document.body ? document.body.innerText : ''").toString().contains(
                                          "<h1>Apple</h1><p><img src=\"1.jpg\"> A fruit."); }, 15000));
    QVERIFY(window_->shown.empty());
    QCOMPARE(w.store().CurrentPage(), std::string("1.htm"));
    // The source takes the page's place in the history.
    QCOMPARE(w.webPage()->history()->count(), count);
}

void WindowTest::copyItems_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");   // on the clipboard, when no image
    QTest::addColumn<QSize>("image");    // on the clipboard, when valid

    QTest::newRow("link address") << "a[href=\"2.htm\"]" << false << "Copy link address" << FileUrl("2.htm").toString() << QSize();
    QTest::newRow("image") << "img" << false << "Copy image" << "" << QSize(24, 16);
    QTest::newRow("image address") << "img" << false << "Copy image address" << FileUrl("1.jpg").toString() << QSize();
    QTest::newRow("selected text") << "h1" << true << "Copy" << "Apple" << QSize();
}

void WindowTest::copyItems() {
    QFETCH(QString, target);
    QFETCH(bool, selected);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QSize, image);

    QVERIFY(Showing("1.htm"));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("before");
    if (selected) SelectContentsOf(target);
    QVERIFY(Choose(MenuAt(target), item));
    if (image.isValid())
        QTRY_COMPARE(clipboard.image().size(), image);
    else
        QTRY_COMPARE(clipboard.text(), text);
}

void WindowTest::searchFieldEditingItems() {
    QVERIFY(ShowSearchPage());
    const QString field = "input[name=search_keyword]";
    const auto value = [&] { return Js("document.forms[0].search_keyword.value").toString(); };
    QClipboard& clipboard = *QGuiApplication::clipboard();
    Js("var f = document.forms[0].search_keyword; f.value = ''; f.focus(); 0;");
    QTest::keyClicks(window_->Web->focusProxy(), "pear");
    QTRY_COMPARE(value(), QString("pear"));

    QVERIFY(Choose(MenuAt(field), "Undo"));
    QTRY_COMPARE(value(), QString());
    QVERIFY(Choose(MenuAt(field), "Redo"));
    QTRY_COMPARE(value(), QString("pear"));
    QVERIFY(Choose(MenuAt(field), "Select all"));
    QTRY_COMPARE(Js("var f = document.forms[0].search_keyword; f.selectionStart + '-' + f.selectionEnd").toString(), QString("0-4"));
    clipboard.setText("before");
    QVERIFY(Choose(MenuAt(field), "Copy"));
    QTRY_COMPARE(clipboard.text(), QString("pear"));
    QCOMPARE(value(), QString("pear"));
    clipboard.setText("before");
    QVERIFY(Choose(MenuAt(field), "Cut"));
    QTRY_COMPARE(clipboard.text(), QString("pear"));
    QCOMPARE(value(), QString());

    clipboard.setText("fig");
    QVERIFY(Choose(MenuAt(field), "Paste"));
    QTRY_COMPARE(value(), QString("fig"));
    auto* styled = new QMimeData;
    styled->setHtml("<b>kiwi</b>");
    styled->setText("kiwi");
    clipboard.setMimeData(styled);
    QVERIFY(Choose(MenuAt(field), "Select all"));
    QVERIFY(Choose(MenuAt(field), "Paste and match style"));
    QTRY_COMPARE(value(), QString("kiwi"));
}

void WindowTest::downloadsWriteNothing_data() {
    QTest::addColumn<bool>("savePage");   // the page is asked first to save itself
    QTest::addColumn<QString>("script");  // run in the page
    QTest::addColumn<QString>("arrives"); // the file of the one download that arrives

    const QString linkDownload = "var a = document.createElement('a'); a.href = '1.jpg'; a.download = 'kept.jpg';"
                                 "document.body.appendChild(a); a.click(); 0;";
    QTest::newRow("link to save") << false << linkDownload << "1.jpg";
    QTest::newRow("file the browser does not show") << false << "location.href = 'data.bin'; 0;" << "data.bin";
    // Saving the page comes to nothing: the link's download, asked after it, is the one that arrives.
    QTest::newRow("save page") << true << linkDownload << "1.jpg";
}

void WindowTest::downloadsWriteNothing() {
    QFETCH(bool, savePage);
    QFETCH(QString, script);
    QFETCH(QString, arrives);

    TForm_Main& w = *window_;
    QVERIFY(Showing("1.htm"));
    std::ofstream(folder_->WorkingFolder() / "data.bin", std::ios::binary) << std::string(4096, '\0');
    const auto removeData = qScopeGuard([&] { fs::remove(folder_->WorkingFolder() / "data.bin"); });
    // The engine's download folder, in the test's home, and the folders the reader writes in.
    const fs::path downloads = w.webProfile()->downloadPath().toStdString();
    QCOMPARE(downloads, folder_->Root() / "home" / "Downloads");
    const auto listing = [&] {
        std::vector<std::pair<fs::path, std::uintmax_t>> files;
        for (const fs::path& folder : {folder_->ProgramDir(), folder_->Cwd()})
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
                files.emplace_back(e.path(), e.is_regular_file() ? e.file_size() : 0);
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = listing();

    QList<QPointer<QWebEngineDownloadRequest>> requests;
    const QMetaObject::Connection watch = connect(w.webProfile(), &QWebEngineProfile::downloadRequested, this,
                                                  [&](QWebEngineDownloadRequest* d) { requests << d; });
    const auto unwatch = qScopeGuard([&] { disconnect(watch); });
    if (savePage) w.webPage()->triggerAction(QWebEnginePage::SavePage);
    Js(script);
    QVERIFY(QTest::qWaitFor([&] { return !requests.isEmpty(); }, 15000));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0]->url().fileName(), arrives);
    // It ends at once, cancelled: the engine lets go of the request, or keeps it saying so.
    QTRY_VERIFY(!requests[0] || requests[0]->isFinished());
    QVERIFY(!requests[0] || requests[0]->state() == QWebEngineDownloadRequest::DownloadCancelled);
    QVERIFY(!fs::exists(downloads));
    QVERIFY(listing() == before);
}

void WindowTest::searchFormFindsKeyword() {
    TForm_Main& w = *window_;
    QTest::mouseClick(w.Button_Search, Qt::LeftButton);
    QVERIFY(WaitShown("search.html"));
    QVERIFY(!w.store().Keywords()->Empty());
    QCOMPARE(w.webPage()->formCount(), 1);

    const std::string navigated = w.store().CurrentPage();
    Submit("FRUIT");
    QVERIFY(QTest::qWaitFor([&] { return Js("document.links.length").toInt() == 2; }, 15000));
    QVERIFY(WaitShown("search.html"));
    QCOMPARE(Js("document.forms[0].search_keyword.value").toString(), QString("fruit"));
    QCOMPARE(Js("document.links[0].getAttribute('href')").toString(), QString("1.htm"));
    QCOMPARE(Js("document.links[1].innerText").toString(), QString("Banana"));
    QVERIFY(QString::fromStdString(ReadAll(folder_->WorkingFolder() / "search.html"))
                .contains("value=\"fruit\"><input type=submit name=search_submit value=\"Go\">"));
    // The search page is no page of the store: the current page stays recorded.
    QCOMPARE(w.store().CurrentPage(), navigated);
}

void WindowTest::resultFormSearchesAgainAndLinksLead() {
    TForm_Main& w = *window_;
    // The result page's form names no method; it reaches the same search.
    Submit("apple");
    QVERIFY(QTest::qWaitFor([&] { return Js("document.links.length").toInt() == 1; }, 15000));
    QCOMPARE(Js("document.forms[0].search_keyword.value").toString(), QString("apple"));

    Js("document.links[0].click(); 0;");
    QVERIFY(WaitShown("1.htm"));
    QCOMPARE(w.store().CurrentPage(), std::string("1.htm"));

    // The search button shows the last result again, kept by the clean-up.
    QTest::mouseClick(w.Button_Search, Qt::LeftButton);
    QVERIFY(WaitShown("search.html"));
    QCOMPARE(Js("document.forms[0].search_keyword.value").toString(), QString("apple"));
}

void WindowTest::unknownKeywordKeepsThePage() {
    const std::string before = ReadAll(folder_->WorkingFolder() / "search.html");
    window_->shown.clear();
    bool cancelled = false;
    const QMetaObject::Connection watch = connect(window_->webPage(), &QWebEnginePage::loadingChanged, this,
                                                  [&](const QWebEngineLoadingInfo& info) {
        if (info.url().fileName() == "command_find" && info.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
            cancelled = true;
    });
    const auto unwatch = qScopeGuard([&] { disconnect(watch); });
    Submit("cherry");
    // The hook cancels the submission, and the engine reports the load of its address stopped.
    QVERIFY(QTest::qWaitFor([&] { return cancelled; }, 15000));
    // The search reads the form in a script of its own, asked before this one: once this
    // one answers, the search has run. It showed nothing, and the page stays as typed in.
    QCOMPARE(Js("document.forms[0].search_keyword.value").toString(), QString("cherry"));
    QVERIFY(window_->shown.empty());
    QCOMPARE(window_->webPage()->url(), FileUrl("search.html"));
    QCOMPARE(ReadAll(folder_->WorkingFolder() / "search.html"), before);
}

void WindowTest::failedSearchGoesOnToTheFormsAddress() {
    // "ghost" lists a page without a title: no result page and no error box, and the form's
    // address, which names no page, goes on in the browser.
    QVERIFY(WaitShown("search.html"));
    QCOMPARE(window_->webPage()->formCount(), 1);
    const std::string before = ReadAll(folder_->WorkingFolder() / "search.html");
    Submit("ghost");
    QTRY_COMPARE_WITH_TIMEOUT(window_->webPage()->url().fileName(), QString("command_find"), 15000);
    QCOMPARE(window_->webPage()->url().adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery), FileUrl("x").adjusted(QUrl::RemoveFilename));
    QCOMPARE(ReadAll(folder_->WorkingFolder() / "search.html"), before);
    QVERIFY(errorBoxes_.isEmpty());
}

void WindowTest::commandFindWithoutFormGoesOn() {
    TForm_Main& w = *window_;
    w.store().Tomevia_Navigate("3.htm");
    QVERIFY(WaitShown("3.htm"));
    QCOMPARE(w.webPage()->formCount(), 0);
    QVERIFY(w.webPage()->acceptNavigationRequest(FileUrl("command_find.html"), QWebEnginePage::NavigationTypeLinkClicked, true));

    // With a form in the document, any address holding it runs the search and is cancelled.
    QTest::mouseClick(w.Button_Search, Qt::LeftButton);
    QVERIFY(WaitShown("search.html"));
    Js("document.forms[0].search_keyword.value = ''; 0;");
    QVERIFY(!w.webPage()->acceptNavigationRequest(FileUrl("command_find.htm"), QWebEnginePage::NavigationTypeLinkClicked, true));
    // The empty field finds the empty keyword entry, which lists Banana alone.
    QVERIFY(QTest::qWaitFor([&] { return Js("document.links.length ? document.links[0].innerText : ''").toString() == "Banana"; }, 15000));
    QCOMPARE(Js("document.forms[0].search_keyword.value").toString(), QString());
    QCOMPARE(w.store().CurrentPage(), std::string("3.htm"));
}

void WindowTest::searchButtonFailureShowsAnErrorBox() {
    // A folder where the search page belongs: the form page cannot be written.
    TForm_Main& w = *window_;
    w.store().Tomevia_Navigate("2.htm");
    QVERIFY(WaitShown("2.htm"));
    fs::remove(folder_->WorkingFolder() / "search.html");
    fs::create_directory(folder_->WorkingFolder() / "search.html");
    window_->shown.clear();
    QTest::mouseClick(w.Button_Search, Qt::LeftButton);
    QCOMPARE(errorBoxes_.size(), 1);
    QVERIFY(errorBoxes_[0].contains("search.html"));
    // The browser is sent nowhere.
    QVERIFY(window_->shown.empty());
    QCOMPARE(w.webPage()->url(), FileUrl("2.htm"));
    fs::remove(folder_->WorkingFolder() / "search.html");
    errorBoxes_.clear();
}

void WindowTest::randomButton_data() {
    QTest::addColumn<int>("pageCount");      // the reader database's, or small pages alone
    QTest::addColumn<QList<int>>("seeds");   // one a click, in turn; the clock's when none
    QTest::addColumn<QStringList>("pages");  // the page of each click, in turn; none when empty

    // Reseeded at every click; from seed 0 the draw is the first of TomeviaL's sequence.
    const QString first0 = "2641.htm";
    QTest::newRow("seed 0") << int(kPageCount) << QList<int>{0, 0, 0} << QStringList{first0, first0, first0};
    // Each click's page is the first draw from the seed taken at that click.
    QTest::newRow("a seed a click") << int(kPageCount) << QList<int>{0, 1, 2}
                                    << QStringList{first0, "2132.htm", "1381.htm"};
    // Page 0, the style sheet, is never drawn, nor the page count.
    QTest::newRow("two pages") << 2 << QList<int>{} << QStringList(5, "1.htm");
    QTest::newRow("one page") << 1 << QList<int>{} << QStringList{""};
}

void WindowTest::randomButton() {
    QFETCH(int, pageCount);
    QFETCH(QList<int>, seeds);
    QFETCH(QStringList, pages);

    ProgramFolder folder;
    folder.Write(pageCount == int(kPageCount) ? ReaderDatabase() : PagesDatabase(pageCount));
    TForm_Main::Environment environment;
    environment.programPath = folder.ProgramPath();
    // The seed of the click under way, however often or seldom the window asks for one.
    qsizetype click = 0;
    if (!seeds.isEmpty()) environment.randomSeed = [&] { return std::uint32_t(seeds.value(click)); };
    TForm_Main w(environment);
    const fs::path left = folder.WorkingFolder() / "left.txt";
    for (; click < pages.size(); ++click) {
        // A navigation's clean-up takes a file that no page writes.
        std::ofstream(left) << "left";
        QTest::mouseClick(w.Button_Help, Qt::LeftButton);
        QCOMPARE(fs::exists(left), pages[click].isEmpty());
        QCOMPARE(QString::fromStdString(w.store().CurrentPage()), pages[click]);
    }
    QVERIFY(!fs::exists(folder.WorkingFolder() / "0.htm"));
}

void WindowTest::missingDatabaseEndsTheProgram() {
    ProgramFolder folder;
    QStringList boxes;
    int ends = 0;
    TForm_Main::Environment environment;
    environment.programPath = folder.ProgramPath();
    environment.errorBox = [&](const QString& message) { boxes << message; };
    environment.endRequest = [&] { ++ends; };
    TForm_Main w(environment);
    QCOMPARE(boxes, QStringList{"Tomevia database file Tomevia.tmv does not exists!"});
    QCOMPARE(ends, 1);
}

void WindowTest::scriptsStillRunningWhenTheWindowGoesAnswerNothing() {
    // The engine answers the scripts still running, with nothing, as its page goes: by then
    // the window's part of the page is gone, and nothing of it may run.
    ProgramFolder folder;
    folder.Write(ReaderDatabase());
    TForm_Main::Environment environment;
    environment.programPath = folder.ProgramPath();
    bool answered = false;
    {
        TForm_Main w(environment);
        w.webPage()->ReadSearchKeywords([&](const std::optional<std::vector<QString>>&) { answered = true; });
    }
    QVERIFY(!answered);
}

}  // namespace folivane::windows_reader::testing

QTEST_MAIN(folivane::windows_reader::testing::WindowTest)
#include "tomeviaw_window_test.moc"
