// A table of the standings as the windows show it: a StandingsModel behind a sorting proxy,
// whole rows selected, sortable by any column. Until a column is chosen the rows keep the
// core's order; a third click on a column's heading goes back to it. A filter narrows the rows
// to those that hold a text.
#pragma once

#include <QTableView>
#include <string>

namespace skald::ui {

class StandingsFilter;
class StandingsModel;

class StandingsView : public QTableView {
    Q_OBJECT
public:
    StandingsView(std::string decimalSeparator, QWidget* parent);

    StandingsModel* Source() const { return source_; }
    // The row of the model under `index` of the view.
    int SourceRow(const QModelIndex& index) const;
    // Shows only the rows that hold `text` (StandingsFilter).
    void SetFilter(const QString& text);
    // Every column as wide as its contents, the room to spare given to the names, so that a
    // wide window widens the player's or clan's name and not the last column of figures.
    void FitColumns();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GiveSpareWidthToNames();

    bool spareOwed_ = false;  // fitted while hidden, before the view had its width
    StandingsModel* source_;
    StandingsFilter* sorted_;
};

}  // namespace skald::ui
