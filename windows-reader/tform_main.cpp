#include "tform_main.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWindow>
#include <stdexcept>

#include "frame_edges.h"
#include "names.h"
#include "navigation_rules.h"
#include "clock_seed.h"
#include "random_page.h"
#include "search_pages.h"

namespace folivane::windows_reader {

namespace {

// Added to the engine's own user agent while the window exists.
constexpr const char* kUserAgentToken = "Folivane";

void DefaultErrorBox(QWidget* window, const QString& message) {
    QMessageBox::critical(window && window->isVisible() ? window : nullptr, QCoreApplication::applicationName(), message,
                          QMessageBox::Ok);
}

}  // namespace

TForm_Main::TForm_Main(Environment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), environment_(std::move(environment)) {
    if (environment_.programPath.isEmpty()) environment_.programPath = QCoreApplication::applicationFilePath();
    if (!environment_.errorBox) environment_.errorBox = [this](const QString& message) { DefaultErrorBox(this, message); };
    if (!environment_.endRequest)
        environment_.endRequest = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    if (!environment_.randomSeed) environment_.randomSeed = ClockSeed;

    setupUi(this);
    setMouseTracking(true);  // the frame ring shows its resize pointers
    const QFont buttonFont = [] {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(11);
        return f;
    }();
    for (TXiButton* b : {Button_Minimize, Button_Maximize, Button_Close}) b->setFont(buttonFont);
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setPixelSize(13);
    Panel_Top->setFont(captionFont);

    // Off the record: no cookies, cache or settings outlive the window.
    profile_ = std::make_unique<QWebEngineProfile>();
    profile_->setHttpUserAgent(profile_->httpUserAgent() + QLatin1Char(' ') + QLatin1String(kUserAgentToken));
    page_ = std::make_unique<WebPage>(profile_.get(), nullptr);
    page_->setNavigationHook([this](const QUrl& url, QWebEnginePage::NavigationType type, bool) {
        return WebBeforeNavigate2(url, type);
    });
    Web->setPage(page_.get());

    connect(Panel_Top, &TXiPanel::mouseDown, this, &TForm_Main::Panel_TopMouseDown);
    connect(Panel_Top, &TXiPanel::mouseMoved, this, &TForm_Main::Panel_TopMouseMove);
    connect(Panel_Top, &TXiPanel::doubleClicked, this, [this] { Handle([this] { Button_MaximizeClick(); }); });
    connect(Button_Close, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_CloseClick(); }); });
    connect(Button_Maximize, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_MaximizeClick(); }); });
    connect(Button_Minimize, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_MinimizeClick(); }); });
    connect(Button_Subjects, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_SubjectsClick(); }); });
    connect(Button_Titles, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_TitlesClick(); }); });
    connect(Button_Help, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_HelpClick(); }); });
    connect(Button_Search, &QAbstractButton::clicked, this, [this] { Handle([this] { Button_SearchClick(); }); });

    resize(600, 400);
    CentreOnScreen();

    store_ = std::make_unique<store::TomeviaStore>(store::Program::TomeviaW(), *this,
                                                    environment_.programPath.toUtf8().toStdString());
    Handle([this] { FormCreate(); });
}

TForm_Main::~TForm_Main() {
    // The view lets go of the page, and the page of the profile, before either goes.
    delete Web;
    Web = nullptr;
    page_.reset();
    profile_.reset();
}

void TForm_Main::Handle(const std::function<void()>& handler) {
    RunHandler(handler, environment_.errorBox);
}

void TForm_Main::CentreOnScreen() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void TForm_Main::FormCreate() {
    store_->Tomevia_Initializate();
}

void TForm_Main::Panel_TopMouseDown(QMouseEvent* event) {
    // Any button drags the window; which one decides only who moves it.
    titleBarDrag_.Press(*event);
}

void TForm_Main::Panel_TopMouseMove(QMouseEvent* event) {
    titleBarDrag_.Move(*event);
}

void TForm_Main::Button_CloseClick() {
    close();
}

void TForm_Main::Button_MinimizeClick() {
    showMinimized();
}

void TForm_Main::Button_MaximizeClick() {
    // The flag follows its own clicks only, whatever state the window is in.
    if (bMaximized)
        showNormal();
    else
        showMaximized();
    bMaximized = !bMaximized;
}

void TForm_Main::Button_SubjectsClick() {
    store_->Tomevia_Navigate(store::kSubjectIndexPage);
}

void TForm_Main::Button_TitlesClick() {
    store_->Tomevia_Navigate(store::kTitleIndexPage);
}

