/*
 * Paints a table cell with a single text layout when its text fits on one line, and hands other
 * cells to the base class. The cell's option is filled in from the model, then tested twice: by
 * its state and features, and by the measured layout. A cell that passes both is drawn here, the
 * style's part first and the text over it.
 */
#include "army_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace skald::ui {

namespace {

// An empty text leaves nothing to lay out, and the text rectangle worked out in paint keeps no
// room for a check box or an icon.
bool LeftToTheStyle(const QStyleOptionViewItem& option) {
    return option.text.isEmpty() ||
           (option.state &
            (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) ||
           (option.features &
            (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration));
}

}  // namespace

void ArmyCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (LeftToTheStyle(cell)) {
        // The base class gets the option as it came, since it fills in a copy of its own from the
        // index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();

    // The text laid out as the style lays it out: within the cell less its margins, aligned
    // in a line as wide as that.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(cell.features & QStyleOptionViewItem::WrapText
                               ? QTextOption::WordWrap
                               : QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    // The second line is asked for only to learn whether text is left over: it is invalid when the
    // first line took everything.
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    const QSize size = layout.boundingRect().size().toSize();
    if (!oneLine || line.naturalTextWidth() > textRect.width() ||
        size.height() > textRect.height()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The cell without its text, as the style draws it; then the text, in the style's pen.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // An enabled cell in a window that is not active takes the Inactive colours; a disabled one
    // keeps the Disabled group either way.
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(group, QPalette::Text));
    const QRect placed =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, size, textRect);
    // The line is as wide as textRect and already holds the horizontal alignment, so x is the
    // rectangle's own and only the top comes from the aligned box.
    layout.draw(painter, QPointF(textRect.x(), placed.top()));
    painter->restore();
}

}  // namespace skald::ui
