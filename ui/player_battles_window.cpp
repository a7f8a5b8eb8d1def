/*
 * Shows the battles of a player or a clan as a list, a table of units and a chart, under one line
 * of totals. ShowPlayer and ShowClan set the title and pass on to Show, which replaces the
 * contents of the tabs and the summary, so the same window can be filled again for another owner.
 * The list walks the chart's series backwards, and its rows carry the paths of their logs. An
 * activated row and a point chosen in the chart both leave through battleChosen. The units'
 * headings are fitted after a fill and whenever the table's viewport is resized.
 */
#include "player_battles_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dark_look.h"
#include "one_decimal_score.h"
#include "path_text.h"
#include "row_height_delegate.h"
#include "score_chart.h"
#include "season/battle_series.h"
#include "season/standings_cells.h"
#include "shown_text.h"
#include "sorted_header.h"
#include "standings_model.h"
#include "standings_view.h"
#include "standings_words.h"

namespace skald::ui {

namespace {

// Holds the log's path on column 0 of a row; Show writes it and OnActivated reads it back, so both
// must use the same column and role.
constexpr int kPathRole = Qt::UserRole;
// These positions follow the order of kPlayerBattleHeadings and PlayerBattleCells: a column put in
// before them there moves them here too.
constexpr int kBattleNameColumn = 3;
constexpr int kSideColumn = 4;
constexpr int kWonColumn = 5;
constexpr int kWarBeltColumn = 9;

// The mean of the scores the battles have, with one decimal; a dash when none has one.
QString MeanText(const std::vector<PlayerBattle>& battles, bool warBelt, const QString& separator) {
    double sum = 0;
    int count = 0;
    for (const PlayerBattle& b : battles) {
        // A battle without the score asked for is left out of the count as well as the sum, so it
        // does not pull the mean down: 80, none and 91 give 171 / 2, shown as "85.5 %", or "85,5
        // %" with a comma as separator.
        const std::optional<double> score = warBelt ? b.sums.WarBeltScore() : b.sums.BattleScore();
        if (!score) continue;
        sum += *score;
        ++count;
    }
    if (count == 0) return QStringLiteral("-");
    // QString::number writes a point whatever the locale, so the point can be replaced by the
    // separator given.
    return QString::number(sum / count, 'f', 1).replace(QLatin1Char('.'), separator) +
           QStringLiteral(" %");
}

constexpr int kUnitTypeColumn = 1;  // of the units' table

// The side as written, in the window's language: "Attacker", "Defender", or for a clan
// whose members fought on both, "Attacker and Defender"; any other word as it stands.
QString SideWords(const QString& stance) {
    // The split is on the English " and " of the data, while the join below uses the translated
    // one.
    QStringList sides = stance.split(QStringLiteral(" and "));
    for (QString& side : sides) {
        // A free function has no tr of its own; going through the window's class puts these words
        // in that class's translation context.
        if (side == QLatin1String("Attacker")) side = PlayerBattlesWindow::tr("Attacker");
        if (side == QLatin1String("Defender")) side = PlayerBattlesWindow::tr("Defender");
    }
    return sides.join(PlayerBattlesWindow::tr(" and "));
}

}  // namespace

// The units' headings in brief, for a window too narrow for the whole ones.
static QHash<QString, QString> BriefUnitHeadings() {
    // The keys pass through HeadingText, so that they are headings in the window's language, not
    // the bare English words. The second argument of tr keeps a brief heading apart from the same
    // word used elsewhere, so it can have a translation of its own.
    return {
        {HeadingText("Units"), PlayerBattlesWindow::tr("Units", "brief heading")},
        {HeadingText("Soldiers"), PlayerBattlesWindow::tr("Sold.", "brief heading: Soldiers")},
        {HeadingText("Victorious"), PlayerBattlesWindow::tr("Vict.", "brief heading: Victorious")},
        {HeadingText("Withdrew"), PlayerBattlesWindow::tr("Withdr.", "brief heading: Withdrew")},
        {HeadingText("Routed"), PlayerBattlesWindow::tr("Routed", "brief heading")},
        {HeadingText("Captured"), PlayerBattlesWindow::tr("Capt.", "brief heading: Captured")},
        {HeadingText("Dead"), PlayerBattlesWindow::tr("Dead", "brief heading")},
        {HeadingText("Worth"), PlayerBattlesWindow::tr("Worth", "brief heading")},
        {HeadingText("Vict. worth"),
         PlayerBattlesWindow::tr("Vict. worth", "brief heading: Victorious worth")},
        {HeadingText("Battle score"), PlayerBattlesWindow::tr("Battle score", "brief heading")},
        {HeadingText("War Belt score"), PlayerBattlesWindow::tr("War Belt score", "brief heading")},
    };
}

// The members are built in the order of their declaration: the separator is moved into its member
// first, and the units' table must be given that member, since the parameter is moved from by
// then. The tabs must exist before the three pages that take them as parent.
PlayerBattlesWindow::PlayerBattlesWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      summary_(new QLabel(this)),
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
    list_->setAlternatingRowColors(true);  // as the units' table beside it
    // Set before the resize modes below, which belong to a header object and would be lost with
    // the one replaced here.
    list_->setHeader(new SortedHeader(list_));
    // The units' table lends its row height, so units_ must be built by now.
    list_->setItemDelegate(
        new RowHeightDelegate(units_->verticalHeader()->defaultSectionSize(), list_));
    QStringList headings;
    for (std::string_view heading : kPlayerBattleHeadings) headings << HeadingText(heading);
    // Gives the list its columns; the stretch of a single column below needs that section to
    // exist.
    list_->setHeaderLabels(headings);
    // The battle's name takes the room the figures leave, so that the columns fill the width.
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would set this column back to its contents'
    // width.
    list_->header()->setSectionResizeMode(kBattleNameColumn, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    summary_->setObjectName(QStringLiteral("PlayerBattlesSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);  // a narrow window takes it on two lines
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    units_->setObjectName(QStringLiteral("PlayerUnitsTable"));
    // Every figure in view at the window's size: the headings wrap onto two lines, so that
    // the figures' columns are as narrow as their numbers, and the unit's name takes the rest.
    units_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    units_->horizontalHeader()->setStretchLastSection(false);
    // The cast gives null if the table has another kind of header; the headings then stay whole,
    // as FitUnitHeadings makes the same check.
    if (auto* header = qobject_cast<SortedHeader*>(units_->horizontalHeader()))
        header->SetBriefHeadings(BriefUnitHeadings());
    // The viewport is watched, not the window, because its width is what the columns share: a
    // vertical scroll bar that appears narrows it while the window keeps its size.
    units_->viewport()->installEventFilter(this);
    tabs_->setObjectName(QStringLiteral("PlayerBattlesTabs"));
    tabs_->addTab(list_, tr("Battles"));
    tabs_->addTab(units_, tr("Units"));
    tabs_->addTab(chart_, tr("Scores chart"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(tabs_);
    connect(list_, &QTreeWidget::itemActivated, this, &PlayerBattlesWindow::OnActivated);
    connect(chart_, &ScoreChart::battleChosen, this, &PlayerBattlesWindow::battleChosen);
    resize(960, 440);
}

void PlayerBattlesWindow::ShowPlayer(const std::string& name,
                                     const std::vector<PlayerBattle>& battles,
                                     const std::vector<UnitStanding>& units,
                                     const std::optional<Rating>& rating) {
    setWindowTitle(tr("Battles of %1").arg(InWindowTitle(FromUtf8(name))));
    Show(FromUtf8(name), battles, units, UnitOwner::Player, rating);
}

void PlayerBattlesWindow::ShowClan(const std::string& tag, const std::vector<PlayerBattle>& battles,
                                   const std::vector<UnitStanding>& units) {
    // The title and the chart word the clan apart: for the tag "ABC" the chart is handed "the clan
    // ABC" and heads itself "Scores of the clan ABC, battle by battle".
    setWindowTitle(tr("Battles of the clan %1").arg(InWindowTitle(FromUtf8(tag))));
    Show(tr("the clan %1").arg(FromUtf8(tag)), battles, units, UnitOwner::Clan, std::nullopt);
}

void PlayerBattlesWindow::Show(const QString& name, const std::vector<PlayerBattle>& battles,
                               const std::vector<UnitStanding>& units, UnitOwner owner,
                               const std::optional<Rating>& rating) {
    // The table comes first: the hidden column, the stretched column and the fitting of the
    // headings all work on the columns it brings.
    units_->Source()->SetTable(UnitsTable(units, owner));
    units_->setColumnHidden(0, true);  // the window's title names the owner
    if (units_->model()->columnCount() > kUnitTypeColumn)
        units_->horizontalHeader()->setSectionResizeMode(kUnitTypeColumn, QHeaderView::Stretch);
    FitUnitHeadings();
    chart_->ShowBattles(name, battles);
    ShowSummary(battles, rating);
    // Removes the rows of an earlier call but keeps the headings and the columns' resize modes.
    list_->clear();
    // Newest first: the chart's date order, the other way round.
    const std::vector<ScorePoint> dated = ScoreSeries(battles);
    for (auto point = dated.rbegin(); point != dated.rend(); ++point) {
        // A point's battle is an index into the caller's vector, so that vector may come in
        // another order than the dates.
        const PlayerBattle& battle = battles[point->battle];
        // Made with the list as parent, the item is appended to it and owned by it, so the rows
        // stand in the order of this loop.
        auto* item = new QTreeWidgetItem(list_);
        const auto cells = PlayerBattleCells(battle, decimalSeparator_);
        for (int c = 0; c < kPlayerBattleColumns; ++c) {
            item->setText(c, FromUtf8(cells[c]));
            if (c >= kPlayerBattleCostColumn)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        // From here on some plain cells are replaced by their form in the window's language. This
        // must follow the loop, which would overwrite them; the War Belt cell is even read back
        // from the item before it is shortened to one decimal.
        item->setText(kSideColumn, SideWords(FromUtf8(battle.stance)));
        item->setText(kWonColumn, battle.won ? tr("yes") : tr("no"));
        item->setText(kWarBeltColumn,
                      OneDecimalScore(item->text(kWarBeltColumn), FromUtf8(decimalSeparator_)));
        item->setData(0, kPathRole, PathText(battle.file));
        item->setToolTip(0, FromUtf8(battle.file));
    }
    // With a current row, Enter has a battle to open as soon as the list has the focus.
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
}

void PlayerBattlesWindow::ShowSummary(const std::vector<PlayerBattle>& battles,
                                      const std::optional<Rating>& rating) {
    const auto won =
        std::count_if(battles.begin(), battles.end(), [](const PlayerBattle& b) { return b.won; });
    const QString separator = FromUtf8(decimalSeparator_);
    QString text =
        tr("Battles: %1    Won: %2    Mean War Belt score: %3    Mean Battle score: %4")
            .arg(battles.size())
            .arg(won)
            .arg(MeanText(battles, true, separator), MeanText(battles, false, separator));
    // The rating is added only when there is one; ShowClan passes none, so a clan's line ends with
    // the mean scores.
    if (rating) text += tr("    Rating: %1").arg(FromUtf8(OrdinalText(*rating, decimalSeparator_)));
    summary_->setText(text);
}

bool PlayerBattlesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == units_->viewport() && event->type() == QEvent::Resize) FitUnitHeadings();
    // The event is passed on after the fitting, so the table still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// The whole headings while the figures and the units' names fit beside each other with them,
// else the brief ones: every figure stays in view without scrolling sideways.
void PlayerBattlesWindow::FitUnitHeadings() {
    auto* header = qobject_cast<SortedHeader*>(units_->horizontalHeader());
    // A model without the column of unit names leaves nothing to measure, as may happen when a
    // resize comes before a table is set.
    if (!header || units_->model()->columnCount() <= kUnitTypeColumn) return;
    const auto needed = [&] {
        // The longest unit name, and the grid's line.
        int width = header->sectionSizeHint(kUnitTypeColumn);
        const QAbstractItemModel* model = units_->model();
        for (int r = 0; r < model->rowCount(); ++r)
            width = std::max(
                width, units_->sizeHintForIndex(model->index(r, kUnitTypeColumn)).width() + 1);
        for (int c = 0; c < header->count(); ++c)
            if (c != kUnitTypeColumn && !header->isSectionHidden(c))
                width += header->sectionSize(c);
        return width;
    };
    // The whole headings go on before measuring, so the outcome does not depend on which ones
    // stood there before. If the names need 180 pixels and the figures 620, the sum is 800: a
    // viewport of 780 gets the brief headings, one of 800 keeps the whole ones.
    header->SetBrief(false);
    if (needed() > units_->viewport()->width()) header->SetBrief(true);
}

void PlayerBattlesWindow::OnActivated(QTreeWidgetItem* item) {
    // The path is read from column 0 whichever cell was activated.
    if (item) emit battleChosen(item->data(0, kPathRole).toString());
}

}  // namespace skald::ui
