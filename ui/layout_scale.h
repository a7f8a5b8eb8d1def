// The main window's fixed layout made larger evenly, as Qt's scale factor makes a window
// larger: every control of Picture1 in its place and size times the factor, its lettering
// in a font that many times larger (so that text stays sharp), the army grid's columns and
// rows too. At factor 1 the layout is exactly as it stands.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class QTableWidget;

namespace skald::ui {

// The factor at which the 1027 x 748 layout fits a screen of `screen` pixels, as a screen of
// 1024 x 768 holds it: its height over 768 (no more than its width over 1024 allows), in
// steps of 0.05, and never below 1.
qreal FittedScale(const QSize& screen);

class LayoutScale {
public:
    // Takes the places, sizes and fonts of `picture1` and everything in it as they are now,
    // at factor 1; `grid` is the army grid, whose columns, rows and cells are scaled too.
    LayoutScale(QWidget* picture1, QTableWidget* grid);

    // Lays everything out at `factor` from the places taken at the start.
    void Apply(qreal factor);
    qreal Factor() const { return factor_; }

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect place;
        QFont font;
        bool ownFont;
    };
    void Take(QWidget* widget);

    QPointer<QWidget> picture1_;
    QSize size_;
    QPointer<QTableWidget> grid_;
    std::vector<Control> controls_;
    std::vector<int> columnWidths_, rowHeights_;
    std::vector<QFont> cellFonts_;  // row by row
    qreal factor_ = 1;
};

}  // namespace skald::ui
