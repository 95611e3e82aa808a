// How TomeviaL's window shows files in its HTML panel, answers the panel's image
// requests and follows clicked links.

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextCursor>

#include "message_boxes.h"
#include "names.h"
#include "page_text.h"
#include "simple_ip_html.h"
#include "tform_main.h"

namespace folivane::linux_reader {

namespace {

constexpr const char* kFixedFaceStyle = "pre, code, tt, kbd, samp { font-family: \"Courier New\", monospace; }";

void ShowOpenError(QWidget* parent, const QString& path, const QString& error) {
    ShowErrorBox(parent, {QStringLiteral("Unable to open HTML file"),
                          QStringLiteral("HTML File: ") + path + QChar('\r') + QStringLiteral("Error: ") + error,
                          QMessageBox::Cancel});
}

}  // namespace

void TForm_Main::Tomevia_OpenHTMLFile(const std::string& sFileName) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(sFileName));
    QFile FS(path);
    if (QFileInfo(path).isDir() || !FS.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : FS.errorString();
        ShowOpenError(this, path, QStringLiteral("Unable to open file \"%1\": %2").arg(path, reason));
        return;
    }
    const ShownPart shown = ReadShownPart(FS);
    FS.close();

    auto* NewHtml = new TSimpleIpHtml(ui_.HtmlPanel);
    NewHtml->OnGetImageX = [this](const QString& URL) { return HtmlGetImageX(URL); };
    NewHtml->setDocumentMargin(0);
    NewHtml->setDefaultFont(ui_.HtmlPanel->font());
    NewHtml->setDefaultStyleSheet(QString::fromLatin1(kFixedFaceStyle));
    NewHtml->setHtml(DecodePageText(shown.bytes));
    if (shown.cut) {
        QTextCursor end(NewHtml);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QString::fromLatin1(kLeftOutNote));
    }
    ui_.HtmlPanel->ShowDocument(NewHtml);
}

QImage TForm_Main::HtmlGetImageX(const QString& URL) const {
    // Only a bare file name of the working folder: a source with a folder part or ".."
    // would reach outside it.
    if (URL.isEmpty() || URL.contains(QChar('/')) || URL.contains(QChar('\\')) || URL == QStringLiteral(".."))
        return {};
    const QString path = QFile::decodeName(QByteArray::fromStdString(store_.WorkingFolder())) + URL;
    const QFileInfo info(path);
    if (!info.exists()) return {};
    // The kind of picture follows the file's extension, as the store names its images.
    QImageReader reader(path, info.suffix().toLower().toLatin1());
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

void TForm_Main::HtmlPanelHotClick(const QString& href) {
    try {
        const std::string S = href.toLocal8Bit().toStdString();
        store_.Tomevia_Navigate(std::string(store::ExtractFileName(S)));
    } catch (...) {
        // A failed click is dropped without a word.
    }
}

}  // namespace folivane::linux_reader
