// TomeviaW's title bar on an X server whose windows a window manager (openbox) manages,
// driven by the server's own pointer: the manager sees each press, takes the pointer for a
// move, maximizes and minimizes the window, and every place is checked as the server holds
// it. Run by with_window_manager.sh.

#include <QAbstractNativeEventFilter>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

#include "reader_fixture.h"
#include "tform_main.h"
#include "x_display.h"

namespace folivane::windows_reader::testing {

class WindowManagerTest : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void leftDoubleClickOnTheBarMaximizesAndRestores();
    void otherDoubleClicksOnTheBarLeaveTheWindow_data();
    void otherDoubleClicksOnTheBarLeaveTheWindow();
    void pressAndMoveOnTheBarDragsTheWindow_data();
    void pressAndMoveOnTheBarDragsTheWindow();
    void dragOfTheMaximizedWindowRestoresItsSize_data();
    void dragOfTheMaximizedWindowRestoresItsSize();
    void minimizeButtonMinimizes();
    void closeButtonEndsTheProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t Window() const { return static_cast<std::uint32_t>(window_->winId()); }
    QRect Geometry() const { return x_->Geometry(Window()); }
    // A point of the title bar, x pixels from its left, as it stands on the screen now.
    QPoint OnTheBar(int x) const { return Geometry().topLeft() + window_->Panel_Top->geometry().topLeft() + QPoint(x, 13); }
    QPoint OnTheButton(const QWidget* button) const {
        return Geometry().topLeft() + button->mapTo(window_.get(), button->rect().center());
    }
    // Each answers whether the window received what the pointer did, in time. The next
    // action waits for it, as a user's would: the manager holds the pointer still while it
    // looks at a press (a click focuses the window), and what comes meanwhile waits.
    [[nodiscard]] bool Press(Qt::MouseButton button);
    [[nodiscard]] bool Release(Qt::MouseButton button);
    [[nodiscard]] bool Click(Qt::MouseButton button, QPoint at);
    [[nodiscard]] bool DoubleClick(Qt::MouseButton button, QPoint at);
    // Answers whether the manager's answer to a question asked now reached the window in
    // time: whatever the window asked of the manager before is then done, on the server and
    // in the window.
    [[nodiscard]] bool WindowManagerCaughtUp();
    // Puts the window back as it was shown, not maximized, in its first place and size, and
    // answers whether it stands so.
    [[nodiscard]] bool BackToNormal();

    std::unique_ptr<XDisplay> x_;
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<TForm_Main> window_;
    // A window of the program that is never shown, so the manager does not manage it: the
    // questions to the manager are about this one. Its answers are counted as they arrive.
    std::unique_ptr<QWindow> unmanaged_;
    int answers_ = 0;
    QStringList errorBoxes_;
    QRect normal_;
    // Counted as they arrive: the presses on the title bar, the presses and releases on the window.
    const QWidget* form_ = nullptr;
    const QWidget* bar_ = nullptr;
    int barPresses_ = 0;
    int presses_ = 0;
    int releases_ = 0;
};

bool WindowManagerTest::eventFilter(QObject* watched, QEvent* event) {
    // The window has each press as a press, the second of a double click also as a double
    // click; a widget has that one as a double click alone.
    const QEvent::Type type = event->type();
    if (watched == bar_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) ++barPresses_;
    if (form_ && watched == form_->windowHandle()) {
        if (type == QEvent::MouseButtonPress) ++presses_;
        if (type == QEvent::MouseButtonRelease) ++releases_;
    }
    return false;
}

bool WindowManagerTest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType == "xcb_generic_event_t" &&
        x_->IsFrameExtentsAnswer(message, static_cast<std::uint32_t>(unmanaged_->winId())))
        ++answers_;
    return false;
}

bool WindowManagerTest::Press(Qt::MouseButton button) {
    const int presses = presses_;
    x_->Press(button);
    return QTest::qWaitFor([&] { return presses_ == presses + 1; });
}

bool WindowManagerTest::Release(Qt::MouseButton button) {
    const int releases = releases_;
    x_->Release(button);
    return QTest::qWaitFor([&] { return releases_ == releases + 1; });
}

bool WindowManagerTest::Click(Qt::MouseButton button, QPoint at) {
    x_->MovePointer(at);
    return Press(button) && Release(button);
}

bool WindowManagerTest::DoubleClick(Qt::MouseButton button, QPoint at) {
    return Click(button, at) && Click(button, at);
}

bool WindowManagerTest::WindowManagerCaughtUp() {
    // The server carries out the window's requests first, so a maximize the window asked for
    // reaches the manager ahead of the question. The manager handles what reaches it in turn,
    // and the server carries out its requests and hands the window their events in order:
    // once the answer has reached the window, so has all the manager did before it.
    QGuiApplication::sync();
    const int answers = answers_;
    x_->RequestFrameExtents(static_cast<std::uint32_t>(unmanaged_->winId()));
    return QTest::qWaitFor([&] { return answers_ > answers; });
}

