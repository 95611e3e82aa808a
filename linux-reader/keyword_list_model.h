#pragma once
// The keyword list box's items: positions of keyword list entries, shown by their text.
// A refill of a million entries is one vector, not a million widget items.

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "string_list.h"

namespace folivane::linux_reader {

class KeywordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void SetSource(const store::StringList* keywords) { keywords_ = keywords; }
    const store::StringList* Source() const { return keywords_; }

    // Replaces every item at once: the clear and the refill are one update.
    void Replace(std::vector<std::uint32_t> entries);

    // The bytes of the item at row.
    std::string_view ItemText(int row) const { return (*keywords_)[entries_[static_cast<std::size_t>(row)]]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const store::StringList* keywords_ = nullptr;
    std::vector<std::uint32_t> entries_;
};

}  // namespace folivane::linux_reader
