// The freedesktop notification service (org.freedesktop.Notifications) as a Notifier, on a
// bus the caller names: the session bus in the window, a bus of their own in the tests.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>
#include <vector>

#include "desktop_notifier.h"

namespace skald::ui {

class DBusNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit DBusNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

    // Sends the notification and returns at once; a bus without the service answers with
    // an error that is let go.
    void Notify(const QString& summary, const QString& body) override;
    // Whether the notifier still waits for the service's first answer (notices held).
    bool Asking() const { return asking_; }

private:
    struct Pending {
        QString summary;
        QString body;
    };
    void AskCapabilities();
    void Send(const Pending& notice);

    QDBusConnection bus_;
    // Whether the service reads markup in a body, learnt once before the first notice goes;
    // names then have their '<' and '&' written as entities.
    std::optional<bool> bodyMarkup_;
    bool asking_ = false;
    std::vector<Pending> waiting_;  // notices held until the answer comes
};

}  // namespace skald::ui