bool WindowManagerTest::BackToNormal() {
    // Whatever an earlier case left with the manager is done before the window goes back,
    // and the flag goes back with it.
    TForm_Main& w = *window_;
    if (!WindowManagerCaughtUp()) return false;
    w.bMaximized = false;
    w.showNormal();
    w.setGeometry(normal_);
    return WindowManagerCaughtUp() && !w.isMaximized() && Geometry() == normal_;
}

void WindowManagerTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    x_ = std::make_unique<XDisplay>();
    QVERIFY(x_->IsOpen());
    QVERIFY2(x_->WindowManagerRuns(), "no window manager on this display");

    folder_ = std::make_unique<ProgramFolder>();
    folder_->Write(ReaderDatabase());
    TForm_Main::Environment environment;
    environment.programPath = folder_->ProgramPath();
    environment.errorBox = [this](const QString& message) { errorBoxes_ << message; };
    window_ = std::make_unique<TForm_Main>(environment);
    form_ = window_.get();
    bar_ = window_->Panel_Top;
    qApp->installEventFilter(this);
    unmanaged_ = std::make_unique<QWindow>();
    unmanaged_->create();
    qApp->installNativeEventFilter(this);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(x_->IsViewable(Window()));
    normal_ = Geometry();
    QCOMPARE(normal_.size(), QSize(600, 400));
    QVERIFY(errorBoxes_.isEmpty());
}

void WindowManagerTest::cleanupTestCase() {
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
    unmanaged_.reset();
    window_.reset();
    folder_.reset();
}

void WindowManagerTest::cleanup() {
    // A failed case leaves no button held for the next.
    x_->ReleaseAll();
}

void WindowManagerTest::leftDoubleClickOnTheBarMaximizesAndRestores() {
    TForm_Main& w = *window_;
    const QRect screen = w.screen()->geometry();
    QVERIFY(DoubleClick(Qt::LeftButton, OnTheBar(300)));
    QTRY_COMPARE(Geometry(), screen);
    QVERIFY(w.bMaximized);

    QVERIFY(DoubleClick(Qt::LeftButton, OnTheBar(300)));
    QTRY_COMPARE(Geometry(), normal_);
    QVERIFY(!w.bMaximized);
}

void WindowManagerTest::otherDoubleClicksOnTheBarLeaveTheWindow_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void WindowManagerTest::otherDoubleClicksOnTheBarLeaveTheWindow() {
    QFETCH(Qt::MouseButton, button);
    TForm_Main& w = *window_;
    // The rows share the window: each starts from it as it was shown, and a failed row
    // leaves it so for the cases after it.
    QVERIFY(BackToNormal());
    const auto putBack = qScopeGuard([this] { (void)BackToNormal(); });
    const int presses = barPresses_;
    QVERIFY(DoubleClick(button, OnTheBar(300)));
    // Both presses reach the bar: no press hands the pointer to the manager.
    QCOMPARE(barPresses_, presses + 2);
    QVERIFY(!w.bMaximized);
    // A maximize the window asked for shows only once the manager has done it.
    QVERIFY(WindowManagerCaughtUp());
    QVERIFY(!w.isMaximized());
    QCOMPARE(Geometry(), normal_);
}

void WindowManagerTest::pressAndMoveOnTheBarDragsTheWindow_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("lag");
    // The manager moves the left button's drag; it keeps the pointer where it was on the
    // window when it took over, one step of the pointer behind the point first grabbed.
    QTest::newRow("left") << Qt::LeftButton << QPoint(1, 1);
    QTest::newRow("right") << Qt::RightButton << QPoint();
    QTest::newRow("middle") << Qt::MiddleButton << QPoint();
}

void WindowManagerTest::pressAndMoveOnTheBarDragsTheWindow() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, lag);
    const QRect before = Geometry();
    const QPoint grab = OnTheBar(300);
    x_->WatchPointerGrabs(Window());

    x_->MovePointer(grab);
    QVERIFY(Press(button));
    // Past the drag distance: the window catches up with the pointer.
    x_->MovePointer(grab + QPoint(18, 10));
    QTRY_COMPARE(Geometry(), before.translated(18, 10));
    // The window stands where it was sent: the left button's drag goes to the manager.
    x_->MovePointer(grab + QPoint(19, 11));
    if (button == Qt::LeftButton) QTRY_VERIFY(x_->PointerHeldAway());
    x_->MovePointer(grab + QPoint(40, 30));
    const QRect dropped = before.translated(QPoint(40, 30) - lag);
    QTRY_COMPARE(Geometry(), dropped);
    QVERIFY(Release(button));
    QTRY_VERIFY(!x_->PointerHeldAway());

    // The move ended with the release: the pointer goes on alone, and the bar has it again.
    x_->MovePointer(grab + QPoint(140, 130));
    const int presses = barPresses_;
    QVERIFY(Click(Qt::LeftButton, OnTheBar(150)));
    QCOMPARE(barPresses_, presses + 1);
    QCOMPARE(Geometry(), dropped);
}

