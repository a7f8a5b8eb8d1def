#include "last_window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace skald::startup {

LastWindow::LastWindow(QObject* parent) : QObject(parent) {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

LastWindow::~LastWindow() {
    qApp->removeEventFilter(this);
    QApplication::setQuitOnLastWindowClosed(true);
}

bool LastWindow::AnyWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip) return true;
    }
    return false;
}

// Looked at once the events of the moment are handled: one window is often hidden just
// before the next is shown (the opening window before the main window).
bool LastWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !checkPending_) {
        checkPending_ = true;
        QTimer::singleShot(0, this, &LastWindow::Check);
    }
    return QObject::eventFilter(watched, event);
}

void LastWindow::Check() {
    checkPending_ = false;
    if (!AnyWindowShown()) emit allClosed();
}

}  // namespace skald::startup
