/*
 * Draws the scores and ratings of a run of battles as three lines, with the battles evenly spaced
 * in date order. Plot rebuilds the points and the axes from ScoreSeries and fills logs_ and
 * points_ in step with them, so that a point's x, once rounded, is the index into both. The
 * tooltip and the double click find their battle that way. The date labels depend on the width, so
 * LabelDates runs after a plot and after a resize.
 */
#include "score_chart.h"

#include <QCategoryAxis>
#include <QCursor>
#include <QLineSeries>
#include <QLocale>
#include <QResizeEvent>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "chart_series.h"
#include "path_text.h"
#include "shown_text.h"

namespace skald::ui {

namespace {

constexpr QRgb kWarBeltColour = 0xf0a830;  // amber, solid, round points
constexpr QRgb kBattleColour = 0x6fb4f0;   // sky blue, dashed, square points
constexpr QRgb kRatingColour = 0xe06060;   // red, solid, square points, on its own axis

constexpr int kLabelGap = 14;  // pixels between two date labels at the least

// The date as a label: "dd/mm/yy" without the time, which the tooltip tells.
QString ShortDate(const std::string& date) {
    QString text = FromUtf8(date).trimmed();
    // "12/03/24 18:05" has its blank at 8 and gives "12/03/24"; a date without a blank is taken
    // whole.
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

}  // namespace

ScoreChart::ScoreChart(QWidget* parent) : ChartView(new QChart, parent) {
    setObjectName(QStringLiteral("ScoreChart"));
    QChart* shown = chart();
    warBelt_ = NewChartSeries(tr("War Belt score"), kWarBeltColour, Qt::SolidLine, false, shown);
    battle_ = NewChartSeries(tr("Battle score"), kBattleColour, Qt::DashLine, true, shown);
    warBelt_->setObjectName(QStringLiteral("WarBeltSeries"));
    battle_->setObjectName(QStringLiteral("BattleScoreSeries"));
    rating_ = NewChartSeries(tr("Rating"), kRatingColour, Qt::SolidLine, true, shown);
    rating_->setObjectName(QStringLiteral("RatingSeries"));
    for (QLineSeries* series : {warBelt_, battle_, rating_}) {
        connect(series, &QLineSeries::doubleClicked, this, [this](const QPointF& point) {
            const QString log = LogAt(point.x());
            // LogAt gives an empty path for a place outside the battles, and nothing is sent then.
            if (!log.isEmpty()) emit battleChosen(log);
        });
        connect(series, &QLineSeries::hovered, this,
                [this, series](const QPointF& point, bool over) {
                    if (!over) {
                        QToolTip::hideText();
                        return;
                    }
                    QToolTip::showText(QCursor::pos(), PointText(series, point), this);
                });
    }
    shown->legend()->setAlignment(Qt::AlignBottom);
    shown->setMargins(QMargins(8, 8, 24, 8));  // room for the last date's label
}

void ScoreChart::ShowBattles(const QString& name, const std::vector<PlayerBattle>& battles) {
    chart()->setTitle(tr("Scores of %1, battle by battle").arg(name));
    SetFileName(tr("Scores of %1").arg(name));
    Plot(battles);
}

void ScoreChart::Plot(const std::vector<PlayerBattle>& battles) {
    const std::vector<ScorePoint> series = ScoreSeries(battles);
    warBelt_->clear();
    battle_->clear();
    rating_->clear();
    logs_.clear();
    points_.clear();
    // removeAxis hands the axis over to the caller, so it must be deleted here or it would leak.
    // byBattle_ points to a deleted axis from then until it is set anew below.
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    // The starting values are the least range shown: scores up to 100 and ratings from 0 to 1,
    // even when there are no battles. A rating of 2.3 lifts the upper end to 3, one of -0.4 lowers
    // the other to -1.
    double highest = 100;
    double lowestRating = 0, highestRating = 1;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const ScorePoint& point = series[i];
        const PlayerBattle& battle = battles[point.battle];
        // The place in the series, not the date, is the x, so long pauses take no room and battles
        // of one day stay apart.
        const auto x = static_cast<double>(i);
        logs_.push_back(PathText(battle.file));
        points_.push_back(
            {ShortDate(battle.date), FromUtf8(battle.battleName), FromUtf8(point.label)});
        // A missing score adds no point, and the line runs straight between its neighbours; the x
        // of later battles does not shift.
        if (point.warBeltScore) warBelt_->append(x, *point.warBeltScore);
        if (point.battleScore) battle_->append(x, *point.battleScore);
        if (point.rating) {
            rating_->append(x, *point.rating);
            lowestRating = std::min(lowestRating, std::floor(*point.rating));
            highestRating = std::max(highestRating, std::ceil(*point.rating));
        }
        highest =
            std::max({highest, point.warBeltScore.value_or(0), point.battleScore.value_or(0)});
    }
    byBattle_ = new QCategoryAxis;
    byBattle_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    byBattle_->setTitleText(tr("Battle date"));
    // Half a place is left free at either side: four battles at 0 to 3 get -0.5 to 3.5. With no
    // battles the range is -0.5 to 0.5, so it never turns round.
    byBattle_->setRange(-0.5, std::max<double>(0.5, static_cast<double>(series.size()) - 0.5));
    auto* percent = new QValueAxis;
    percent->setRange(0, highest);
    if (highest > 100) percent->applyNiceNumbers();  // past 100 %: ticks at round scores
    percent->setLabelFormat(QStringLiteral("%d %"));
    percent->setTitleText(tr("Score"));
    // An axis must belong to the chart before a series can be attached to it.
    chart()->addAxis(byBattle_, Qt::AlignBottom);
    chart()->addAxis(percent, Qt::AlignLeft);
    for (QLineSeries* s : {warBelt_, battle_}) {
        s->attachAxis(byBattle_);
        s->attachAxis(percent);
    }
    auto* ordinal = new QValueAxis;
    ordinal->setRange(lowestRating, highestRating);
    ordinal->applyNiceNumbers();  // ticks at round ratings
    // The step between ticks decides the decimals: 0 to 3 over seven ticks steps by 0.5 and needs
    // one, over four ticks it steps by 1 and needs none. The max keeps a single tick from dividing
    // by zero.
    const double tick = (ordinal->max() - ordinal->min()) / std::max(1, ordinal->tickCount() - 1);
    ordinal->setLabelFormat(tick == std::round(tick) ? QStringLiteral("%.0f")
                                                     : QStringLiteral("%.1f"));
    ordinal->setTitleText(tr("Rating"));
    chart()->addAxis(ordinal, Qt::AlignRight);
    rating_->attachAxis(byBattle_);
    rating_->attachAxis(ordinal);
    rating_->setVisible(rating_->count() > 0);  // a clan has no rating
    // Comes last, as it needs the new axis and the filled points_.
    LabelDates();
}

// As many date labels as the axis holds side by side with a gap, evenly spread, a date once:
// none is ever cut or drawn over another, at any width.
void ScoreChart::LabelDates() {
    // A resize can come before Plot has made an axis.
    if (!byBattle_) return;
    for (const QString& label : byBattle_->categoriesLabels()) byBattle_->remove(label);
    if (points_.empty()) return;
    const QFontMetrics metrics(byBattle_->labelsFont());
    int widest = 0;
    for (const DatedPoint& p : points_)
        widest = std::max(widest, metrics.horizontalAdvance(p.date));
    // Before the chart is laid out its plot area may have no width; an estimate from the widget's
    // width, at least 100, stands in.
    const double plotWidth = chart()->plotArea().width() > 0 ? chart()->plotArea().width()
                                                             : std::max(100, width() - 120);
    const double slot = plotWidth / static_cast<double>(points_.size());
    // With 20 battles on 600 pixels a place is 30 wide; a widest date of 50 and the gap of 14 need
    // 64, so ceil(64 / 30) = 3 and each third battle is a candidate for a label.
    const int step = std::max(1, static_cast<int>(std::ceil((widest + kLabelGap) / slot)));
    QString last;
    for (std::size_t i = 0; i < points_.size(); i += static_cast<std::size_t>(step)) {
        // QCategoryAxis knows its categories by label, so a date can stand there once.
        if (points_[i].date == last || byBattle_->categoriesLabels().contains(points_[i].date))
            continue;
        last = points_[i].date;
        byBattle_->append(points_[i].date, static_cast<double>(i));
    }
}

void ScoreChart::resizeEvent(QResizeEvent* event) {
    // The base class takes the new size first; the labels are then chosen again for it.
    ChartView::resizeEvent(event);
    LabelDates();
}

QString ScoreChart::PointText(const QLineSeries* series, const QPointF& point) const {
    const double nearest = std::round(point.x());
    // An empty text makes QToolTip hide instead of showing a blank box.
    if (nearest < 0 || nearest >= static_cast<double>(points_.size())) return {};
    const DatedPoint& p = points_[static_cast<std::size_t>(nearest)];
    if (series == rating_)
        return tr("%1\n%2\n%3: %4")
            .arg(p.battleName, p.when, series->name(), QLocale().toString(point.y(), 'f', 1));
    return tr("%1\n%2\n%3: %4 %")
        .arg(p.battleName, p.when, series->name(), QLocale().toString(point.y(), 'f', 1));
}

QString ScoreChart::LogAt(double x) const {
    // Rounds to the nearest battle, as a click seldom falls exactly on a point: 2.4 gives the log
    // at index 2.
    const double nearest = std::round(x);
    if (nearest < 0 || nearest >= static_cast<double>(logs_.size())) return {};
    return logs_[static_cast<std::size_t>(nearest)];
}

}  // namespace skald::ui
