#include "sorted_header.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "form1_layout.h"

namespace skald::ui {

namespace {

constexpr QRgb kHeaderBack = 0x2a1c10;
constexpr QRgb kHeaderRule = 0x5a4028;
constexpr QRgb kArrowColour = 0xe0b060;
constexpr int kPadding = 4;

// A heading's text wraps at word breaks and stays within two lines.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignVCenter;

QFont HeadingFont(QFont font) {
    font.setBold(true);
    return font;
}

// The narrowest width at which `text` wraps onto at most two lines, as the painter wraps it
// (at spaces, after hyphens); the whole width when it cannot break.
int TwoLineWidth(const QFontMetrics& metrics, const QString& text) {
    const int whole = metrics.horizontalAdvance(text);
    const auto fits = [&](int width) {
        const QRect drawn = metrics.boundingRect(QRect(0, 0, width, 1000), kTextFlags, text);
        return drawn.width() <= width && drawn.height() <= 2 * metrics.lineSpacing();
    };
    // Two lines are never narrower than half the text: the narrowest lies above low.
    int low = whole / 2 - 1, high = whole + 1;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace

SortedHeader::SortedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumHeight(2 * QFontMetrics(HeadingFont(font())).height() + 2 * kPadding);
    connect(this, &QHeaderView::sortIndicatorChanged, this, &SortedHeader::MakeRoomForArrow);
}

void SortedHeader::SetBrief(bool brief) {
    if (brief == shownBrief_) return;
    shownBrief_ = brief;
    resizeSections();
    viewport()->update();
}

QString SortedHeader::ShownHeading(int logicalIndex) const {
    const QString whole =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    if (!shownBrief_) return whole;
    return brief_.value(whole, whole);
}

// Measured in the bold face it is drawn in, so that no heading is cut; room for the sort
// arrow only beside the column sorted by, which widens to take it when the sort moves there.
QSize SortedHeader::sectionSizeFromContents(int logicalIndex) const {
    const QFontMetrics metrics(HeadingFont(font()));
    const bool arrow = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    return {TwoLineWidth(metrics, ShownHeading(logicalIndex)) + 2 * kPadding +
                (arrow ? SortedHeader::kArrowRoom : 0),
            2 * metrics.height() + 2 * kPadding};
}

// A column sized to its contents is sized again by the header itself when the sort moves;
// one the user (or the window) sized once widens here, when it must, for the arrow.
void SortedHeader::MakeRoomForArrow(int logicalIndex) {
    if (logicalIndex < 0 || logicalIndex >= count()) return;
    const ResizeMode mode = sectionResizeMode(logicalIndex);
    if (mode != Interactive && mode != Fixed) return;
    const int needed = sectionSizeHint(logicalIndex);
    if (sectionSize(logicalIndex) < needed) resizeSection(logicalIndex, needed);
}

// A brief heading tells its whole text when the pointer rests on it.
bool SortedHeader::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && model()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int section = logicalIndexAt(help->pos());
        const QString whole =
            section < 0 ? QString() : model()->headerData(section, orientation()).toString();
        if (section >= 0 && ShownHeading(section) != whole) {
            QToolTip::showText(help->globalPos(), whole, this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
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
    if (sorted) textRoom.setRight(textRoom.right() - SortedHeader::kArrowRoom);
    painter->setFont(HeadingFont(font()));
    painter->setPen(QColor(layout::kLightText));
    painter->drawText(textRoom, kTextFlags | horizontal, ShownHeading(logicalIndex));
    if (sorted) {
        const double cx = rect.right() - kPadding - SortedHeader::kArrowRoom / 2.0 + 2;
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
