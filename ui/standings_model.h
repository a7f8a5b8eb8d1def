// A table of the standings as a table model: the columns and texts the core gives
// (StandingsTable, FieldText) for players, clans or units, the headings in the window's
// language. Each cell also holds its figure under kSortRole, so that a sorting proxy orders
// numbers as numbers and puts rows without a score last; a rating's tooltip tells its mu and
// sigma.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "season/standings.h"
#include "season/standings_table.h"

namespace skald::ui {

class StandingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;

    explicit StandingsModel(std::string decimalSeparator, QObject* parent = nullptr);

    // Shows `table`, its rows in their order (the core's).
    void SetTable(StandingsTable table);
    // Shows the players' table of `rows` (the core's order: by rating, then War Belt score).
    void SetRows(std::vector<PlayerStanding> rows);
    // The player of a row shown by SetRows.
    const PlayerStanding& Row(int row) const { return players_.at(static_cast<std::size_t>(row)); }
    // The first text of a row: the name of its player or the tag of its clan.
    std::string Key(int row) const;
    // The texts of a row a filter searches (names, tags, members), folded for a search.
    QString SearchText(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Whether `column` holds names or tags rather than figures.
    bool IsText(int column) const;
    // Whether `column` lists names (a clan's members), whole in each cell's tooltip.
    bool IsNameList(int column) const;

private:
    QString ShownText(int column, const StandingsField& field) const;

    std::string decimalSeparator_;
    StandingsTable table_;
    std::vector<PlayerStanding> players_;
    std::vector<QString> searchTexts_;  // by row
};

}  // namespace skald::ui
