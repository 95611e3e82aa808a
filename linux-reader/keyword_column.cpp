#include "keyword_column.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

#include "keyword_filter.h"

namespace folivane::linux_reader {

KeywordColumn::KeywordColumn(QLineEdit* filter, QComboBox* mode, QListView* list, QObject* parent)
    : QObject(parent), filter_(filter), mode_(mode), list_(list), listViewport_(list->viewport()), model_(new KeywordListModel(this)) {
    // Three lines joined by CR LF, which the form's compiler would not keep.
    mode_->setToolTip(QStringLiteral("Choose keywords filter option\r\nStart: keywords starts with provided word\r\n"
                                     "Contain: keywords which contain provided word"));
    list_->setModel(model_);
    listViewport_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &KeywordColumn::FilterChanged);
    connect(mode_, &QComboBox::currentIndexChanged, this, &KeywordColumn::FilterChanged);
}

void KeywordColumn::SetKeywords(const store::StringList* keywords) {
    model_->SetSource(keywords);
}

void KeywordColumn::Filter() {
    // The filter text is taken as its UTF-8 bytes: entries are compared byte for byte.
    const QByteArray text = filter_->text().toUtf8();
    if (text.size() < 2) return;
    try {
        std::vector<std::uint32_t> passing;
        if (const store::StringList* keywords = model_->Source())
            passing = FilterKeywords(*keywords, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                     mode_->currentIndex());
        model_->Replace(std::move(passing));
    } catch (...) {
        // A failed refill ends quietly; the list keeps what it has.
    }
}

std::string KeywordColumn::ChosenKeyword() const {
    // The list gives the selected item followed by a line end.
    std::string sKeyword;
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) sKeyword = std::string(model_->ItemText(selected.first().row())) + "\n";
    while (!sKeyword.empty() && (sKeyword.back() == '\r' || sKeyword.back() == '\n')) sKeyword.pop_back();
    return sKeyword;
}

bool KeywordColumn::eventFilter(QObject* watched, QEvent* event) {
    // Only the pointer is compared: the list may be on its way out when its last events come.
    if (watched == listViewport_ && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The view selects first; the choice is reported once the event is handled.
        QMetaObject::invokeMethod(this, &KeywordColumn::KeywordChosen, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace folivane::linux_reader
