/*
 * Keeps positions into the keyword list and decodes an entry's bytes only when its row is drawn.
 */
#include "keyword_list_model.h"

#include "page_text.h"

namespace folivane::linux_reader {

void KeywordListModel::Replace(std::vector<std::uint32_t> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int KeywordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant KeywordListModel::data(const QModelIndex& index, int role) const {
    // ItemText reads through keywords_, so it is reached only once a source is set.
    if (role != Qt::DisplayRole || !index.isValid() || !keywords_) return {};
    return DecodeEntry(ItemText(index.row()));
}

}  // namespace folivane::linux_reader
