/*
 * Shows two players' shared battles as a summary text, a list and a score chart, all filled from
 * one VersusRecord. ShowRecord replaces the text and rows, then has Plot redraw the chart from the
 * same battles in the same order. A battle's index is both its x on the chart and its place in
 * logs_, which is how a double click on a line finds its log. Rows and lines both report through
 * battleChosen.
 */
#include "versus_window.h"

#include <QCategoryAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QSet>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "battle/score_ratio.h"
#include "chart_series.h"
#include "chart_view.h"
#include "dark_look.h"
#include "one_decimal_score.h"
#include "path_text.h"
#include "row_height_delegate.h"
#include "shown_text.h"
#include "sorted_header.h"
#include "window_placement.h"

namespace skald::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kMostLabels = 8;
constexpr int kBattleColumn = 2;
// The two players' lines: as the scores chart draws the War Belt and the Battle score.
constexpr QRgb kColours[2] = {0xf0a830, 0x6fb4f0};

// Any stance other than exactly "Attacker", an empty one included, reads as Defender.
QString SideWord(const std::string& stance) {
    return stance == "Attacker" ? VersusWindow::tr("Attacker") : VersusWindow::tr("Defender");
}

// Side by side the two share one outcome, so won[0] speaks for both. As opponents, the first flag
// that is set names the winner, and with both false the cell says "neither".
QString WinnerWords(const VersusRecord& r, const VersusBattle& b) {
    if (b.relation == Relation::Together)
        return b.won[0] ? VersusWindow::tr("both") : VersusWindow::tr("neither");
    if (b.won[0]) return FromUtf8(r.names[0]);
    if (b.won[1]) return FromUtf8(r.names[1]);
    return VersusWindow::tr("neither");
}

}  // namespace

