/*
 * Sizes and positions a window, frame included, inside the free area of one screen, centred over
 * another window when that one is visible.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace skald::ui {

namespace {

// The room a window's frame takes beyond its client area, guessed before it is first shown.
constexpr int kFrameGuess = 32;

// The screen of `over` comes first, so the window opens on the same monitor as the one it came
// from.
QScreen* ScreenOf(const QWidget* window, const QWidget* over) {
    if (over && over->screen()) return over->screen();
    if (window->screen()) return window->screen();
    return QGuiApplication::primaryScreen();
}

}  // namespace

void PlaceOver(QWidget* window, const QWidget* over) {
    const QScreen* screen = ScreenOf(window, over);
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QSize frame = window->isVisible() ? window->frameGeometry().size() - window->size()
                                            : QSize(kFrameGuess / 2, kFrameGuess);
    const QSize size(std::min(window->width(), free.width() - frame.width()),
                     std::min(window->height(), free.height() - frame.height()));
    window->resize(size);
    const QPoint centre =
        over && over->isVisible() ? over->frameGeometry().center() : free.center();
    QRect placed(QPoint(), size + frame);
    placed.moveCenter(centre);
    // QRect::right() is left + width - 1, hence the + 1: on a free width of 1920 from 0, a 916
    // wide window may start at 1004 at most. The size was cut to fit above, so clamp's upper bound
    // is not below its lower.
    placed.moveLeft(std::clamp(placed.left(), free.left(), free.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), free.top(), free.bottom() + 1 - placed.height()));
    window->move(placed.topLeft());
}

}  // namespace skald::ui
