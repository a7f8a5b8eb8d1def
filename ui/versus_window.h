// Two players' record, opened by "Compare" in the standings window: the battles against each
// other and side by side with who won, the list of those battles, and a chart of both
// players' War Belt scores battle by battle. Activating a battle (double click, Enter, or a
// double click on its point) asks for its log to be shown in the main window.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "season/versus_record.h"

class QLabel;
class QLineSeries;
class QTreeWidget;
class QTreeWidgetItem;

namespace skald::ui {

class ChartView;

class VersusWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `parent`; scores are written with `decimalSeparator`.
    VersusWindow(std::string decimalSeparator, QWidget* parent);

    void ShowRecord(const VersusRecord& record);

    QLabel* Record() const { return record_; }
    QTreeWidget* List() const { return list_; }
    // The War Belt scores of the first and of the second player.
    QLineSeries* Series(int player) const { return series_[player == 0 ? 0 : 1]; }

signals:
    void battleChosen(const QString& path);

private:
    void Plot(const VersusRecord& record);
    void OnActivated(QTreeWidgetItem* item);
    QString Score(const std::optional<double>& score) const;

    std::string decimalSeparator_;
    QLabel* record_;
    QTreeWidget* list_;
    ChartView* chart_;
    QLineSeries* series_[2];
    std::vector<QString> logs_;  // by battle, as charted
};

}  // namespace skald::ui
