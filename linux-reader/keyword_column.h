#pragma once
// The keyword column: the filter box, the filter choice with its hint, and the keyword list
// below them. It fills the list with the keyword list entries that pass the filter, and
// reports the keyword chosen by a left double click on the list.

#include <QObject>
#include <string>

#include "keyword_list_model.h"

class QComboBox;
class QLineEdit;
class QListView;

namespace folivane::linux_reader {

class KeywordColumn : public QObject {
    Q_OBJECT
public:
    KeywordColumn(QLineEdit* filter, QComboBox* mode, QListView* list, QObject* parent);

    // The keyword list the column filters; none until the store is open.
    void SetKeywords(const store::StringList* keywords);

    // Refills the list with the entries from index 1 on that pass the filter text in the
    // chosen mode; a text shorter than two bytes leaves the list as it is.
    void Filter();

    // The selected item's text without the line-end characters at its end; empty when no
    // item is selected.
    std::string ChosenKeyword() const;

signals:
    // The filter text or the filter choice changed.
    void FilterChanged();
    // The list was double-clicked with the left button, once the list has selected what
    // lies under the pointer.
    void KeywordChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* filter_;
    QComboBox* mode_;
    QListView* list_;
    QObject* listViewport_;
    KeywordListModel* model_;
};

}  // namespace folivane::linux_reader
