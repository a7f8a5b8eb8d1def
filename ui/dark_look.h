// The main window's dark look for the windows that open beside it (the standings, a player's
// battles): its deep blue lists and light grey text on the brown of its background.
#pragma once

class QChart;
class QWidget;

namespace skald::ui {

// Gives `window` and everything in it the main window's colours. Call it once, when the
// window is made.
void ApplyDarkLook(QWidget* window);
// Gives `chart` the dark theme on the lists' deep blue; call it before series are added.
void ApplyDarkLook(QChart* chart);

}  // namespace skald::ui
