// A line of points as the season's charts draw it, told apart from the others by more than
// its colour: by its line (solid or dashed) and by its points' mark (round or square).
#pragma once

#include <QColor>
#include <QString>

class QChart;
class QLineSeries;

namespace skald::ui {

// A new series named `name` in `chart`.
QLineSeries* NewChartSeries(const QString& name, QRgb colour, Qt::PenStyle line, bool square,
                            QChart* chart);

}  // namespace skald::ui
