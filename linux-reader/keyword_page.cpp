// TomeviaL's keyword filter and the keyword page built from the list's selection.

#include <QEvent>

#include "keyword_filter.h"
#include "keyword_list_model.h"
#include "message_boxes.h"
#include "tform_main.h"

namespace folivane::linux_reader {

namespace {
// The store appends the page's result lines after this opening.
constexpr std::string_view kSearchPageOpening = "<html><body><center><h1>Folivane</h1></center>";
}

void TForm_Main::Edit_KeywordsChange() {
    const QByteArray text = ui_.Edit_Keywords->text().toUtf8();
    // A text under two bytes, such as one ASCII letter, keeps the items already shown rather than
    // refilling the list.
    if (text.size() < 2) return;
    try {
        std::vector<std::uint32_t> passing;
        // With no keyword list open, passing stays empty and the list is cleared.
        if (const store::StringList* keywords = store_.Keywords())
            passing = FilterKeywords(*keywords, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                     ui_.Combo_Keywords->currentIndex());
        keywordModel_->Replace(std::move(passing));
    } catch (...) {
        // A failed refill ends quietly; the list keeps what it has.
    }
}

void TForm_Main::ListBoxDblClick() {
    // Stays empty when the store makes no page; then nothing is opened.
    std::optional<std::string> sFileName;
    try {
        std::string sKeyword;
        const QModelIndexList selected = ui_.ListBox->selectionModel()->selectedIndexes();
        // The loop below strips the appended line end again, together with any CR or LF the entry
        // itself ends with; with no selection the keyword is empty.
        if (!selected.isEmpty()) sKeyword = std::string(keywordModel_->ItemText(selected.first().row())) + "\n";
        while (!sKeyword.empty() && (sKeyword.back() == '\r' || sKeyword.back() == '\n')) sKeyword.pop_back();

        // The first argument is ignored: the page is the opening followed by the result lines.
        sFileName = store_.SaveKeywordPage(sKeyword, [](std::string_view, std::string_view lines) {
            return std::string(kSearchPageOpening).append(lines);
        });
    } catch (...) {
        linux_reader::ShowErrorBox(this, {DefaultCaption(), QStringLiteral("Error on searching"), QMessageBox::Ok});
        return;
    }
    // Opened after the try, so errors from opening are not shown as a search error.
    if (sFileName) Tomevia_OpenHTMLFile(*sFileName);
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    // Any button's double click counts here, not just the left one.
    if (watched == ui_.ListBox->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The view selects first; the keyword page follows once the event is handled.
        QMetaObject::invokeMethod(this, &TForm_Main::ListBoxDblClick, Qt::QueuedConnection);
    }
    // The event is passed on, so the view still handles the double click itself.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace folivane::linux_reader