VersusWindow::VersusWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      record_(new QLabel(this)),
      list_(new QTreeWidget(this)),
      chart_(new ChartView(new QChart, this)) {
    setObjectName(QStringLiteral("VersusWindow"));
    ApplyDarkLook(this);
    record_->setObjectName(QStringLiteral("VersusRecord"));
    record_->setTextFormat(Qt::PlainText);
    record_->setWordWrap(true);
    QFont bold = record_->font();
    bold.setBold(true);
    record_->setFont(bold);
    list_->setObjectName(QStringLiteral("VersusList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setAlternatingRowColors(true);
    list_->setHeader(new SortedHeader(list_));
    list_->setItemDelegate(
        new RowHeightDelegate(fontMetrics().height() + 6, list_));  // as a table's
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);
    chart_->setObjectName(QStringLiteral("VersusChart"));
    chart_->setMinimumHeight(260);  // room for the axes, their titles and the legend
    for (int p = 0; p < 2; ++p) {
        // The two series are made once and later only emptied and refilled, so these connections
        // and the pointers handed out by Series() stay good from one record to the next.
        series_[p] = NewChartSeries({}, kColours[p], p == 0 ? Qt::SolidLine : Qt::DashLine, p == 1,
                                    chart_->chart());
        series_[p]->setObjectName(p == 0 ? QStringLiteral("VersusFirstSeries")
                                         : QStringLiteral("VersusSecondSeries"));
        connect(series_[p], &QLineSeries::doubleClicked, this, [this](const QPointF& point) {
            // The click may land on the line between two points, so x is rounded to the nearest
            // battle: 2.6 opens logs_[3]. The range check covers clicks that arrive when logs_
            // holds no such index.
            const double x = std::round(point.x());
            if (x >= 0 && x < static_cast<double>(logs_.size()))
                emit battleChosen(logs_[static_cast<std::size_t>(x)]);
        });
    }
    chart_->chart()->legend()->setAlignment(Qt::AlignBottom);
    chart_->chart()->setMargins(QMargins(8, 8, 24, 8));  // room for the last date's label
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(list_);
    split->addWidget(chart_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    split->setSizes({1, 2});  // a third for the list, the rest for the chart
    split->setChildrenCollapsible(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(record_);
    column->addWidget(split, 1);
    connect(list_, &QTreeWidget::itemActivated, this, &VersusWindow::OnActivated);
    resize(900, 600);
}

void VersusWindow::ShowRecord(const VersusRecord& r) {
    const QString first = FromUtf8(r.names[0]), second = FromUtf8(r.names[1]);
    setWindowTitle(tr("%1 and %2").arg(InWindowTitle(first), InWindowTitle(second)));
    // One arg() for all the values, so that a name holding "%2" stays as it is.
    const QString against =
        tr("Battles against each other: %1; won by the side of %2: %3, by the side of %4: %5")
            .arg(QString::number(r.against), first, QString::number(r.wonAgainst[0]), second,
                 QString::number(r.wonAgainst[1]));
    const QString together = tr("Battles side by side: %1; won: %2")
                                 .arg(QString::number(r.together), QString::number(r.wonTogether));
    record_->setText(against + QLatin1Char('\n') + together);
    list_->clear();
    // The labels also create the eight columns; they must be set before the resize mode of
    // kBattleColumn below, which needs that section to exist.
    list_->setHeaderLabels({tr("Date"), tr("Time"), tr("Battle"), first, second, tr("Won by"),
                            tr("Score of %1").arg(first), tr("Score of %1").arg(second)});
    for (const VersusBattle& b : r.battles) {
        auto* item = new QTreeWidgetItem(list_);
        const QStringList cells = {FromUtf8(b.date),          FromUtf8(b.time),
                                   FromUtf8(b.battleName),    SideWord(b.stances[0]),
                                   SideWord(b.stances[1]),    WinnerWords(r, b),
                                   Score(b.warBeltScores[0]), Score(b.warBeltScores[1])};
        for (int c = 0; c < cells.size(); ++c) item->setText(c, cells[c]);
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
        // The path is stored in column 0 only, and OnActivated reads it there whichever cell was
        // activated.
        item->setData(0, kPathRole, PathText(b.file));
        item->setToolTip(0, FromUtf8(b.file));
    }
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    // The name's column takes the room the others leave, so that the columns fill the width.
    list_->header()->setSectionResizeMode(kBattleColumn, QHeaderView::Stretch);
    Plot(r);
    // A window already on screen keeps the place the user gave it; one that is hidden is placed
    // over the parent's top-level window.
    if (!isVisible() && parentWidget()) PlaceOver(this, parentWidget()->window());
}

// One point per battle where a player had a score, in the order of the list (the season's).
void VersusWindow::Plot(const VersusRecord& r) {
    QChart* chart = chart_->chart();
    chart->setTitle(tr("War Belt scores of %1 and %2, battle by battle")
                        .arg(FromUtf8(r.names[0]), FromUtf8(r.names[1])));
    chart_->SetFileName(tr("%1 and %2").arg(FromUtf8(r.names[0]), FromUtf8(r.names[1])));
    for (int p = 0; p < 2; ++p) {
        series_[p]->clear();
        series_[p]->setName(FromUtf8(r.names[static_cast<std::size_t>(p)]));
    }
    // removeAxis gives ownership back to the caller, so each old axis is deleted here. axes()
    // returns a list of its own, which the removals do not disturb.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    logs_.clear();
    auto* byBattle = new QCategoryAxis;
    byBattle->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const auto count = static_cast<int>(r.battles.size());
    // Rounding up keeps the labels to kMostLabels or fewer: 20 battles give 20 / 8 = 2.5, so step
    // 3 and labels at 0, 3, ... 18, seven in all. Up to eight battles give step 1.
    const int step = std::max(1, static_cast<int>(std::ceil(count / double(kMostLabels))));
    double highest = 100;
    QSet<QString> labels;
    for (int i = 0; i < count; ++i) {
        const VersusBattle& b = r.battles[static_cast<std::size_t>(i)];
        logs_.push_back(PathText(b.file));
        for (int p = 0; p < 2; ++p)
            if (const auto score = b.warBeltScores[static_cast<std::size_t>(p)]) {
                // A missing score adds no point, and the line runs straight on to the player's
                // next one. The x stays the battle's index, not the number of points so far, so it
                // still matches logs_.
                series_[p]->append(i, *score);
                highest = std::max(highest, *score);
            }
        // A category axis holds a label once.
        const QString label = FromUtf8(b.date);
        // A repeated date is skipped, not moved to a neighbour: with step 3, if battles 0 and 3
        // share a date, the next label can come only at battle 6.
        if (i % step == 0 && !labels.contains(label)) {
            labels.insert(label);
            byBattle->append(label, i);
        }
    }
    // Half a place is left free at both ends, so five battles span -0.5 to 4.5. With none, count -
    // 0.5 would equal the lower end, and max keeps the range one wide.
    byBattle->setRange(-0.5, std::max(0.5, count - 0.5));
    byBattle->setTitleText(tr("Battle date"));
    // Without a battle there is no date: the chart would draw the title of an empty axis
    // away from the axis, over the table.
    byBattle->setTitleVisible(count > 0);
    auto* percent = new QValueAxis;
    percent->setRange(0, highest);
    if (highest > 100) percent->applyNiceNumbers();  // past 100 %: ticks at round scores
    percent->setLabelFormat(QStringLiteral("%d %"));
    percent->setTitleText(tr("War Belt score"));
    chart->addAxis(byBattle, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    // A series can attach only to an axis its chart already has, so this follows both addAxis
    // calls.
    for (QLineSeries* s : series_) {
        s->attachAxis(byBattle);
        s->attachAxis(percent);
    }
}

QString VersusWindow::Score(const std::optional<double>& score) const {
    return OneDecimalScore(FromUtf8(ScoreText(score, decimalSeparator_)),
                           FromUtf8(decimalSeparator_));
}

void VersusWindow::OnActivated(QTreeWidgetItem* item) {
    if (item) emit battleChosen(item->data(0, kPathRole).toString());
}

}  // namespace skald::ui
