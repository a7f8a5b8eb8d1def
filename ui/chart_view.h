// A chart as a window shows it, with the context menu every chart has: "Copy as picture"
// (the chart as drawn, onto the clipboard), "Save as PNG..." and "Save as SVG..." (a file
// the user names; nothing is written otherwise).
#pragma once

#include <QChartView>
#include <QImage>
#include <QString>

namespace skald::ui {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QChart* chart, QWidget* parent = nullptr);

    // The chart as drawn now, at the view's size and the screen's pixel ratio.
    QImage Picture() const;
    // Writes the chart to `path`; on failure the reason, else an empty text.
    QString SavePng(const QString& path) const;
    QString SaveSvg(const QString& path) const;
    // The name a saved file is offered under, without its extension.
    void SetFileName(const QString& name);

private:
    void CopyPicture() const;
    void AskAndSave(const QString& extension);

    QString fileName_ = QStringLiteral("chart");
};

}  // namespace skald::ui
