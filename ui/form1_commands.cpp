// The commands of Form1's context menus, which leave its fixed layout as it is: "Copy as
// text", "Copy as BBCode" and "Copy as Markdown" on WarBeltList and on ArmyGrid, and
// "Standings of this folder..." on File2, which opens the standings in a window of their own,
// "Open new battles as they arrive" on File2, and "Fates chart..." on ArmyGrid, which charts
// the fates of the army drawn.
#include <QAction>
#include <QFileInfo>

#include "army_panel.h"
#include "battle/unit_outcome.h"
#include "battle/war_belt_report.h"
#include "chooser_panel.h"
#include "copy_menu.h"
#include "fates_chart_window.h"
#include "form1.h"
#include "open_new_battles.h"
#include "player_selector.h"
#include "read/windows_1252.h"
#include "standings_window.h"
#include "war_belt_list.h"
#include "window_placement.h"

namespace skald::ui {

void Form1::AddCommands() {
    warBeltCopy_ = new CopyMenu(warBeltList_,
                                [this](ForumFormat format) { return WarBeltReportText(format); });
    armyCopy_ = new CopyMenu(
        army_->Grid(), [this](ForumFormat format) { return ArmyTableAs(shownArmy_, format); });
    fatesChart_ = new QAction(tr("Fates chart..."), army_->Grid());
    fatesChart_->setObjectName(QStringLiteral("FatesChart"));
    connect(fatesChart_, &QAction::triggered, this, &Form1::OpenFatesChart);
    army_->Grid()->addAction(fatesChart_);

    LogFileList* file2 = chooser_->File2();
    auto* standings = new QAction(tr("Standings of this folder..."), file2);
    standings->setObjectName(QStringLiteral("StandingsOfThisFolder"));
    connect(standings, &QAction::triggered, this, &Form1::OpenStandings);
    file2->setContextMenuPolicy(Qt::ActionsContextMenu);
    file2->addAction(standings);
    file2->addAction((new OpenNewBattles(*this, *chooser_))->Action());
    UpdateCommands();
}

// The War Belt report can be copied once a log was read in full (the list then holds at least
// its heading); the army table while a player is drawn.
void Form1::UpdateCommands() {
    warBeltCopy_->SetEnabled(warBeltList_->count() > 0);
    armyCopy_->SetEnabled(shownArmy_.playerDrawn);
    fatesChart_->setEnabled(shownArmy_.playerDrawn);
}

// The report of the last full read: the players it read have not changed since, as a read
// of the summary alone or one that fails leaves them as they are.
std::string Form1::WarBeltReportText(ForumFormat format) const {
    return WarBeltReportAs(BuildWarBeltReport(*records_.players, DecimalSeparator()), format);
}

void Form1::OpenStandings() {
    if (!standings_) {
        standings_ = new StandingsWindow(DecimalSeparator(), this);
        connect(standings_, &StandingsWindow::battleChosen, this, &Form1::ShowLog);
    }
    standings_->ShowFolder(chooser_->File2()->Folder());
    if (!standings_->isVisible()) PlaceOver(standings_, this);
    standings_->show();
    standings_->raise();
    standings_->activateWindow();
}

void Form1::OpenFatesChart() {
    const int slot = players_->SelectedSlot();
    if (!shownArmy_.playerDrawn || slot < 0 || slot >= kShownPlayers) return;
    const PlayerRecord& player = (*records_.players)[slot];
    if (!fates_) fates_ = new FatesChartWindow(this);
    fates_->ShowArmy(DecodeWindows1252(player.name), DecodeWindows1252(records_.summary.battleName),
                     UnitOutcomes(player));
    if (!fates_->isVisible()) PlaceOver(fates_, this);
    fates_->show();
    fates_->raise();
    fates_->activateWindow();
}

void Form1::ShowLog(const QString& path) {
    const QFileInfo log(path);
    chooser_->Dir2()->SetPath(log.absolutePath());  // File2 follows when the folder changes
    LogFileList* file2 = chooser_->File2();
    // Found by the name it holds, every byte kept: the text shown may stand for several.
    QListWidgetItem* found = nullptr;
    for (int i = 0; i < file2->count() && !found; ++i)
        if (file2->item(i)->data(Qt::UserRole).toString() == log.fileName()) found = file2->item(i);
    if (found) {
        file2->setCurrentItem(found);
        file2->scrollToItem(found);
    }
    raise();
    activateWindow();
    LoadBattleLog(found ? file2->PathOf(log.fileName()) : path);
}

}  // namespace skald::ui
