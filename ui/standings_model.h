// The standings as a table model: one row per player, the columns and texts the core gives
// (kStandingsHeadings, StandingCells). Each cell also holds its figure under kSortRole, so
// that a sorting proxy orders numbers as numbers and puts players without a score last.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "standings.h"

namespace skald::ui {

class StandingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;

    explicit StandingsModel(std::string decimalSeparator, QObject* parent = nullptr);

    // Shows `rows`, in their order (the core's: War Belt score, then name).
    void SetRows(std::vector<PlayerStanding> rows);
    const PlayerStanding& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant SortValue(const PlayerStanding& player, int column) const;

    std::string decimalSeparator_;
    std::vector<PlayerStanding> rows_;
};

}  // namespace skald::ui
