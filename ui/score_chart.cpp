#include "score_chart.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QPen>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "path_text.h"
#include "shown_text.h"

namespace skald::ui {

namespace {

// Labels on the axis of battles: at most this many, evenly spread, so that they stay legible.
constexpr int kMostLabels = 8;

QLineSeries* NewSeries(const QString& name, QChart* chart) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    series->setPointsVisible(true);
    chart->addSeries(series);
    return series;
}

}  // namespace

ScoreChart::ScoreChart(QWidget* parent) : ChartView(new QChart, parent) {
    setObjectName(QStringLiteral("ScoreChart"));
    QChart* shown = chart();
    warBelt_ = NewSeries(tr("War Belt score"), shown);
    battle_ = NewSeries(tr("Battle score"), shown);
    rating_ = NewSeries(tr("Rating"), shown);
    rating_->setObjectName(QStringLiteral("RatingSeries"));
    warBelt_->setObjectName(QStringLiteral("WarBeltSeries"));
    battle_->setObjectName(QStringLiteral("BattleScoreSeries"));
    QPen dashed = battle_->pen();
    dashed.setStyle(Qt::DashLine);  // still seen where it runs under the War Belt score
    battle_->setPen(dashed);
    for (QLineSeries* series : {warBelt_, battle_, rating_})
        connect(series, &QLineSeries::doubleClicked, this, [this](const QPointF& point) {
            const QString log = LogAt(point.x());
            if (!log.isEmpty()) emit battleChosen(log);
        });
    shown->legend()->setAlignment(Qt::AlignBottom);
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
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    auto* byBattle = new QCategoryAxis;
    byBattle->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int step =
        std::max<int>(1, static_cast<int>(std::ceil(series.size() / double(kMostLabels))));
    double highest = 100;
    double lowestRating = 0, highestRating = 1;
    QSet<QString> labels;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const ScorePoint& point = series[i];
        const auto x = static_cast<double>(i);
        logs_.push_back(PathText(battles[point.battle].file));
        if (point.warBeltScore) warBelt_->append(x, *point.warBeltScore);
        if (point.battleScore) battle_->append(x, *point.battleScore);
        if (point.rating) {
            rating_->append(x, *point.rating);
            lowestRating = std::min(lowestRating, std::floor(*point.rating));
            highestRating = std::max(highestRating, std::ceil(*point.rating));
        }
        highest =
            std::max({highest, point.warBeltScore.value_or(0), point.battleScore.value_or(0)});
        QString label = FromUtf8(point.label);
        if (static_cast<int>(i) % step != 0 || labels.contains(label)) continue;
        labels.insert(label);
        byBattle->append(label, x);
    }
    byBattle->setRange(-0.5, std::max<double>(0.5, static_cast<double>(series.size()) - 0.5));
    auto* percent = new QValueAxis;
    percent->setRange(0, highest);
    percent->setLabelFormat(QStringLiteral("%d %"));
    chart()->addAxis(byBattle, Qt::AlignBottom);
    chart()->addAxis(percent, Qt::AlignLeft);
    for (QLineSeries* s : {warBelt_, battle_}) {
        s->attachAxis(byBattle);
        s->attachAxis(percent);
    }
    auto* ordinal = new QValueAxis;
    ordinal->setRange(lowestRating, highestRating);
    ordinal->setLabelFormat(QStringLiteral("%.1f"));
    ordinal->setTitleText(tr("Rating"));
    chart()->addAxis(ordinal, Qt::AlignRight);
    rating_->attachAxis(byBattle);
    rating_->attachAxis(ordinal);
    rating_->setVisible(rating_->count() > 0);  // a clan has no rating
}

QString ScoreChart::LogAt(double x) const {
    const double nearest = std::round(x);
    if (nearest < 0 || nearest >= static_cast<double>(logs_.size())) return {};
    return logs_[static_cast<std::size_t>(nearest)];
}

}  // namespace skald::ui
