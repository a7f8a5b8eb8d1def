/*
 * Recolours a window through its palette and a chart through its theme, both from the same layout
 * colours. The two overloads are independent: a palette does not set a chart's colours, so a
 * window with a chart needs both calls.
 */
#include "dark_look.h"

#include <QChart>
#include <QPalette>
#include <QWidget>

#include "form1_layout.h"

namespace skald::ui {

namespace {

constexpr QRgb kWindowBack = 0x1c130b;  // the background picture's own brown
constexpr QRgb kButtonBack = 0x2a1c10;
constexpr QRgb kAlternateBack = 0x0F0029;
constexpr QRgb kHighlight = 0x3a4a8a;
constexpr QRgb kDisabledText = 0x707070;

}  // namespace

void ApplyDarkLook(QWidget* window) {
    // Starting from the window's own palette leaves the roles not listed below as they were.
    QPalette palette = window->palette();
    const QColor light(layout::kLightText);
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } colours[] = {
        {QPalette::Window, QColor(kWindowBack)},
        {QPalette::WindowText, light},
        {QPalette::Base, QColor(layout::kChooserBack)},
        {QPalette::AlternateBase, QColor(kAlternateBack)},
        {QPalette::Text, light},
        {QPalette::Button, QColor(kButtonBack)},
        {QPalette::ButtonText, light},
        {QPalette::Highlight, QColor(kHighlight)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::BrightText, Qt::white},
        {QPalette::Light, QColor(0x4a3420)},
        {QPalette::Midlight, QColor(0x3a2a18)},
        {QPalette::Mid, QColor(0x20160c)},
        {QPalette::Dark, QColor(0x100a05)},
        {QPalette::Shadow, Qt::black},
        {QPalette::PlaceholderText, QColor(kDisabledText)},
        {QPalette::Link, QColor(0x9ab0ff)},
    };
    for (const auto& c : colours) palette.setColor(c.role, c.colour);
    // The loop above sets each role for the active, inactive and disabled groups alike, so the
    // grey of disabled text has to be written after it or it would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(kDisabledText));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void ApplyDarkLook(QChart* chart) {
    // Setting a theme replaces the chart's background brush, so the theme comes first and the blue
    // second.
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(QColor(layout::kChooserBack));
}

}  // namespace skald::ui
