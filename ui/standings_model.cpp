#include "standings_model.h"

#include <limits>
#include <optional>

#include "shown_text.h"
#include "standings_cells.h"

namespace skald::ui {

namespace {

// A player without a score sorts below every score.
QVariant ScoreValue(const std::optional<double>& score) {
    return score ? *score : std::numeric_limits<double>::lowest();
}

}  // namespace

StandingsModel::StandingsModel(std::string decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(std::move(decimalSeparator)) {}

void StandingsModel::SetRows(std::vector<PlayerStanding> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int StandingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StandingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kStandingsColumns;
}

QVariant StandingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PlayerStanding& player = Row(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return FromUtf8(StandingCells(player, decimalSeparator_)[index.column()]);
        case kSortRole:
            return SortValue(player, index.column());
        case Qt::TextAlignmentRole:
            return static_cast<int>(index.column() == kStandingsNameColumn ? Qt::AlignLeft
                                                                           : Qt::AlignRight) |
                   Qt::AlignVCenter;
        default:
            return {};
    }
}

QVariant StandingsModel::SortValue(const PlayerStanding& player, int column) const {
    switch (column) {
        case 0:
            return FromUtf8(player.name);
        case 1:
            return player.battles;
        case 2:
            return player.asAttacker;
        case 3:
            return player.asDefender;
        case 4:
            return player.won;
        case 5:
            return QVariant::fromValue<qlonglong>(player.cost);
        case 6:
            return QVariant::fromValue<qlonglong>(player.worth);
        case 7:
            return QVariant::fromValue<qlonglong>(player.victoriousWorth);
        case 8:
            return ScoreValue(player.BattleScore());
        case 9:
            return ScoreValue(player.WarBeltScore());
        default:
            return {};
    }
}

QVariant StandingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kStandingsColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return FromUtf8(kStandingsHeadings[section]);
    // A first click on a figure's heading puts the highest first; on the name, A first.
    if (role == Qt::InitialSortOrderRole)
        return section == kStandingsNameColumn ? Qt::AscendingOrder : Qt::DescendingOrder;
    return {};
}

}  // namespace skald::ui
