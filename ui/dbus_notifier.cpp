/*
 * Sends notices as asynchronous D-Bus calls, once it is known whether the service reads markup.
 * The first notice is queued and starts the question; the answer fills bodyMarkup_ and flushes the
 * queue, and later notices go straight out.
 */
#include "dbus_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace skald::ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

DBusNotifier::DBusNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

void DBusNotifier::Notify(const QString& summary, const QString& body) {
    if (!bus_.isConnected()) return;
    // This tests whether the answer is known, not whether it is yes.
    if (bodyMarkup_) {
        Send({summary, body});
        return;
    }
    waiting_.push_back({summary, body});
    AskCapabilities();
}

void DBusNotifier::AskCapabilities() {
    // Notices that come while the question is out only join the queue.
    if (asking_) return;
    asking_ = true;
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                            QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QStringList> reply = *w;
        w->deleteLater();
        asking_ = false;
        // bodyMarkup_ stays unset here, so the next notice asks again.
        if (reply.isError()) {  // no service: the notices go nowhere
            waiting_.clear();
            return;
        }
        bodyMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
        for (const Pending& notice : std::exchange(waiting_, {})) Send(notice);
    });
}

void DBusNotifier::Send(const Pending& notice) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("skald"));
    // Send reads the optional unchecked, so it may run only after the answer. With markup, "a < b"
    // goes out as "a &lt; b".
    const QString body = *bodyMarkup_ ? notice.body.toHtmlEscaped() : notice.body;
    // The argument types must match the service's signature, hence 0u: it replaces no earlier
    // notification, and -1 leaves the duration to the service.
    call << QStringLiteral("Skald") << 0u << QStringLiteral("skald") << notice.summary << body
         << QStringList() << hints << -1;
    bus_.asyncCall(call);
}

}  // namespace skald::ui
