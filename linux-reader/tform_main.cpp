/*
 * Builds the reader's main window around a TomeviaStore. The constructor fills in any missing
 * error-box and end hooks, sets up the form and wires the buttons, keyword column and page view to
 * the handlers. It then centres the window and runs FormCreate, which opens the store and hands
 * its keyword list to the column. Handlers turn clicks into store navigation or a saved keyword
 * page, and the store answers through the WindowCalls overrides: status text, showing the produced
 * HTML file, or the error box. Images in a shown page come from the store's working folder through
 * HtmlGetImageX.
 */
#include "tform_main.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "keyword_column.h"
#include "names.h"
#include "page_text.h"
#include "random_page.h"

namespace folivane::linux_reader {

namespace {

constexpr std::string_view kSearchPageOpening = "<html><body><center><h1>Folivane</h1></center>";

QString FromBytes(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

// store_ is built from environment_.programPath, so environment_ must stay declared before store_.
// An empty path falls back to the running executable's path, encoded with Qt's file-name codec.
TForm_Main::TForm_Main(Environment environment, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      keywords_(nullptr),
      store_(store::Program::TomeviaL(), *this,
             QFile::encodeName(environment_.programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                                                  : environment_.programPath)
                 .toStdString()) {
    // Only hooks the caller left empty get defaults, so a test can pass its own box or end
    // request; the default box is parented on this window.
    if (!environment_.errorBox) environment_.errorBox = [this](const BoxRequest& box) { linux_reader::ShowErrorBox(this, box); };
    if (!environment_.endRequest)
        environment_.endRequest = [] {
            // Still ends the program when asked before the event loop runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        };

    // setupUi must run before the KeywordColumn is made, since the column takes the form's
    // widgets; being parented on the window, the column is deleted with it.
    ui_.setupUi(this);
    keywords_ = new KeywordColumn(ui_.Edit_Keywords, ui_.Combo_Keywords, ui_.ListBox, this);

    connect(ui_.Button_Title, &QPushButton::clicked, this, &TForm_Main::Button_TitleClick);
    connect(ui_.Button_Subject, &QPushButton::clicked, this, &TForm_Main::Button_SubjectClick);
    connect(ui_.Button_Keyword, &QPushButton::clicked, this, &TForm_Main::Button_KeywordClick);
    // Filter changes and chosen keywords arrive from the column rather than from the raw widgets.
    connect(keywords_, &KeywordColumn::FilterChanged, this, &TForm_Main::Edit_KeywordsChange);
    connect(keywords_, &KeywordColumn::KeywordChosen, this, &TForm_Main::ListBoxDblClick);
    connect(ui_.HtmlPanel, &PageView::HotClick, this, &TForm_Main::HtmlPanelHotClick);

    // Moves the window so its centre lands on the centre of the primary screen's available area;
    // with no primary screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui_.Button_Subject->setFocus();

    // Runs last because opening the store shows the help page and status text through the
    // WindowCalls overrides, which need the form's widgets in place.
    FormCreate();
}

void TForm_Main::FormCreate() {
    ui_.Combo_Keywords->setCurrentIndex(0);
    store_.Tomevia_Initializate();
    // The keyword list exists only once the store is open, so it is fetched after
    // Tomevia_Initializate; after a failed open it is null.
    keywords_->SetKeywords(store_.Keywords());
}

void TForm_Main::Button_TitleClick() { store_.Tomevia_Navigate(store::kTitleIndexPage); }

void TForm_Main::Button_SubjectClick() { store_.Tomevia_Navigate(store::kSubjectIndexPage); }

// The random-page button: with PageCount() of 5 it navigates to one of "1.htm" to "4.htm", drawn
// from the window's unseeded generator.
void TForm_Main::Button_KeywordClick() {
    // Without a page besides the style sheet there is nothing to draw.
    if (const std::optional<std::uint32_t> iRandom = store::RandomPageNumber(random_, store_.PageCount()))
        store_.Tomevia_Navigate(std::to_string(*iRandom) + ".htm");
}

void TForm_Main::Edit_KeywordsChange() { keywords_->Filter(); }

// Saves the search page for the chosen keyword with the fixed heading in front of its result
// lines, then shows it. A keyword with no equal list entry shows nothing.
void TForm_Main::ListBoxDblClick() {
    std::optional<std::string> sFileName;
    try {
        sFileName = store_.SaveKeywordPage(keywords_->ChosenKeyword(), [](std::string_view, std::string_view lines) {
            return std::string(kSearchPageOpening).append(lines);
        });
    } catch (...) {
        // Any exception from the search, such as a page without a title or a failed save, ends in
        // one error box and no page.
        environment_.errorBox({DefaultCaption(), QStringLiteral("Error on searching"), QMessageBox::Ok});
        return;
    }
    if (sFileName) Tomevia_OpenHTMLFile(*sFileName);
}

// Only the link's file name goes on to the store: "a/b/12.htm" navigates to "12.htm". The link is
// converted to local 8-bit bytes first.
void TForm_Main::HtmlPanelHotClick(const QString& href) {
    try {
        const std::string S = href.toLocal8Bit().toStdString();
        store_.Tomevia_Navigate(std::string(store::ExtractFileName(S)));
    } catch (...) {
        // A failed click is dropped without a word.
    }
}

QImage TForm_Main::HtmlGetImageX(const QString& workingFolder, const QString& URL) {
    // Only a bare file name of the working folder: a source with a folder part or ".."
    // would reach outside it.
    if (URL.isEmpty() || URL.contains(QChar('/')) || URL.contains(QChar('\\')) || URL == QStringLiteral(".."))
        return {};
    // The working folder carries its trailing separator, so the bare name is simply appended.
    const QString path = workingFolder + URL;
    const QFileInfo info(path);
    if (!info.exists()) return {};
    // The kind of picture follows the file's extension, as the store names its images.
    QImageReader reader(path, info.suffix().toLower().toLatin1());
    // The format comes from the extension alone, so the file is read only as the kind its
    // extension names.
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

void TForm_Main::Tomevia_Message(const std::string& sMessage) {
    ui_.StatusBar->showMessage(QString::fromLocal8Bit(sMessage));
}

// Converts the store's byte path with the file-name codec before opening it.
void TForm_Main::Tomevia_OpenHTMLFile(const std::string& sFileName) {
    const QString path = FromBytes(sFileName);
    QFile FS(path);
    // A folder is refused before opening and reported as "Is a directory"; any other failure
    // reports QFile's own error string. This box has its own caption and a Cancel button, unlike
    // ShowErrorBox.
    if (QFileInfo(path).isDir() || !FS.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : FS.errorString();
        environment_.errorBox({QStringLiteral("Unable to open HTML file"),
                               QStringLiteral("HTML File: ") + path + QChar('\r') + QStringLiteral("Error: ") +
                                   QStringLiteral("Unable to open file \"%1\": %2").arg(path, reason),
                               QMessageBox::Cancel});
        return;
    }
    // Only the parsed part goes to the view, so the file can be closed at once.
    const ShownPart shown = ReadShownPart(FS);
    FS.close();
    // The working folder stays the same for the whole run: the page's requests carry it
    // rather than the window, and end with the page.
    ui_.HtmlPanel->ShowPage(shown, [folder = FromBytes(store_.WorkingFolder())](const QString& URL) {
        return HtmlGetImageX(folder, URL);
    });
}

// Store errors use the default caption and a single OK button.
void TForm_Main::ShowErrorBox(const std::string& sText) {
    environment_.errorBox({DefaultCaption(), QString::fromLocal8Bit(sText), QMessageBox::Ok});
}

// Delegates to the hook, which by default queues a quit on the application.
void TForm_Main::RequestEnd() { environment_.endRequest(); }

}  // namespace folivane::linux_reader