void WindowManagerTest::dragOfTheMaximizedWindowRestoresItsSize_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("grabFromRight");  // where on the maximized window's bar, from its right edge
    QTest::addColumn<QPoint>("drag");
    // The pointer keeps its place from the window's nearer edge, or takes the middle.
    QTest::addColumn<int>("grabbedAt");      // x on the restored window
    QTest::newRow("left, from the middle") << Qt::LeftButton << 500 << QPoint(60, 100) << 300;
    QTest::newRow("right, near the right end") << Qt::RightButton << 150 << QPoint(-100, 60) << 450;
    QTest::newRow("middle, near the right end") << Qt::MiddleButton << 150 << QPoint(-40, 200) << 450;
    QTest::newRow("left, near the left end") << Qt::LeftButton << 1024 - 150 << QPoint(80, 40) << 150;
}

void WindowManagerTest::dragOfTheMaximizedWindowRestoresItsSize() {
    // As a desktop's own caption: the window goes back to its size before it was maximized,
    // with the pointer on its title bar, and follows the pointer from there.
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, grabFromRight);
    QFETCH(QPoint, drag);
    QFETCH(int, grabbedAt);
    TForm_Main& w = *window_;
    QVERIFY(BackToNormal());
    const auto putBack = qScopeGuard([this] { (void)BackToNormal(); });
    const QRect screen = w.screen()->geometry();
    QVERIFY(Click(Qt::LeftButton, OnTheButton(w.Button_Maximize)));
    QTRY_COMPARE(Geometry(), screen);
    QTRY_COMPARE(w.Panel_Top->width(), screen.width() - 8);
    QVERIFY(w.bMaximized);

    const QPoint grab = Geometry().topLeft() + QPoint(screen.width() - grabFromRight, 13 + 4);
    x_->MovePointer(grab);
    QVERIFY(Press(button));
    for (int step = 1; step <= 4; ++step) x_->MovePointer(grab + drag * step / 4);
    const QPoint dropAt = grab + drag;
    const QRect dropped(dropAt - QPoint(grabbedAt, 13 + 4), normal_.size());
    QTRY_COMPARE(Geometry(), dropped);
    QVERIFY(Release(button));
    QVERIFY(screen.contains(Geometry()));
    QVERIFY(!w.isMaximized());
    // The flag follows its own clicks alone: the next click asks for the normal window again.
    QVERIFY(w.bMaximized);
    QVERIFY(Click(Qt::LeftButton, OnTheButton(w.Button_Maximize)));
    QVERIFY(!w.bMaximized);
    QCOMPARE(Geometry(), dropped);
    // Later restores come back to the size before, where the window was dropped.
    QVERIFY(Click(Qt::LeftButton, OnTheButton(w.Button_Maximize)));
    QTRY_COMPARE(Geometry(), screen);
    QTRY_COMPARE(w.Panel_Top->width(), screen.width() - 8);
    QVERIFY(Click(Qt::LeftButton, OnTheButton(w.Button_Maximize)));
    QTRY_COMPARE(Geometry(), dropped);
}

void WindowManagerTest::minimizeButtonMinimizes() {
    TForm_Main& w = *window_;
    QVERIFY(Click(Qt::LeftButton, OnTheButton(w.Button_Minimize)));
    QTRY_VERIFY(!x_->IsViewable(Window()));
    QVERIFY(w.isMinimized());

    w.showNormal();
    QTRY_VERIFY(x_->IsViewable(Window()));
    QVERIFY(!w.isMinimized());
}

void WindowManagerTest::closeButtonEndsTheProgram() {
    // Closing the window ends the event loop, and with it the program.
    TForm_Main& w = *window_;
    QTimer click, giveUp;
    click.setSingleShot(true);
    giveUp.setSingleShot(true);
    connect(&click, &QTimer::timeout, this, [&] {
        x_->MovePointer(OnTheButton(w.Button_Close));
        x_->Press(Qt::LeftButton);
        x_->Release(Qt::LeftButton);
    });
    connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    click.start(0);
    giveUp.start(20000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(!x_->IsViewable(Window()));
}

}  // namespace folivane::windows_reader::testing

QTEST_MAIN(folivane::windows_reader::testing::WindowManagerTest)
#include "tomeviaw_window_manager_test.moc"
