#include "player_battles_window.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dark_look.h"
#include "shown_text.h"
#include "standings_cells.h"

namespace skald::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

PlayerBattlesWindow::PlayerBattlesWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      list_(new QTreeWidget(this)) {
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
    auto* column = new QVBoxLayout(this);
    column->addWidget(list_);
    connect(list_, &QTreeWidget::itemActivated, this, &PlayerBattlesWindow::OnActivated);
    resize(900, 260);
}

void PlayerBattlesWindow::ShowPlayer(const std::string& name,
                                     const std::vector<PlayerBattle>& battles) {
    setWindowTitle(tr("Battles of %1").arg(InWindowTitle(FromUtf8(name))));
    list_->clear();
    for (const PlayerBattle& battle : battles) {
        auto* item = new QTreeWidgetItem(list_);
        const auto cells = PlayerBattleCells(battle, decimalSeparator_);
        for (int c = 0; c < kPlayerBattleColumns; ++c) {
            item->setText(c, FromUtf8(cells[c]));
            if (c >= kPlayerBattleCostColumn)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setData(0, kPathRole, FromUtf8(battle.file));
        item->setToolTip(0, FromUtf8(battle.file));
    }
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
}

void PlayerBattlesWindow::OnActivated(QTreeWidgetItem* item) {
    if (item) emit battleChosen(item->data(0, kPathRole).toString());
}

}  // namespace skald::ui
