// The battles of one player, opened from a row of the standings: which logs the player
// fought in, on which side, won or not, and the army's sums there. Activating a battle
// (double click, Enter) asks for its log to be shown in the main window.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "player_battles.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace skald::ui {

class PlayerBattlesWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `parent`, kept until its parent goes.
    PlayerBattlesWindow(std::string decimalSeparator, QWidget* parent);

    // Lists the battles of the player `name` (UTF-8), in the order of the logs.
    void ShowPlayer(const std::string& name, const std::vector<PlayerBattle>& battles);
    QTreeWidget* List() const { return list_; }

signals:
    void battleChosen(const QString& path);

private:
    void OnActivated(QTreeWidgetItem* item);

    std::string decimalSeparator_;
    QTreeWidget* list_;
};

}  // namespace skald::ui
