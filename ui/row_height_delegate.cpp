/*
 * Keeps a view's rows from being shorter than a given height: at height 24, a 17-pixel hint
 * becomes 24 and a 30-pixel one stays.
 */
#include "row_height_delegate.h"

#include <algorithm>

namespace skald::ui {

RowHeightDelegate::RowHeightDelegate(int height, QObject* parent)
    : QStyledItemDelegate(parent), height_(height) {}

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), height_));
    return size;
}

}  // namespace skald::ui
