#include "sorted_header.h"

#include <QPainter>
#include <QPainterPath>

#include "form1_layout.h"

namespace skald::ui {

namespace {

constexpr QRgb kHeaderBack = 0x2a1c10;
constexpr QRgb kHeaderRule = 0x5a4028;
constexpr QRgb kArrowColour = 0xe0b060;
constexpr int kPadding = 6;
constexpr int kArrowRoom = 14;  // the arrow's width and the gap before it

// A heading's text wraps at word breaks and stays within two lines.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignVCenter;

}  // namespace

SortedHeader::SortedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumHeight(2 * fontMetrics().height() + 2 * kPadding);
}

QSize SortedHeader::sectionSizeFromContents(int logicalIndex) const {
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    // As wide as the text's longest word needs, so that two lines hold it.
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' ')))
        widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    const int whole = fontMetrics().horizontalAdvance(text);
    const int width = std::max(widest, (whole + 1) / 2 + fontMetrics().averageCharWidth() * 2);
    return {std::min(whole, width) + 2 * kPadding + kArrowRoom,
            2 * fontMetrics().height() + 2 * kPadding};
}

void SortedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, QColor(kHeaderBack));
    painter->setPen(QColor(kHeaderRule));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const QVariant alignment =
        model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    const int horizontal =
        alignment.isValid() ? (alignment.toInt() & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    QRect textRoom = rect.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
    if (sorted) textRoom.setRight(textRoom.right() - kArrowRoom);
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(QColor(layout::kLightText));
    painter->drawText(textRoom, kTextFlags | horizontal,
                      model()->headerData(logicalIndex, orientation()).toString());
    if (sorted) {
        const double cx = rect.right() - kPadding - kArrowRoom / 2.0 + 2;
        const double cy = rect.center().y() + 0.5;
        const double half = 4.5;
        const double rise = PointsDown(sortIndicatorOrder()) ? 3 : -3;
        QPainterPath arrow;
        arrow.moveTo(cx - half, cy - rise);
        arrow.lineTo(cx + half, cy - rise);
        arrow.lineTo(cx, cy + rise);
        arrow.closeSubpath();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(arrow, QColor(kArrowColour));
    }
    painter->restore();
}

}  // namespace skald::ui
