// TomeviaL's keyword filter and the keyword page built from the list's selection.

#include <QEvent>

#include "keyword_filter.h"
#include "keyword_list_model.h"
#include "message_boxes.h"
#include "tform_main.h"
#include "text_file.h"

namespace folivane::linux_reader {

namespace {
constexpr std::string_view kSearchPageOpening = "<html><body><center><h1>Folivane</h1></center>";
}

void TForm_Main::Edit_KeywordsChange() {
    const QByteArray text = ui_.Edit_Keywords->text().toUtf8();
    if (text.size() < 2) return;
    try {
        std::vector<std::uint32_t> passing;
        if (store_.List_Keywords)
            passing = FilterKeywords(*store_.List_Keywords, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                     ui_.Combo_Keywords->currentIndex());
        keywordModel_->Replace(std::move(passing));
    } catch (...) {
        // A failed refill ends quietly; the list keeps what it has.
    }
}

void TForm_Main::ListBoxDblClick() {
    const std::string sFileName = store_.aTomeviaDirectory + store::kSearchPage;
    try {
        std::string sHtml(kSearchPageOpening);

        std::string sKeyword;
        const QModelIndexList selected = ui_.ListBox->selectionModel()->selectedIndexes();
        if (!selected.isEmpty()) sKeyword = std::string(keywordModel_->ItemText(selected.first().row())) + "\n";
        while (!sKeyword.empty() && (sKeyword.back() == '\r' || sKeyword.back() == '\n')) sKeyword.pop_back();

        // The first equal entry decides, also one the list box never shows.
        if (!store_.List_Keywords) return;
        const store::StringList& keywords = *store_.List_Keywords;
        std::size_t i = 0;
        while (i < keywords.Count() && keywords[i] != sKeyword) ++i;
        if (i == keywords.Count()) return;

        for (std::uint16_t k : store_.Tomevia_KeywordPages(i)) store::AppendResultLine(sHtml, k, store_.PageTitle(k));
        store::SaveLines(sFileName, sHtml, store_.program().lineEnd);
    } catch (...) {
        linux_reader::ShowErrorBox(this, {DefaultCaption(), QStringLiteral("Error on searching"), QMessageBox::Ok});
        return;
    }
    Tomevia_OpenHTMLFile(sFileName);
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.ListBox->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The view selects first; the keyword page follows once the event is handled.
        QMetaObject::invokeMethod(this, &TForm_Main::ListBoxDblClick, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace folivane::linux_reader
