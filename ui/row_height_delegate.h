// Rows of a list as tall as the season's tables' rows (StandingsView's): the text with room
// above and below, so that a list beside a table reads alike.
#pragma once

#include <QStyledItemDelegate>

namespace skald::ui {

class RowHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Rows `height` pixels tall at the least.
    RowHeightDelegate(int height, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int height_;
};

}  // namespace skald::ui
