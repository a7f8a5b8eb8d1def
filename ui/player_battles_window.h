// The battles of one player (or one clan), opened from a row of the standings, in three
// tabs: the list of the logs it fought in, on which side, won or not, and the army's sums
// there; its units across those battles; and the chart of its War Belt and Battle scores
// battle by battle. Activating a battle (double click, Enter, or a double click on its point
// in the chart) asks for its log to be shown in the main window.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "season/player_battles.h"
#include "season/standings.h"
#include "season/standings_table.h"

class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace skald::ui {

class ScoreChart;
class StandingsView;

class PlayerBattlesWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `parent`, kept until its parent goes.
    PlayerBattlesWindow(std::string decimalSeparator, QWidget* parent);

    // Shows the battles of the player `name` (UTF-8), in the order of the logs, and its units.
    // The list runs newest first; the line above it sums them up, with `rating` when given.
    void ShowPlayer(const std::string& name, const std::vector<PlayerBattle>& battles,
                    const std::vector<UnitStanding>& units = {},
                    const std::optional<Rating>& rating = {});
    // The same for the clan `tag`: its battles are its members' armies together.
    void ShowClan(const std::string& tag, const std::vector<PlayerBattle>& battles,
                  const std::vector<UnitStanding>& units);

    QTreeWidget* List() const { return list_; }
    const StandingsView* Units() const { return units_; }
    ScoreChart* Chart() const { return chart_; }
    QTabWidget* Tabs() const { return tabs_; }
    const QLabel* Summary() const { return summary_; }

signals:
    void battleChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitUnitHeadings();
    void Show(const QString& name, const std::vector<PlayerBattle>& battles,
              const std::vector<UnitStanding>& units, UnitOwner owner,
              const std::optional<Rating>& rating);
    void ShowSummary(const std::vector<PlayerBattle>& battles, const std::optional<Rating>& rating);
    void OnActivated(QTreeWidgetItem* item);

    std::string decimalSeparator_;
    QLabel* summary_;
    QTabWidget* tabs_;
    QTreeWidget* list_;
    StandingsView* units_;
    ScoreChart* chart_;
};

}  // namespace skald::ui
