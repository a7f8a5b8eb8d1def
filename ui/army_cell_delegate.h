// How ArmyGrid's cells are drawn: as the style draws an item view's cell, with its text laid
// out once for the table drawn. The style lays a cell's text out three times each painting
// (to measure it, to see whether it must be elided, and to draw it), which made the grid's
// 270 cells the costliest part of drawing a freshly read log; and a table holds many equal
// texts ("0", a unit size), each laid out once here.
#pragma once

#include <QStyledItemDelegate>
#include <memory>

namespace skald::ui {

class ArmyCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ArmyCellDelegate(QObject* parent = nullptr);
    ~ArmyCellDelegate() override;

    // A cell whose text fits on one line of the cell is drawn here, exactly as the style
    // draws it; any other (elided or wrapped text, a selected, focused or edited cell, a cell
    // with a check box or an icon) is left to the style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Lets go of the texts laid out for the table drawn so far: the next table lays its own
    // out as they are first painted.
    void ForgetLayouts();

private:
    struct Layouts;
    std::unique_ptr<Layouts> layouts_;
};

}  // namespace skald::ui
