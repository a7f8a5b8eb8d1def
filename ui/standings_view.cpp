#include "standings_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "sorted_header.h"
#include "standings_filter.h"
#include "standings_model.h"

namespace skald::ui {

StandingsView::StandingsView(std::string decimalSeparator, QWidget* parent)
    : QTableView(parent),
      source_(new StandingsModel(std::move(decimalSeparator), this)),
      sorted_(new StandingsFilter(this)) {
    sorted_->setSourceModel(source_);
    sorted_->setSortRole(StandingsModel::kSortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    setHorizontalHeader(new SortedHeader(this));
    setModel(sorted_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorClearable(true);
    // No column, ascending: the core's order. Newer Qt turns the rows over for no column
    // in descending order, where older Qt kept them as they came.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setStretchLastSection(true);
    setSortingEnabled(true);
}

// An invalid index gives -1.
int StandingsView::SourceRow(const QModelIndex& index) const {
    return sorted_->mapToSource(index).row();
}

void StandingsView::SetFilter(const QString& text) {
    sorted_->SetText(text);
}

void StandingsView::FitColumns() {
    horizontalHeader()->setStretchLastSection(false);
    resizeColumnsToContents();
    horizontalHeader()->setStretchLastSection(true);
    spareOwed_ = !isVisible();
    if (!spareOwed_) GiveSpareWidthToNames();
}

void StandingsView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!spareOwed_) return;
    spareOwed_ = false;
    GiveSpareWidthToNames();
}

// The last column stretches to the view's edge; what it would take beyond its contents
// goes to the first column of names instead, less the room a sort arrow takes when the sort
// moves to another column. A last column that lists names (a clan's members) gives up what
// the view lacks instead of making it scroll sideways. The rows are laid out only from the event
// loop, so whether the vertical scroll bar will take its room is worked out here.
void StandingsView::GiveSpareWidthToNames() {
    QHeaderView* header = horizontalHeader();
    const int last = header->count() - 1;
    int names = -1;
    for (int column = 0; column < last && names < 0; ++column)
        if (source_->IsText(column)) names = column;
    if (names < 0) return;
    const QSize room = maximumViewportSize();
    int width = room.width();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        verticalHeader()->length() > room.height())
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    header->setStretchLastSection(false);
    header->resizeSection(last, std::max(sizeHintForColumn(last), header->sectionSizeHint(last)));
    const int spare = width - header->length() - SortedHeader::kArrowRoom;
    if (spare > 0)
        header->resizeSection(names, header->sectionSize(names) + spare);
    else if (source_->IsNameList(last))  // cut at the edge, and whole in its tooltip
        header->resizeSection(
            last, std::max(header->sectionSizeHint(last), header->sectionSize(last) + spare));
    header->setStretchLastSection(true);
}

}  // namespace skald::ui
