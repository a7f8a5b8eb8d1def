// The fates of one army's soldiers, unit by unit: a stacked bar per unit (victorious,
// withdrew, routed, captured, dead), in a window of its own opened from the army grid's
// context menu for the player drawn there.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "battle/unit_outcome.h"

class QBarCategoryAxis;
class QHorizontalStackedBarSeries;

namespace skald::ui {

class ChartView;

class FatesChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit FatesChartWindow(QWidget* parent);

    // Charts `units` of the player `name` in the battle `battleName` (UTF-8), the first of
    // them at the top.
    void ShowArmy(const std::string& name, const std::string& battleName,
                  const std::vector<UnitOutcome>& units);
    // What the tooltip over the bar of `fate` on the axis's category `bar` tells: the unit,
    // the fate and its soldiers.
    QString BarText(int fate, int bar) const;

    QHorizontalStackedBarSeries* Bars() const { return bars_; }
    QBarCategoryAxis* Units() const { return units_; }
    ChartView* View() const { return view_; }

private:
    ChartView* view_;
    QHorizontalStackedBarSeries* bars_;
    QBarCategoryAxis* units_;
    std::vector<UnitOutcome> shown_;  // as on the axis: the last unit first
};

}  // namespace skald::ui