void TForm_Main::Button_HelpClick() {
    // The generator is seeded afresh at every click.
    std::mt19937 generator(environment_.randomSeed());
    if (const std::optional<std::uint32_t> n = store::RandomPageNumber(generator, store_->PageCount()))
        store_->Tomevia_Navigate(std::to_string(*n) + ".htm");
}

void TForm_Main::Button_SearchClick() {
    windows_reader::Tomevia_SearchInit(*store_, *this);
}

void TForm_Main::Tomevia_Search(const std::string& sKeyword) {
    windows_reader::Tomevia_Search(*store_, *this, sKeyword);
}

bool TForm_Main::WebBeforeNavigate2(const QUrl& URL, QWebEnginePage::NavigationType type) {
    // The address of a failed search, sent on after the fact: the hook has decided it already.
    if (!goOnTo_.isEmpty() && URL == goOnTo_) {
        goOnTo_.clear();
        return true;
    }
    bool goesOn = true;
    Handle([&] {
        const std::string raw = AddressText(URL);
        if (raw.empty()) return;
        const std::string S = store::LowerAscii(raw);
        if (IsSearchSubmission(S)) {
            // A submitted form proves that the document holds one; any other address is
            // checked against the FORM elements counted when the document loaded.
            if (type != QWebEnginePage::NavigationTypeFormSubmitted && page_->formCount() == 0) return;
            goesOn = false;
            SearchSubmitted(URL, S);
            return;
        }
        goesOn = !ExtractPageOf(S);
    });
    return goesOn;
}

bool TForm_Main::ExtractPageOf(const std::string& S) {
    // The address that the program's own load of the current page's file is reported by.
    const std::string currentPageFile = store::LowerAscii(
        AddressText(QUrl::fromLocalFile(QString::fromUtf8(store_->WorkingFolder() + store_->CurrentPage()))));
    const std::optional<std::string> sName = PageToExtract(S, store_->CurrentPage(), currentPageFile);
    // The store records the name as the current page before the browser is sent to it.
    if (sName) store_->Tomevia_Navigate(*sName);
    return sName.has_value();
}

void TForm_Main::SearchSubmitted(const QUrl& URL, const std::string& S) {
    // The fields are read after the submission has been cancelled, since the document can
    // only be asked asynchronously; the keyword search runs for each field in order.
    QPointer<TForm_Main> self(this);
    page_->ReadSearchKeywords([self, URL, S](std::optional<std::vector<QString>> values) {
        if (!self) return;
        try {
            if (!values) throw std::runtime_error("The document's forms cannot be read");
            for (const QString& value : *values) self->Tomevia_Search(value.toUtf8().toStdString());
        } catch (...) {
            // A failed search is silent, and the address then goes the way of any other.
            self->Handle([&] { self->NavigateAsAnyAddress(URL, S); });
        }
    });
}

void TForm_Main::NavigateAsAnyAddress(const QUrl& URL, const std::string& S) {
    if (ExtractPageOf(S)) return;
    // No page of the store: the navigation that was cancelled goes on after all, queued
    // behind the pages the search may have sent the browser to.
    goOnTo_ = URL;
    LoadLater(URL);
}

void TForm_Main::LoadLater(const QUrl& url) {
    QPointer<WebPage> page(page_.get());
    QMetaObject::invokeMethod(
        page_.get(), [page, url] { if (page) page->Show(url); }, Qt::QueuedConnection);
}

void TForm_Main::Tomevia_OpenHTMLFile(const std::string& sFileName) {
    // Queued: the store may ask from inside the browser's own navigation hook.
    LoadLater(QUrl::fromLocalFile(QString::fromUtf8(sFileName)));
}

void TForm_Main::ShowErrorBox(const std::string& sText) {
    environment_.errorBox(QString::fromUtf8(sText));
}

void TForm_Main::RequestEnd() {
    environment_.endRequest();
}

void TForm_Main::mousePressEvent(QMouseEvent* event) {
    // Only the frame ring around the content reaches the window itself.
    const Qt::Edges edges = FrameEdgesAt(event->position().toPoint(), size());
    if (edges && event->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemResize(edges);
}

void TForm_Main::mouseMoveEvent(QMouseEvent* event) {
    setCursor(FrameCursor(FrameEdgesAt(event->position().toPoint(), size())));
}

void TForm_Main::paintEvent(QPaintEvent*) {
    // The sizing frame with its static edge.
    QPainter p(this);
    p.fillRect(rect(), QColor(0xD4D0C8));
    p.setPen(QColor(0x808080));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace folivane::windows_reader
