#include "standings_view.h"

#include <QHeaderView>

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

}  // namespace skald::ui
