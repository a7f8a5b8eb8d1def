// How ArmyGrid's cells are drawn: as the style draws an item view's cell, with its text laid
// out once. The style lays a cell's text out three times each painting (to measure it, to
// see whether it must be elided, and to draw it), which made the grid's 270 cells the
// costliest part of drawing a freshly read log.
#pragma once

#include <QStyledItemDelegate>

namespace skald::ui {

class ArmyCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A cell whose text fits on one line of the cell is drawn here, exactly as the style
    // draws it; any other (elided or wrapped text, a selected, focused or edited cell, a cell
    // with a check box or an icon) is left to the style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace skald::ui
