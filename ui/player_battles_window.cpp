#include "player_battles_window.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dark_look.h"
#include "path_text.h"
#include "score_chart.h"
#include "season/standings_cells.h"
#include "shown_text.h"
#include "standings_model.h"
#include "standings_view.h"

namespace skald::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

PlayerBattlesWindow::PlayerBattlesWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      tabs_(new QTabWidget(this)),
      list_(new QTreeWidget(tabs_)),
      units_(new StandingsView(decimalSeparator_, tabs_)),
      chart_(new ScoreChart(tabs_)) {
    setObjectName(QStringLiteral("PlayerBattlesWindow"));
    ApplyDarkLook(this);
    list_->setObjectName(QStringLiteral("PlayerBattlesList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    QStringList headings;
    for (std::string_view heading : kPlayerBattleHeadings) headings << FromUtf8(heading);
    list_->setHeaderLabels(headings);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);
    units_->setObjectName(QStringLiteral("PlayerUnitsTable"));
    tabs_->setObjectName(QStringLiteral("PlayerBattlesTabs"));
    tabs_->addTab(list_, tr("Battles"));
    tabs_->addTab(units_, tr("Units"));
    tabs_->addTab(chart_, tr("Scores chart"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_);
    connect(list_, &QTreeWidget::itemActivated, this, &PlayerBattlesWindow::OnActivated);
    connect(chart_, &ScoreChart::battleChosen, this, &PlayerBattlesWindow::battleChosen);
    resize(900, 420);
}

void PlayerBattlesWindow::ShowPlayer(const std::string& name,
                                     const std::vector<PlayerBattle>& battles,
                                     const std::vector<UnitStanding>& units) {
    setWindowTitle(tr("Battles of %1").arg(InWindowTitle(FromUtf8(name))));
    Show(FromUtf8(name), battles, units, UnitOwner::Player);
}

void PlayerBattlesWindow::ShowClan(const std::string& tag, const std::vector<PlayerBattle>& battles,
                                   const std::vector<UnitStanding>& units) {
    setWindowTitle(tr("Battles of the clan %1").arg(InWindowTitle(FromUtf8(tag))));
    Show(tr("the clan %1").arg(FromUtf8(tag)), battles, units, UnitOwner::Clan);
}

void PlayerBattlesWindow::Show(const QString& name, const std::vector<PlayerBattle>& battles,
                               const std::vector<UnitStanding>& units, UnitOwner owner) {
    units_->Source()->SetTable(UnitsTable(units, owner));
    units_->setColumnHidden(0, true);  // the window's title names the owner
    units_->resizeColumnsToContents();
    chart_->ShowBattles(name, battles);
    list_->clear();
    for (const PlayerBattle& battle : battles) {
        auto* item = new QTreeWidgetItem(list_);
        const auto cells = PlayerBattleCells(battle, decimalSeparator_);
        for (int c = 0; c < kPlayerBattleColumns; ++c) {
            item->setText(c, FromUtf8(cells[c]));
            if (c >= kPlayerBattleCostColumn)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setData(0, kPathRole, PathText(battle.file));
        item->setToolTip(0, FromUtf8(battle.file));
    }
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
}

void PlayerBattlesWindow::OnActivated(QTreeWidgetItem* item) {
    if (item) emit battleChosen(item->data(0, kPathRole).toString());
}

}  // namespace skald::ui
