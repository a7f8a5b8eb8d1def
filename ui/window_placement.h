// Where a window of its own (the standings, a player's battles, a chart) first opens: centred
// over the window it comes from, no larger than the screen's free area and wholly inside it,
// never at the screen's corner or past its bottom edge.
#pragma once

class QWidget;

namespace skald::ui {

// Moves (and, when it would not fit, shrinks) `window` to stand over `over`; a window
// without one is centred on its screen.
void PlaceOver(QWidget* window, const QWidget* over);

}  // namespace skald::ui
