#include "standings_view.h"

#include <QHeaderView>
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
// goes to the first column of names instead.
void StandingsView::GiveSpareWidthToNames() {
    QHeaderView* header = horizontalHeader();
    const int last = header->count() - 1;
    int names = -1;
    for (int column = 0; column < last && names < 0; ++column)
        if (source_->IsText(column)) names = column;
    if (names < 0) return;
    header->setStretchLastSection(false);
    const int lastNeeds = std::max(sizeHintForColumn(last), header->sectionSizeHint(last));
    header->resizeSection(last, lastNeeds);
    const int spare = viewport()->width() - header->length();
    if (spare > 0) header->resizeSection(names, header->sectionSize(names) + spare);
    header->setStretchLastSection(true);
}

}  // namespace skald::ui
