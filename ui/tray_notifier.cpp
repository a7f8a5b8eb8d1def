#include "tray_notifier.h"

#include <QApplication>
#include <QWidget>

namespace skald::ui {

namespace {

constexpr int kShownMilliseconds = 10000;

}  // namespace

TrayNotifier::TrayNotifier(QObject* parent) : QObject(parent) {
    icon_.setToolTip(QStringLiteral("Skald"));
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayNotifier::BringWindowForward);
    connect(&icon_, &QSystemTrayIcon::messageClicked, this, &TrayNotifier::BringWindowForward);
}

void TrayNotifier::Notify(const QString& summary, const QString& body) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    // The icon is the application's, set at start; read here, as a notifier may be made first.
    icon_.setIcon(QApplication::windowIcon());
    icon_.show();
    icon_.showMessage(summary, body, QSystemTrayIcon::Information, kShownMilliseconds);
}

// The user asked for it with a click: the window Skald shows comes to the front.
void TrayNotifier::BringWindowForward() {
    QWidget* window = QApplication::activeWindow();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!window && top->isVisible() && top->inherits("skald::ui::Form1")) window = top;
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace skald::ui
