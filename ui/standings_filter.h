// The rows of a standings table that the filter box lets through: those whose name, clan tag
// or member names hold the text typed, with case and accents folded ("asg" finds
// "[Wolf]Asgeir", "thorir" finds "Þórir"). The rows sort as StandingsModel's kSortRole says.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace skald::ui {

// The text folded for a search: decomposed, marks dropped, case folded, and the few letters
// with no decomposition (æ, ø, þ, ð, ...) spelt as a keyboard without them spells them.
QString FoldedForSearch(const QString& text);

class StandingsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Lets through the rows that hold `text`; an empty text lets every row through.
    void SetText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString folded_;
};

}  // namespace skald::ui
