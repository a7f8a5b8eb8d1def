// A table of the standings as the windows show it: a StandingsModel behind a sorting proxy,
// whole rows selected, sortable by any column. Until a column is chosen the rows keep the
// core's order; a third click on a column's heading goes back to it.
#pragma once

#include <QTableView>
#include <string>

class QSortFilterProxyModel;

namespace skald::ui {

class StandingsModel;

class StandingsView : public QTableView {
    Q_OBJECT
public:
    StandingsView(std::string decimalSeparator, QWidget* parent);

    StandingsModel* Source() const { return source_; }
    // The row of the model under `index` of the view.
    int SourceRow(const QModelIndex& index) const;

private:
    StandingsModel* source_;
    QSortFilterProxyModel* sorted_;
};

}  // namespace skald::ui
