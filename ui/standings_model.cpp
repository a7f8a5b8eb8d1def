/*
 * Serves a StandingsTable to Qt's views cell by cell. SetTable() swaps the table in within a model
 * reset and prepares one folded search text per row for StandingsFilter; data() then answers each
 * role from the stored field, as shown text, tooltip, sort value or alignment. The kind of a
 * column decides its alignment, its first sort order and whether it is searched. Row numbers here
 * are those of the table, so a row of a sorted view must be mapped to its source first.
 */
#include "standings_model.h"

#include <QLocale>
#include <QStringList>

#include "shown_text.h"
#include "standings_filter.h"
#include "standings_words.h"

namespace skald::ui {

StandingsModel::StandingsModel(std::string decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(std::move(decimalSeparator)) {}

void StandingsModel::SetTable(StandingsTable table) {
    beginResetModel();
    table_ = std::move(table);
    // Row() has nothing to return for a table set directly; SetRows() fills players_ again after
    // this call.
    players_.clear();
    searchTexts_.clear();
    for (const std::vector<StandingsField>& fields : table_.rows) {
        QString text;
        // The line break after each text keeps a search from matching across two names: "fg" does
        // not find "Olaf" followed by "Gunnar".
        for (std::size_t c = 0; c < fields.size(); ++c)
            if (IsText(static_cast<int>(c))) text += FromUtf8(FieldText(fields[c])) + QChar('\n');
        searchTexts_.push_back(FoldedForSearch(text));
    }
    endResetModel();
}

QString StandingsModel::SearchText(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return searchTexts_[static_cast<std::size_t>(row)];
}

void StandingsModel::SetRows(std::vector<PlayerStanding> rows) {
    // The table is built from `rows` before they are moved away, and players_ is filled last
    // because SetTable() clears it. Row() is therefore valid only once SetRows() has returned, not
    // yet in a slot called by the model reset.
    SetTable(PlayersTable(rows));
    players_ = std::move(rows);
}

std::string StandingsModel::Key(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const std::vector<StandingsField>& fields = table_.rows[static_cast<std::size_t>(row)];
    // Columns of figures and of name lists are passed over, so the key does not depend on where
    // the name's column stands. A row out of range, or a table with no such column, gives an empty
    // key.
    for (std::size_t c = 0; c < fields.size(); ++c)
        if (table_.columns[c].kind == FieldKind::Text) return FieldText(fields[c]);
    return {};
}

int StandingsModel::rowCount(const QModelIndex& parent) const {
    // The cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int StandingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

bool StandingsModel::IsNameList(int column) const {
    return table_.columns[static_cast<std::size_t>(column)].kind == FieldKind::Names;
}

bool StandingsModel::IsText(int column) const {
    const FieldKind kind = table_.columns[static_cast<std::size_t>(column)].kind;
    return kind == FieldKind::Text || kind == FieldKind::Names;
}

// A score always with one decimal ("80.0 %" beside "75.2 %"), so that a column of them lines
// up on its decimal separator; the rounding stays the army table's.
QString StandingsModel::ShownText(int column, const StandingsField& field) const {
    QString text = FromUtf8(FieldText(field, decimalSeparator_));
    if (table_.columns[static_cast<std::size_t>(column)].kind != FieldKind::Score || text.isEmpty())
        return text;
    const QString separator = FromUtf8(decimalSeparator_);
    const QString unit = QStringLiteral(" %");
    // The decimal goes in before the unit: with a comma as separator "80 %" becomes "80,0 %",
    // while "75,2 %" already holds one and stays as it is.
    if (text.endsWith(unit) && !text.contains(separator))
        text.insert(text.size() - unit.size(), separator + QLatin1Char('0'));
    return text;
}

QVariant StandingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const StandingsField& field =
        table_
            .rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return ShownText(index.column(), field);
        case Qt::ToolTipRole:
            // A clan's members, however many, each on a line of their own.
            if (const auto* names = std::get_if<std::vector<std::string>>(&field)) {
                QStringList lines;
                for (const std::string& name : *names) lines << FromUtf8(name);
                return lines.join(QLatin1Char('\n'));
            }
            // The field must be of the rating kind and also hold a rating; a player without one
            // gets no tooltip.
            if (const auto* rating = std::get_if<std::optional<Rating>>(&field); rating && *rating)
                return tr("Skill (mu) %1, uncertainty (sigma) %2: shown as mu - 3 sigma")
                    .arg(QLocale().toString((*rating)->mu, 'f', 2),
                         QLocale().toString((*rating)->sigma, 'f', 2));
            return {};
        case kSortRole: {
            // A row without a score sorts below every score.
            if (const std::optional<double> number = FieldNumber(field)) return *number;
            // A field without a number sorts by its text, in the core's default form rather than
            // with the window's decimal separator.
            return FromUtf8(FieldText(field));
        }
        case Qt::TextAlignmentRole:
            return static_cast<int>(IsText(index.column()) ? Qt::AlignLeft : Qt::AlignRight) |
                   Qt::AlignVCenter;
        default:
            return {};
    }
}

QVariant StandingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headings and sections out of range get Qt's default, which numbers them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return HeadingText(table_.columns[static_cast<std::size_t>(section)].heading);
    // Given as a plain int, which SortedHeader::paintSection() reads back with toInt() for the
    // horizontal part.
    if (role == Qt::TextAlignmentRole)  // over the column's figures
        return static_cast<int>(IsText(section) ? Qt::AlignLeft : Qt::AlignRight) |
               Qt::AlignVCenter;
    // A first click on a figure's heading puts the highest first; on a name, A first.
    if (role == Qt::InitialSortOrderRole)
        return IsText(section) ? Qt::AscendingOrder : Qt::DescendingOrder;
    return {};
}

}  // namespace skald::ui
