// The fonts the layout is drawn for (Arial, MS Sans Serif, Courier New) and their
// metric-compatible stand-ins where they are not installed.
#pragma once

#include <QFont>
#include <QString>

namespace skald::ui {

// Where Arial, MS Sans Serif or Courier New is missing, lets Liberation Sans or Liberation
// Mono stand in for it. Runs once the application object exists.
void InstallFontSubstitutes();

// A font of the layout: family, size in points (fractions as the layout gives them, 8.25 and
// so on) and weight.
QFont LayoutFont(const QString& family, qreal points, bool bold = false);

}  // namespace skald::ui
