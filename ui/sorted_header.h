// The heading row of the season's tables, drawn in the windows' dark look whatever the
// style: a dark band with light headings that wrap onto a second line when the column is
// narrow, and a sort arrow that points the way the rows run (down while the highest is on
// top, up while the lowest is). A narrow view may draw briefer headings, each with its whole
// text in its tooltip.
#pragma once

#include <QHash>
#include <QHeaderView>
#include <QString>

namespace skald::ui {

class SortedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortedHeader(QWidget* parent);

    // The width a column gains beside its sort arrow while it is the one sorted by.
    static constexpr int kArrowRoom = 12;  // the arrow's width and the gap before it

    // How a sort in `order` is drawn: true when the arrow points down.
    static bool PointsDown(Qt::SortOrder order) { return order == Qt::DescendingOrder; }

    // The brief form of each heading that has one, drawn in its place while brief.
    void SetBriefHeadings(QHash<QString, QString> brief) { brief_ = std::move(brief); }
    // Draws the brief headings (true) or the whole ones, and sizes the columns anew.
    void SetBrief(bool brief);
    bool Brief() const { return shownBrief_; }
    // The heading of a column as drawn.
    QString ShownHeading(int logicalIndex) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void MakeRoomForArrow(int logicalIndex);

    QHash<QString, QString> brief_;
    bool shownBrief_ = false;
};

}  // namespace skald::ui
