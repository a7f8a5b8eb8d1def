// Notifications on Windows: a balloon (a toast on Windows 10 and later) from Skald's icon
// in the notification area, which shows while Skald runs once the first notice came. A
// click on the icon brings the main window to the front; the notice itself raises nothing.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include "desktop_notifier.h"

namespace skald::ui {

class TrayNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit TrayNotifier(QObject* parent = nullptr);

    // Shows the notice for ten seconds; where there is no notification area, nothing happens.
    void Notify(const QString& summary, const QString& body) override;
    const QSystemTrayIcon& Icon() const { return icon_; }

private:
    void BringWindowForward();

    QSystemTrayIcon icon_;
};

}  // namespace skald::ui
