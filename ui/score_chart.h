// The War Belt score and the Battle score of a player's (or a clan's) battles, and a
// player's rating after each rated one, one point per battle in date order, as the core orders them
// (ScoreSeries). A double click on a point asks for its battle to be shown in the main window.
#pragma once

#include <QString>
#include <vector>

#include "chart_view.h"
#include "season/battle_series.h"
#include "season/player_battles.h"

class QCategoryAxis;
class QLineSeries;

namespace skald::ui {

class ScoreChart : public ChartView {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);

    // Charts `battles` of `name` (UTF-8).
    void ShowBattles(const QString& name, const std::vector<PlayerBattle>& battles);

    QLineSeries* WarBeltSeries() const { return warBelt_; }
    QLineSeries* BattleSeries() const { return battle_; }
    // The rating's ordinal after each rated battle, on an axis of its own at the right.
    QLineSeries* RatingSeries() const { return rating_; }
    // The log of the battle at `x` on the axis of battles; empty where there is none.
    QString LogAt(double x) const;
    // What the tooltip over a point of `series` tells: the battle's name, date and score.
    QString PointText(const QLineSeries* series, const QPointF& point) const;
    QCategoryAxis* DateAxis() const { return byBattle_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void battleChosen(const QString& path);

private:
    void Plot(const std::vector<PlayerBattle>& battles);
    void LabelDates();

    struct DatedPoint {
        QString date;  // "dd/mm/yy"
        QString battleName;
        QString when;  // the date and time
    };

    QLineSeries* warBelt_;
    QLineSeries* battle_;
    QLineSeries* rating_;
    std::vector<QString> logs_;       // of the battles in date order, by x
    std::vector<DatedPoint> points_;  // the same
    QCategoryAxis* byBattle_ = nullptr;
};

}  // namespace skald::ui
