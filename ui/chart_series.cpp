/*
 * Builds a line series whose points carry a small painted picture as their mark, and adds it to
 * the given chart.
 */
#include "chart_series.h"

#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>

namespace skald::ui {

namespace {

constexpr int kMarker = 9;

// A point's mark as a picture: round or square.
QImage Marker(QRgb colour, bool square) {
    QImage image(kMarker, kMarker, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(colour));
    // The pen is one pixel wide and centred on the box's edge, so the box runs from 0.5 to 8.5 in
    // the 9 pixel image: the outline then covers the outermost pixels whole and none of it is cut
    // off.
    const QRectF box(0.5, 0.5, kMarker - 1, kMarker - 1);
    if (square)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
    return image;
}

}  // namespace

QLineSeries* NewChartSeries(const QString& name, QRgb colour, Qt::PenStyle line, bool square,
                            QChart* chart) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    series->setPen(QPen(QColor(colour), square ? 2 : 3, line));
    series->setLightMarker(Marker(colour, square));
    series->setMarkerSize(kMarker);
    chart->addSeries(series);
    return series;
}

}  // namespace skald::ui
