/*
 * Scales a fixed layout by one factor. The constructor walks down from the container and records
 * places, fonts, column widths, row heights and cell fonts as they stand; Apply works out every
 * size from those records, not from the current ones, so repeated changes add up no rounding
 * error. The records therefore have to be taken while the layout stands at factor 1.
 */
#include "layout_scale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace skald::ui {

namespace {

// A control that lays out its own insides: it is scaled, its children are not.
bool LaysOutItsInsides(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLabel*>(widget);
}

int Scaled(int pixels, qreal factor) {
    return static_cast<int>(std::lround(pixels * factor));
}

// Edges scaled, not sizes, so that controls that meet at factor 1 meet at every factor.
QRect Scaled(const QRect& place, qreal factor) {
    // At factor 1.1 a control at 4, 4 wide, gets edges 4 and 9, so width 5; its neighbour at 8
    // moves to 9 and still touches it. Scaling the width alone would give 4 and a gap.
    const int left = Scaled(place.left(), factor), top = Scaled(place.top(), factor);
    return QRect(left, top, Scaled(place.left() + place.width(), factor) - left,
                 Scaled(place.top() + place.height(), factor) - top);
}

QFont Scaled(QFont font, qreal factor) {
    // A QFont holds its size in points or in pixels, and the unit not used reads -1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(Scaled(font.pixelSize(), factor));
    return font;
}

}  // namespace

qreal FittedScale(const QSize& screen) {
    // The tighter direction decides, rounded down to steps of 0.05 and never below 1: 1920 x 1080
    // gives min(1.406, 1.875), so 1.4. The 1e-9 keeps an exact step from dropping to the one
    // below.
    const qreal fit = std::min(screen.height() / 768.0, screen.width() / 1024.0);
    return std::max<qreal>(1, std::floor(fit * 20 + 1e-9) / 20);
}

LayoutScale::LayoutScale(QWidget* picture1, QTableWidget* grid)
    : picture1_(picture1), size_(picture1->size()), grid_(grid) {
    for (QWidget* child : picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Take(child);
    // Its font counts as set, so that children without a font of their own inherit the scaled one.
    controls_.push_back({picture1, QRect(), picture1->font(), true});
    if (!grid) return;
    for (int c = 0; c < grid->columnCount(); ++c) columnWidths_.push_back(grid->columnWidth(c));
    for (int r = 0; r < grid->rowCount(); ++r) rowHeights_.push_back(grid->rowHeight(r));
    // Cells without an item get an entry too, which keeps the index in step with Apply's walk.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            cellFonts_.push_back(grid->item(r, c) ? grid->item(r, c)->font() : grid->font());
}

void LayoutScale::Take(QWidget* widget) {
    controls_.push_back(
        {widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont)});
    if (LaysOutItsInsides(widget)) return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Take(child);
}

void LayoutScale::Apply(qreal factor) {
    factor_ = factor;
    if (!picture1_) return;
    picture1_->setFixedSize(Scaled(QRect(QPoint(0, 0), size_), factor).size());
    for (const Control& control : controls_) {
        if (!control.widget) continue;
        if (control.widget != picture1_) control.widget->setGeometry(Scaled(control.place, factor));
        if (control.ownFont) control.widget->setFont(Scaled(control.font, factor));
    }
    if (!grid_) return;
    for (int c = 0; c < static_cast<int>(columnWidths_.size()); ++c)
        grid_->setColumnWidth(c, Scaled(columnWidths_[c], factor));
    for (int r = 0; r < static_cast<int>(rowHeights_.size()); ++r)
        grid_->setRowHeight(r, Scaled(rowHeights_[r], factor));
    std::size_t cell = 0;
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c, ++cell)
            if (QTableWidgetItem* item = grid_->item(r, c); item && cell < cellFonts_.size())
                item->setFont(Scaled(cellFonts_[cell], factor));
}

}  // namespace skald::ui
