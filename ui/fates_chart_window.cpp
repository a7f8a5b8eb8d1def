/*
 * Draws an army as stacked bars, one bar for each unit and one coloured piece for each fate. The
 * constructor builds the bar sets and axes once; ShowArmy refills them for the army it is given.
 * Hovering over a piece asks BarText for its tooltip, which is read from shown_ and the axis
 * labels. The bar sets, units_ and shown_ therefore have to keep the same unit at the same index.
 */
#include "fates_chart_window.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCursor>
#include <QHorizontalStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "battle/fate_colours.h"
#include "chart_view.h"
#include "dark_look.h"
#include "shown_text.h"
#include "standings_words.h"

namespace skald::ui {

namespace {

// A unit type once on the axis: a second unit of the same type is "Huscarls (2)".
QStringList UnitLabels(const std::vector<UnitOutcome>& units) {
    QStringList labels;
    for (const UnitOutcome& unit : units) {
        const QString type = FromUtf8(unit.unitType);
        QString label = type;
        // Counts up until the label is free, so three Huscarls become "Huscarls", "Huscarls (2)"
        // and "Huscarls (3)". The axis drops a repeated category, which would shift the later
        // labels against their bars.
        for (int n = 2; labels.contains(label); ++n)
            label = QStringLiteral("%1 (%2)").arg(type).arg(n);
        labels << label;
    }
    return labels;
}

}  // namespace

FatesChartWindow::FatesChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      view_(new ChartView(new QChart, this)),
      bars_(new QHorizontalStackedBarSeries(view_->chart())),
      units_(new QBarCategoryAxis(view_->chart())) {
    ApplyDarkLook(this);
    setObjectName(QStringLiteral("FatesChartWindow"));
    view_->setObjectName(QStringLiteral("FatesChart"));
    QChart* chart = view_->chart();
    for (int f = 0; f < kFates; ++f) {
        auto* fate = new QBarSet(HeadingText(kFateNames[f]), bars_);
        fate->setColor(QColor::fromRgb(kFateColours[f]));
        bars_->append(fate);
        connect(fate, &QBarSet::hovered, this, [this, f](bool over, int bar) {
            if (over)
                QToolTip::showText(QCursor::pos(), BarText(f, bar), view_);
            else
                QToolTip::hideText();
        });
    }
    // Bars across, with the units' whole names down the left.
    chart->addSeries(bars_);
    chart->addAxis(units_, Qt::AlignLeft);
    auto* soldiers = new QValueAxis(chart);
    soldiers->setLabelFormat(QStringLiteral("%d"));
    soldiers->setTitleText(tr("Soldiers"));
    chart->addAxis(soldiers, Qt::AlignBottom);
    // An axis can be attached only once both it and the series are in the chart.
    bars_->attachAxis(units_);
    bars_->attachAxis(soldiers);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* column = new QVBoxLayout(this);
    column->addWidget(view_);
    resize(900, 500);
}

void FatesChartWindow::ShowArmy(const std::string& name, const std::string& battleName,
                                const std::vector<UnitOutcome>& units) {
    const QString player = InWindowTitle(FromUtf8(name));
    setWindowTitle(tr("Fates of the army of %1").arg(player));
    view_->chart()->setTitle(
        tr("Fates of the army of %1 in %2").arg(FromUtf8(name), FromUtf8(battleName)));
    view_->SetFileName(tr("Fates of %1").arg(FromUtf8(name)));
    // The axis draws its first category at the bottom: the units go on it last first, so
    // that the army reads from the top down in its slot order.
    shown_ = units;
    std::reverse(shown_.begin(), shown_.end());
    // Numbered in slot order and only then reversed, so that the upper of two equal units is the
    // plain "Huscarls" and the lower one "Huscarls (2)".
    QStringList labels = UnitLabels(units);
    std::reverse(labels.begin(), labels.end());
    units_->clear();
    units_->append(labels);
    // Starts at 1 so that an army without units or soldiers still gives the axis a range.
    long long tallest = 1;
    const QList<QBarSet*> fates = bars_->barSets();
    for (int f = 0; f < kFates; ++f) {
        QList<qreal> counts;
        for (const UnitOutcome& unit : shown_) counts << static_cast<qreal>(unit.fates[f]);
        // The sets outlive the army shown before; its counts would otherwise stay in front of the
        // new ones.
        fates[f]->remove(0, fates[f]->count());
        fates[f]->append(counts);
    }
    // A bar is as long as its fates together: 30, 12 and 5 soldiers need an axis up to 47, not 30.
    for (const UnitOutcome& unit : shown_) {
        long long soldiers = 0;
        for (long long n : unit.fates) soldiers += n;
        tallest = std::max(tallest, soldiers);
    }
    // The unit axis stands on the left and is vertical, so this finds just the soldiers' axis, and
    // the cast relies on that.
    for (QAbstractAxis* axis : view_->chart()->axes(Qt::Horizontal)) {
        auto* soldiers = static_cast<QValueAxis*>(axis);
        soldiers->setRange(0, static_cast<qreal>(tallest));
        soldiers->applyNiceNumbers();  // whole soldiers at round steps
    }
}

QString FatesChartWindow::BarText(int fate, int bar) const {
    // An index outside the army shown gives an empty text, for which QToolTip shows nothing.
    // `fate` is not checked and must be below kFates.
    if (bar < 0 || bar >= units_->count() || bar >= static_cast<int>(shown_.size())) return {};
    const UnitOutcome& unit = shown_[static_cast<std::size_t>(bar)];
    long long soldiers = 0;
    for (long long n : unit.fates) soldiers += n;
    return tr("%1, %2: %3 of %4 soldiers")
        .arg(units_->at(bar), HeadingText(kFateNames[static_cast<std::size_t>(fate)]))
        .arg(unit.fates[static_cast<std::size_t>(fate)])
        .arg(soldiers);
}

}  // namespace skald::ui
