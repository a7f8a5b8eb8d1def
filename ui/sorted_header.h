// The heading row of the season's tables, drawn in the windows' dark look whatever the
// style: a dark band with light headings that wrap onto a second line when the column is
// narrow, and a sort arrow that points the way the rows run (down while the highest is on
// top, up while the lowest is).
#pragma once

#include <QHeaderView>

namespace skald::ui {

class SortedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortedHeader(QWidget* parent);

    // How a sort in `order` is drawn: true when the arrow points down.
    static bool PointsDown(Qt::SortOrder order) { return order == Qt::DescendingOrder; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace skald::ui
